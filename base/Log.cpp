#include "base/Log.h"

#include "base/Text.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace base {
namespace {

std::mutex logMutex;
LogSink logSink;

std::string_view afterLast(std::string_view text, std::string_view separators) {
    return text.substr(text.find_last_of(separators) + 1);
}

std::string_view bareFunctionName(std::string_view signature) {
    return afterLast(signature.substr(0, signature.find('(')), ": ");
}

bool isControl(char32_t point) {
    constexpr char32_t kSpace = 0x20, kDelete = 0x7F, kLastC1 = 0x9F;
    return point < kSpace || (point >= kDelete && point <= kLastC1);
}

/// As C writes them in a literal.
void appendEscaped(std::string& text, std::string_view bytes) {
    for (const char byte : bytes)
        switch (byte) {
        case '\n':
            text += "\\n";
            break;
        case '\r':
            text += "\\r";
            break;
        case '\t':
            text += "\\t";
            break;
        default:
            text += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
        }
}

// A line may carry what a server sent: a page, a reply, a nickname. A control character in it could end the line and
// forge the next one, or drive the terminal that shows it; bytes that are not UTF-8 are controls to some terminals.
// So each of those is written as a visible escape, in every sink, and the rest, Chinese too, stays as it is.
std::string visibleLine(std::string_view line) {
    std::string visible;
    visible.reserve(line.size());
    for (std::size_t at = 0; at < line.size();) {
        const Utf8Character character = firstUtf8Character(line.substr(at));
        const std::string_view bytes = line.substr(at, character.bytes);
        if (character.point && !isControl(*character.point))
            visible += bytes;
        else
            appendEscaped(visible, bytes);
        at += character.bytes;
    }
    return visible;
}

} // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

void writeLog(LogLevel level, std::string_view line) {
    const std::string visible = visibleLine(line);
    const std::lock_guard lock(logMutex);
    if (logSink)
        return logSink(level, visible);
    printLogLine(stderr, level, visible);
}

void printLogLine(std::FILE* file, LogLevel level, std::string_view line) {
    const char* kind = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(file, "%s%.*s\n", kind, static_cast<int>(line.size()), line.data());
}

bool verify(bool holds, std::string_view what, std::source_location where) {
    if (!holds) {
        logError("Assert failed: {}", what);
        logError("{} function:{} line:{}", afterLast(where.file_name(), "/"), bareFunctionName(where.function_name()),
                 where.line());
    }
    return holds;
}

} // namespace base
