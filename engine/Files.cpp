/*
 * Turns a resource name into a path, its bytes or a parsed list, each step building on the one
 * before. Failures do not throw here: they come back as an empty result and are recorded by name
 * in one map. That map keeps the first reason given, and a later success does not remove it.
 */
#include "engine/Files.h"

#include "base/FileIo.h"
#include "base/Log.h"

#include <filesystem>

namespace engine {

std::string Files::builtResources() {
    std::error_code ignored;
    // Two steps up from the program: /opt/game/bin/game gives /opt/game/resources.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "resources";
}

namespace {

// Why what stands at `path` is no file to read, or nothing when it is one.
std::optional<std::string> whyNoFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // This follows links, so a link whose target is gone gives not_found although the link itself
    // stands there.
    const fs::file_type type = fs::status(path, ignored).type();
    if (type == fs::file_type::regular)
        return std::nullopt;
    if (type == fs::file_type::directory)
        return fmt::format("{} is a folder", path);
    if (type == fs::file_type::not_found)
        return fmt::format("{} is a link to nothing", path);
    return fmt::format("{} is no ordinary file", path);
}

} // namespace

// An operator's file that cannot be used is named, not passed over for the built one of that name.
std::optional<std::string> Files::fullPath(std::string_view name) {
    for (const std::string& folder : m_searchPaths) {
        std::string path = fmt::format("{}/{}", folder, name);
        // symlink_status looks at the link itself, so a broken link counts as present and ends the
        // search instead of letting a later folder answer.
        if (std::error_code ignored; !std::filesystem::exists(std::filesystem::symlink_status(path, ignored)))
            continue;
        if (const auto fault = whyNoFile(path)) {
            reportMissing(name, *fault);
            return std::nullopt;
        }
        return path;
    }
    reportMissing(name);
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) {
    const auto path = fullPath(name);
    auto content = path ? base::readFile(*path) : std::nullopt;
    // When fullPath has already reported a reason, this report changes nothing, and the more exact
    // one stays. The same holds for "damaged" below.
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
    if (m_faults.emplace(name, reason).second)
        base::logError("Resource {}: {}", name, reason);
}

std::set<std::string> Files::missing() const {
    std::set<std::string> names;
    for (const auto& [name, fault] : m_faults)
        names.insert(name);
    return names;
}

std::optional<std::string> Files::fault(std::string_view name) const {
    const auto found = m_faults.find(name);
    return found == m_faults.end() ? std::nullopt : std::optional(found->second);
}

} // namespace engine
