/*
 * Hashes bytes with OpenSSL and re-encodes text with iconv. Both directions go through `convert`,
 * which opens a converter for each call and so shares no state. They differ over a partial result:
 * towards UTF-8 it counts as failure, towards GBK the part already written is the answer.
 */
#include "net/NetUtil.h"

#include <fmt/format.h>
#include <iconv.h>
#include <openssl/evp.h>

#include <array>

namespace NetUtil {
namespace {

struct Conversion {
    std::size_t written = 0;
    bool complete = false;
};

Conversion convert(const char* to, const char* from, std::string_view text, std::span<char> out) {
    if (text.empty() || out.empty())
        return {0, text.empty()};
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return {};
    char* input = const_cast<char*>(text.data()); // iconv only reads it
    char* output = out.data();
    std::size_t inputLeft = text.size();
    std::size_t outputLeft = out.size();
    // iconv advances the pointers and counts as it goes, so input left over tells of a bad or
    // cut-off character or a full buffer.
    iconv(converter, &input, &inputLeft, &output, &outputLeft);
    iconv_close(converter);
    return {out.size() - outputLeft, inputLeft == 0};
}

} // namespace

std::string md5(std::string_view data) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string ansi2utf8(std::string_view gbk) {
    constexpr std::size_t kMostBytesPerByte = 3;
    // A two-byte GBK character needs at most three bytes of UTF-8, so this leaves room to spare:
    // two such characters get 12 bytes and use 6.
    std::string utf8(gbk.size() * kMostBytesPerByte, '\0');
    utf8.resize(ansi2utf8(gbk, utf8));
    return utf8;
}

std::size_t ansi2utf8(std::string_view gbk, std::span<char> out) {
    const Conversion conversion = convert("utf-8", "gbk", gbk, out);
    return conversion.complete ? conversion.written : 0;
}

std::string utf82ansi(std::string_view utf8, std::size_t capacity) {
    std::string gbk(std::min(utf8.size(), capacity), '\0');
    gbk.resize(convert("gbk", "utf-8", utf8, gbk).written);
    return gbk;
}

} // namespace NetUtil
