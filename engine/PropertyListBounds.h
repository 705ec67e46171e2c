// What makes a property list too costly to read. The property list library parses a binary list, frees a tree and
// unwinds a failed parse by recursion, and it copies an entry once for every reference to it. So a list from
// outside is measured, as the library would read it, before the library sees it.
#pragma once

#include <string_view>

namespace engine {

/// Whether the entries of an XML or binary property list nest no deeper than `deepest` and, in a binary list,
/// number no more than its bytes. A list that cannot be measured is not within them.
bool isWithinBounds(std::string_view list, int deepest);

} // namespace engine
