#include "Hall/TableScenes.h"

#include "protocol/Common.h"

#include <map>

namespace {

const std::map<std::uint16_t, engine::Scene* (*)()> kTables = {};

} // namespace

engine::Scene* createTableScene(std::uint16_t kind) {
    const auto table = kTables.find(kind);
    return table == kTables.end() ? nullptr : table->second();
}
