// Finds resources by name along the search paths, and keeps the record of those that were wanted and could not
// be had. The director owns the program's instance.
#pragma once

#include "engine/Value.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    /// An earlier folder hides the files of a later one.
    explicit Files(std::vector<std::string> searchPaths) : m_searchPaths(std::move(searchPaths)) {}

    /// The folder of resources that the build made beside the running program.
    static std::string builtResources();

    /// The resource's full path. This and the readers below report a resource that is not there. Whatever stands
    /// under the name in a folder hides the later folders, even when it is no file that can be read.
    std::optional<std::string> fullPath(std::string_view name);
    std::optional<std::string> read(std::string_view name);
    /// The null value when the list is missing or damaged.
    Value readPropertyList(std::string_view name);

    /// Logs a resource that cannot be used, the first time, and records it.
    void reportMissing(std::string_view name, std::string_view reason = "not found");
    std::set<std::string> missing() const;
    /// Why the resource could not be had, as first reported, or nothing.
    std::optional<std::string> fault(std::string_view name) const;

private:
    std::vector<std::string> m_searchPaths;
    std::map<std::string, std::string, std::less<>> m_faults;
};

Files& files();

} // namespace engine
