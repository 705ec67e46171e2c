// The two ox games: the chairs are asked in turn who will be the banker, the others bet, and each of their hands is
// compared with the banker's.
#pragma once

#include "practice-server/rooms/Table.h"

namespace practice {

std::unique_ptr<Table> openNiuNiuTable(const TableSetup& setup);
std::unique_ptr<Table> openOxTable(const TableSetup& setup);

} // namespace practice
