/*
 * Splits, parses and converts text; malformed input gives a substitute value instead of an error.
 * decodeUtf8 repeats firstUtf8Character, which takes at least one byte of a text that is not
 * empty, so the loop moves on even over broken bytes.
 */
#include "base/Text.h"

#include <bit>
#include <cstdlib>

namespace base {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator: "a," gives "a" and an empty part.
    parts.emplace_back(text);
    return parts;
}

std::int64_t parseInteger(std::string_view text) {
    // The copy supplies the terminating zero that strtoll needs and a view may lack.
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

Utf8Character firstUtf8Character(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xE4 is 11100100, so three bytes.
    const int length = std::countl_one(lead);
    if (length == 0)
        return {lead, 1};
    // A single one bit marks a continuation byte, which cannot start a character.
    if (length < 2 || length > 4)
        return {std::nullopt, 1};
    // For E4 B8 AD the mask is 0x0F and leaves 4; the two tails make it 0x138 and then 0x4E2D.
    char32_t point = lead & (0x7Fu >> length);
    std::size_t at = 1;
    for (; at < static_cast<std::size_t>(length) && at < text.size() && isContinuation(text[at]); ++at)
        point = point << 6 | (text[at] & 0x3F);
    // Only the bytes that fitted are taken, so the byte that broke the sequence is read next as a
    // start of its own.
    if (at < static_cast<std::size_t>(length) || point > kLastCodePoint)
        return {std::nullopt, at};
    return {point, at};
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character character = firstUtf8Character(text.substr(at));
        decoded += character.point.value_or(kReplacement);
        at += character.bytes;
    }
    return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
    static constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t point : text) {
        // Counts the continuation bytes: 0x4E2D passes the first two limits, so it gets two after
        // the lead 0xE4.
        int tail = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
        encoded += static_cast<char>(kLeadBits[tail] | point >> (6 * tail));
        while (tail-- > 0)
            encoded += static_cast<char>(0x80 | (point >> (6 * tail) & 0x3F));
    }
    return encoded;
}

std::string_view cutUtf8(std::string_view text, std::size_t bytes) {
    // Steps back while the cut would fall inside a character: three bytes cut at 2 go back to 0.
    while (bytes > 0 && bytes < text.size() && isContinuation(text[bytes]))
        --bytes;
    return text.substr(0, bytes);
}

} // namespace base
