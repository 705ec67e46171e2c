// Five-card stud for two: one hidden card each, then four open ones with a betting round after each, led by the
// better open cards.
#pragma once

#include "practice-server/rooms/Table.h"

namespace practice {

std::unique_ptr<Table> openGangwuTable(const TableSetup& setup);

} // namespace practice
