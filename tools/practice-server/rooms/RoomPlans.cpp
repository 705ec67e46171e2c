/*
 * Lists the rooms as fixed data, from which `Room` takes its name, kind, entry minimum and table
 * factory.
 */
#include "practice-server/rooms/Room.h"

#include "practice-server/games/BettingGames.h"
#include "practice-server/games/FishingMatch.h"
#include "practice-server/games/GangwuGame.h"
#include "practice-server/games/LandGame.h"
#include "practice-server/games/OxGame.h"
#include "practice-server/games/ZajinhuaGame.h"

namespace practice {

namespace {

// Has to live as long as the program, because a `Room` keeps a reference to its plan. The last two
// entries share a kind, and a room's log-on compares only that; they differ in game and server
// type.
constexpr RoomPlan kPlans[] = {
    {KIND_NIUNIU, "二人牛牛练习场", 1000, openNiuNiuTable},
    {KIND_OX, "四人牛牛练习场", 1000, openOxTable},

    {KIND_OXBATTLE, "百人牛牛练习场", 1000, openOxBattleTable},
    {KIND_TWOCARD, "牌九练习场", 1000, openTwoCardTable},
    {KIND_REDNINE100, "小九练习场", 1000, openRedNineTable},

    {KIND_ZAJINHUA, "炸金花练习场", 1000, openZajinhuaTable},
    {KIND_GANGWU, "港式五张练习场", 1000, openGangwuTable},

    {KIND_LAND, "斗地主练习场", 1000, openLandTable},

    {KIND_QISK, "捕鱼练习场", 1000, makeTable<FishingGame>},
    {KIND_QISK, "捕鱼练习赛", 1000, makeTable<FishingMatch>, SERVER_TYPE_MATCH},
};

} // namespace

std::span<const RoomPlan> roomPlans() {
    return kPlans;
}

} // namespace practice
