// Three-card poker: the chairs stake in turn, blind or for double after looking, until all but one have given up or
// lost a compare, or the hands are opened after the last betting round.
#pragma once

#include "practice-server/rooms/Table.h"

namespace practice {

std::unique_ptr<Table> openZajinhuaTable(const TableSetup& setup);

} // namespace practice
