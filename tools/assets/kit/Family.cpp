/*
 * Keeps the list of registered families, runs them, and hands out the paths they write to.
 * Families join during static initialisation; the output folder must be set before they run, as
 * claimOutput joins it to each name at the time of the call.
 */
#include "kit/Family.h"

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

namespace art {
namespace {
std::filesystem::path outputFolder = ".";

// A static inside a function is built on first use, so a family in any file can register before
// this file's own statics are ready. Families with equal names are all kept.
std::multimap<std::string, void (*)()>& families() {
    static std::multimap<std::string, void (*)()> all;
    return all;
}
} // namespace

bool addFamily(const char* name, void (*make)()) {
    families().emplace(name, make);
    return true;
}

void makeFamilies() {
    for (const auto& [name, make] : families()) {
        try {
            // The first failure ends the run; later families are not made.
            make();
        } catch (const std::exception& error) {
            throw std::runtime_error("family " + name + ": " + error.what());
        }
    }
}

void setOutputFolder(const std::string& folder) {
    outputFolder = folder;
}

std::string claimOutput(const std::string& name) {
    // Names are compared as text, and recorded even if the writing then fails.
    static std::set<std::string> written;
    if (!written.insert(name).second)
        throw std::runtime_error(name + " is written twice");
    const std::filesystem::path file = outputFolder / name;
    std::filesystem::create_directories(file.parent_path());
    return file.string();
}
} // namespace art
