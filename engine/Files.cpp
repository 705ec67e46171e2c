#include "engine/Files.h"

#include "base/FileIo.h"
#include "base/Log.h"

#include <filesystem>

namespace engine {

std::string Files::builtResources() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "resources";
}

std::optional<std::string> Files::fullPath(std::string_view name) {
    for (const std::string& folder : m_searchPaths) {
        std::string path = fmt::format("{}/{}", folder, name);
        if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored))
            return path;
    }
    reportMissing(name);
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) {
    const auto path = fullPath(name);
    auto content = path ? base::readFile(*path) : std::nullopt;
    if (!content)
        reportMissing(name, "unreadable");
    return content;
}

Value Files::readPropertyList(std::string_view name) {
    const auto bytes = read(name);
    const auto list = bytes ? Value::parsePropertyList(*bytes) : std::nullopt;
    if (!list)
        reportMissing(name, "damaged");
    return list.value_or(Value{});
}

void Files::reportMissing(std::string_view name, std::string_view reason) {
    if (m_missing.emplace(name).second)
        base::logError("Resource {}: {}", name, reason);
}

} // namespace engine
