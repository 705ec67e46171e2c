// Small operations on texts that every layer needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// The parts between the separators, empty ones included; there is always at least one.
std::vector<std::string> split(std::string_view text, char separator);

/// The decimal number at the start of `text`: 0 when there is none, the nearest 64-bit limit when it does not fit.
std::int64_t parseInteger(std::string_view text);

/// The character at the start of a text that is not empty, and the bytes that it takes. A byte that starts no
/// character, or a character cut short, is no code point.
struct Utf8Character {
    std::optional<char32_t> point;
    std::size_t bytes;
};
Utf8Character firstUtf8Character(std::string_view text);

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// The longest start of a UTF-8 text that has at most `bytes` bytes and ends with a whole character.
std::string_view cutUtf8(std::string_view text, std::size_t bytes);

} // namespace base
