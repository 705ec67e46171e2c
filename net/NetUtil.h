// Digests, and conversion between the wire's GBK and the screen's UTF-8. Any thread may call these.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace NetUtil {

/// The MD5 digest as 32 upper-case hexadecimal digits.
std::string md5(std::string_view data);

/// Empty when the text is not GBK or ends inside a character.
std::string ansi2utf8(std::string_view gbk);
/// The same into the caller's buffer. Answers the number of bytes written, 0 on the same errors or when it is full.
std::size_t ansi2utf8(std::string_view gbk, std::span<char> out);

/// The whole characters that fit `capacity` bytes, up to the first one that GBK does not have.
std::string utf82ansi(std::string_view utf8, std::size_t capacity = std::string::npos);

} // namespace NetUtil
