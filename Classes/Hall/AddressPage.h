// The web page on which the operator publishes the hall servers' addresses, so that they can change after the app
// is installed. Between two markers "[A*B]" it holds the list, with each character replaced through a shared table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The addresses in their order; none when the page has no list. `cipher` is pairs of an encoded character and the
/// one that it stands for.
std::vector<std::string> readAddressPage(std::string_view page, std::string_view cipher);
