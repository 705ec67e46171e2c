#include "desktop/TraceLog.h"

#include "base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// The trace holds user ids and the servers' answers, so it is as private as the stored settings: a new file of the
// owner's alone takes the place of whatever stood there. An earlier trace that others could read goes, and a link is
// replaced, not followed.
std::FILE* openPrivately(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::string draft = path + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC); // made with mode 0600
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = std::rename(draft.c_str(), path.c_str()) == 0 ? fdopen(descriptor, "w") : nullptr;
    if (!file) {
        close(descriptor);
        std::remove(draft.c_str());
    }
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
