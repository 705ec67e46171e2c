// Whole files in and out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

std::optional<std::string> readFile(const std::string& path);

/// Replaces the file in one step, so that a kill leaves the old or the new content. Only the owner can read it.
/// Missing folders are made.
bool replacePrivateFile(const std::string& path, std::string_view content);

} // namespace base
