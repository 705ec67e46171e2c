#include "desktop/TraceLog.h"

#include "base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace {

// The trace holds user ids and the servers' answers, so it is as private as the stored settings.
std::FILE* openPrivately(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = fdopen(descriptor, "w");
    if (!file)
        close(descriptor);
    return file;
}

} // namespace

TraceLog::TraceLog(const std::string& dataFolder, bool alsoOnConsole) {
    const std::string path = dataFolder + "/" + kFileName;
    m_file.reset(openPrivately(path));
    if (!m_file) {
        base::logWarning("The trace cannot be written to {}, so it goes to the console", path);
        return;
    }
    // A line at a time, so that the trace of a program that crashes ends where it did.
    std::setvbuf(m_file.get(), nullptr, _IOLBF, BUFSIZ);
    base::setLogSink([file = m_file.get(), alsoOnConsole](base::LogLevel level, std::string_view line) {
        base::printLogLine(file, level, line);
        if (alsoOnConsole || level != base::LogLevel::Debug)
            base::printLogLine(stderr, level, line);
    });
}

TraceLog::~TraceLog() {
    if (m_file)
        base::setLogSink({});
}
