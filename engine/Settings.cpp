#include "engine/Settings.h"

#include "base/FileIo.h"
#include "base/Log.h"
#include "base/Text.h"

#include <nlohmann/json.hpp>

namespace engine {

Settings::Settings(std::string path) : m_path(std::move(path)) {
    const auto text = base::readFile(m_path);
    if (!text)
        return;
    const auto stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        base::logError("The stored settings in {} are damaged", m_path);
        return;
    }
    for (const auto& [key, value] : stored.items())
        if (value.is_string())
            m_values[key] = value;
}

std::string Settings::getString(const std::string& key) const {
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? std::string() : entry->second;
}

int Settings::getInteger(const std::string& key) const {
    return static_cast<int>(base::parseInteger(getString(key)));
}

void Settings::flush() const {
    const auto text = nlohmann::json(m_values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!base::replacePrivateFile(m_path, text))
        base::logError("The settings could not be stored in {}", m_path);
}

} // namespace engine
