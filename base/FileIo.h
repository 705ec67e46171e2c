// Whole files in and out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

std::optional<std::string> readFile(const std::string& path);

/// A file that the player keeps, as reading found it. One that is there and cannot be read is not taken for one
/// that is absent, since storing over it would destroy what the player may still restore.
struct KeptFile {
    enum class State { Absent, Unreadable, Read };

    State state = State::Absent;
    std::string content; ///< when read
    std::string problem; ///< why it cannot be read
};

KeptFile readKeptFile(const std::string& path);

/// Replaces the file in one step, so that a kill leaves the old or the new content. Only the owner can read it.
/// Missing folders are made.
bool replacePrivateFile(const std::string& path, std::string_view content);

/// Moves a kept file that cannot be used out of the way of the next save: it is renamed beside itself, to a name
/// that says it was set aside and that no earlier one has. The console gets `what` (which names the file and what
/// is wrong with it) and where the file went. False when it stays where it is; nothing may then be stored over it.
bool setAside(const std::string& path, std::string_view what);

} // namespace base
