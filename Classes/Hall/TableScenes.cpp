#include "Hall/TableScenes.h"

#include "Gangwu/GameGangwu.h"
#include "Land/GameLand.h"
#include "NiuNiu/GameNiuNiu.h"
#include "Ox/GameOx.h"
#include "OxBattle/GameOxBattle.h"
#include "Qisk/GameQisk.h"
#include "RedNine100/GameRedNine100.h"
#include "TwoCard/GameTwoCard.h"
#include "Zajinhua/GameZajinhua.h"

#include <map>

namespace {

const std::map<std::uint16_t, engine::Scene* (*)()> kTables = {
    {KIND_NIUNIU, GameNiuNiu::createScene},
    {KIND_OX, GameOx::createScene},
    {KIND_OXBATTLE, GameOxBattle::createScene},
    {KIND_TWOCARD, GameTwoCard::createScene},
    {KIND_REDNINE100, GameRedNine100::createScene},
    {KIND_LAND, GameLand::createScene},
    {KIND_ZAJINHUA, GameZajinhua::createScene},
    {KIND_GANGWU, GameGangwu::createScene},
    {KIND_QISK, GameQisk::createScene},
};

} // namespace

engine::Scene* createTableScene(std::uint16_t kind) {
    const auto table = kTables.find(kind);
    return table == kTables.end() ? nullptr : table->second();
}
