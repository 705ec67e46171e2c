#include "Hall/AddressPage.h"

#include "base/Log.h"
#include "base/Text.h"

#include <optional>

namespace {

constexpr std::string_view kMarker = "[A*B]";
/// A marker that starts within this many bytes of the page's end does not count.
constexpr std::size_t kUnsearchedTail = 10;

std::optional<std::size_t> findMarker(std::string_view page, std::size_t from) {
    const std::size_t at = page.find(kMarker, from);
    return at != std::string_view::npos && at + kUnsearchedTail < page.size() ? std::optional(at) : std::nullopt;
}

std::optional<char> plainPartner(char encoded, std::string_view cipher) {
    for (std::size_t pair = 0; pair + 1 < cipher.size(); pair += 2)
        if (cipher[pair] == encoded && static_cast<unsigned char>(encoded) < 0x80)
            return cipher[pair + 1];
    return std::nullopt;
}

/// The text ends at the first character that the table lacks.
std::string decode(std::string_view encoded, std::string_view cipher) {
    std::string text;
    for (const char character : encoded) {
        const auto plain = plainPartner(character, cipher);
        if (!plain)
            break;
        text += *plain;
    }
    return text;
}

} // namespace

std::vector<std::string> readAddressPage(std::string_view page, std::string_view cipher) {
    const auto first = findMarker(page, 0);
    const std::size_t start = first ? *first + kMarker.size() : 0;
    const std::size_t end = first ? findMarker(page, start).value_or(0) : 0;
    base::log("iPos: {},{}", start, end);
    if (end == 0)
        return {};

    const std::string list = decode(page.substr(start, end - start), cipher);
    base::log("字符串：{}", list);
    return list.empty() ? std::vector<std::string>() : base::split(list, '|');
}
