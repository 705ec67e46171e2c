// The landlord game: the highest caller takes the three cards and plays alone against the other two.
#pragma once

#include "practice-server/rooms/Table.h"

namespace practice {

std::unique_ptr<Table> openLandTable(const TableSetup& setup);

} // namespace practice
