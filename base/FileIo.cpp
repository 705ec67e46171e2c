/*
 * Reads whole files, and replaces or renames them without leaving a half-written one in place.
 * Failures come back as values, and between the helpers the cause travels in errno.
 */
#include "base/FileIo.h"

#include "base/Log.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace base {
namespace {

// Far more than anyone sets aside by hand; past it, something else is wrong.
constexpr int kMostSetAside = 100;

std::string describeError(int error) {
    return std::generic_category().message(error);
}

KeptFile unreadable(int error) {
    return {KeptFile::State::Unreadable, {}, describeError(error)};
}

// Never over an earlier file: a file system that cannot promise that gets a look first.
bool renameUnlessTaken(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These two say that the flag is not supported here; any other error is final and stays in
    // errno for setAside.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat taken {};
    // lstat does not follow links, so a dangling link also counts as a taken name.
    if (lstat(to.c_str(), &taken) == 0) {
        // setAside tries the next number only on EEXIST, and a successful lstat sets no error.
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

KeptFile readKeptFile(const std::string& path) {
    // Not blocking, so that a pipe in the file's place is not waited on.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // ENOTDIR means that a parent in the path is no folder, so the file cannot exist there either.
    if (file < 0)
        return errno == ENOENT || errno == ENOTDIR ? KeptFile{} : unreadable(errno);
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        // A folder opens for reading without an error, so it has to be told apart here.
        return S_ISDIR(status.st_mode) ? unreadable(EISDIR)
                                       : KeptFile{KeptFile::State::Unreadable, {}, "not a regular file"};
    }
    KeptFile read{KeptFile::State::Read};
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(file, buffer, sizeof buffer);
        if (count > 0) {
            read.content.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            // Replaces the whole result, so that the part already read is never passed off as the
            // full content.
            read = unreadable(errno);
            break;
        }
    }
    close(file);
    return read;
}

bool replacePrivateFile(const std::string& path, std::string_view content) {
    std::error_code ignored;
    // A failure here needs no check: without the folder, mkstemp fails too.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    // The draft lies beside its target because rename works in one step only within a file system.
    std::string draft = path + ".XXXXXX";
    const int file = mkstemp(draft.data()); // made with mode 0600
    if (file < 0)
        return false;
    // A short write counts as a failure, and fsync comes before the rename so that the name never
    // moves to content that is not yet stored.
    const bool written =
        write(file, content.data(), content.size()) == static_cast<ssize_t>(content.size()) && fsync(file) == 0;
    // close stands first, so the descriptor is released even when the write failed.
    if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    std::remove(draft.c_str());
    return false;
}

bool setAside(const std::string& path, std::string_view what) {
    // EEXIST lets the loop begin. With numbers 1 and 2 taken, the third round renames to
    // ".set-aside-3"; any other error ends the search.
    int error = EEXIST;
    for (int number = 1; number <= kMostSetAside && error == EEXIST; ++number) {
        const std::string aside = fmt::format("{}.set-aside-{}", path, number);
        if (renameUnlessTaken(path, aside)) {
            logError("{}: it is set aside as {}", what, aside);
            return true;
        }
        error = errno;
    }
    logError("{}, and it cannot be set aside ({}): nothing is stored over it", what, describeError(error));
    return false;
}

} // namespace base
