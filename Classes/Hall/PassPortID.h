// The check of a national identity-card number by GB 11643.
#pragma once

#include <optional>
#include <string_view>

/// What to tell the player about a number that is wrong; nothing for a valid one.
std::optional<std::string_view> EfficacyPassPortID(std::string_view number);
