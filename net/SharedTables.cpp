/*
 * Loads fixed-length texts and hexadecimal tables from the options and derives the receiving byte
 * map from the sending one. Errors do not stop the loading: each step reports to `fail` and goes
 * on with filler, and the caller checks `problem` afterwards.
 */
#include "net/SharedTables.h"

#include "engine/Value.h"

#include <bitset>
#include <charconv>

namespace {

constexpr std::size_t kAddressCipherLength = 24;
constexpr std::size_t kFishKeySuffixLength = 12;

} // namespace

SharedTables::SharedTables(const engine::Value& options) {
    readHex(options, "SendMapTable", frame.SendMapTable);
    // Needs the sending table, so it follows that read.
    invertSendMap();
    readHex(options, "XorMaskTable", frame.XorMaskTable);
    readHex(options, "FishCheckTable", fishCheckTable);
    fishKeySuffix = readText(options, "FishKeySuffix", kFishKeySuffixLength);
    addressCipher = readText(options, "AddressCipher", kAddressCipherLength);
}

std::string SharedTables::readText(const engine::Value& options, std::string_view key, std::size_t length) {
    std::string text = options[key].asString();
    if (text.size() != length)
        fail(key,
             options[key].isNull() ? "is absent" : fmt::format("has {} characters instead of {}", text.size(), length));
    // Pads or cuts a text of the wrong length, so that `readHex` can step through all its digits
    // without running past the end.
    text.resize(length, '0');
    return text;
}

template <class Number, std::size_t Count>
void SharedTables::readHex(const engine::Value& options, std::string_view key, std::array<Number, Count>& table) {
    // Two digits per byte, most significant first: a 32-bit entry takes 8, so the 512 entries of
    // `fishCheckTable` need 4096 characters.
    constexpr std::size_t kDigits = 2 * sizeof(Number);
    const std::string text = readText(options, key, Count * kDigits);
    const char* digits = text.data();
    for (Number& entry : table) {
        // from_chars stops at the first character it cannot use: "1G" leaves the pointer one short
        // of the end.
        if (std::from_chars(digits, digits + kDigits, entry, 16).ptr != digits + kDigits)
            fail(key, "has a character that is no hexadecimal digit");
        digits += kDigits;
    }
}

void SharedTables::invertSendMap() {
    std::bitset<256> seen;
    for (std::size_t plain = 0; plain < frame.SendMapTable.size(); ++plain) {
        // If plain byte 5 is sent as 9, entry 9 of the receiving table becomes 5.
        frame.RecvMapTable[frame.SendMapTable[plain]] = static_cast<std::uint8_t>(plain);
        seen.set(frame.SendMapTable[plain]);
    }
    if (!seen.all())
        fail("SendMapTable", "is no permutation of the 256 byte values");
}

void SharedTables::fail(std::string_view key, std::string_view fault) {
    // The first fault is kept, since later ones may merely follow from it, as when an absent table
    // is padded with zeros and then is no permutation.
    if (problem.empty())
        problem = fmt::format("\"{}\" in Option.plist {}.", key, fault);
}
