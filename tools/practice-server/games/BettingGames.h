// The three banker-betting games.
#pragma once

#include "practice-server/rooms/Table.h"

namespace practice {

std::unique_ptr<Table> openOxBattleTable(const TableSetup& setup);
std::unique_ptr<Table> openTwoCardTable(const TableSetup& setup);
std::unique_ptr<Table> openRedNineTable(const TableSetup& setup);

} // namespace practice
