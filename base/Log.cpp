#include "base/Log.h"

#include <cstdio>
#include <mutex>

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

} // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

void writeLog(LogLevel level, std::string_view line) {
    const std::lock_guard lock(logMutex);
    if (logSink)
        return logSink(level, line);
    printLogLine(stderr, level, line);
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
