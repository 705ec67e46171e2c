// The program's log. Any thread may write to it. Secrets (passwords, hashes, tickets, tokens, salts, identity
// numbers) never go in.
#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <functional>
#include <source_location>
#include <string_view>

namespace base {

/// The trace is for whoever looks into what the program did; a warning or an error is for the person who runs it.
enum class LogLevel { Debug, Warning, Error };
/// Called under a lock, so lines never interleave.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends every further line to `sink`. An empty sink stands for standard error.
void setLogSink(LogSink sink);
/// The sink gets control characters, and bytes that are not UTF-8, as visible escapes ("\n", "\x1b"): what a
/// server sent may be in the line, and it must neither start another line nor drive the terminal.
void writeLog(LogLevel level, std::string_view line);
/// One line as standard error shows it: a warning or an error says what it is.
void printLogLine(std::FILE* file, LogLevel level, std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// An assertion that only logs. Answers `holds`, so that the caller can drop what failed it.
bool verify(bool holds, std::string_view what, std::source_location where = std::source_location::current());

} // namespace base
