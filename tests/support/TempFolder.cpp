/*
 * Makes a folder with a unique name in the system's temporary directory, writes files into it on
 * request and removes it at the end.
 */
#include "support/TempFolder.h"

#include "base/FileIo.h"

#include <filesystem>

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "hall-test-XXXXXX") {
    // mkdtemp replaces the six X in place, so from here on m_path is the real name.
    if (!mkdtemp(m_path.data()))
        throw std::runtime_error("cannot make " + m_path);
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failure there and does not throw out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void TempFolder::write(std::string_view name, std::string_view content) const {
    if (!base::replacePrivateFile(*this / name, content))
        throw std::runtime_error("cannot write " + *this / name);
}
