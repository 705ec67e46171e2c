#include "engine/Settings.h"

#include "base/FileIo.h"
#include "base/Log.h"
#include "base/Text.h"

#include <nlohmann/json.hpp>

namespace engine {

Settings::Settings(std::string path) : m_path(std::move(path)) {
    read();
}

// Every value that this class writes is a text, so anything else is damage too.
void Settings::read() {
    const base::KeptFile stored = base::readKeptFile(m_path);
    if (stored.state == base::KeptFile::State::Absent)
        return;
    if (stored.state == base::KeptFile::State::Unreadable) {
        m_storable = base::setAside(
            m_path, fmt::format("The stored settings in {} cannot be read ({})", m_path, stored.problem));
        return;
    }
    const auto values = nlohmann::json::parse(stored.content, nullptr, false);
    bool damaged = !values.is_object();
    if (values.is_object())
        for (const auto& [key, value] : values.items()) {
            if (value.is_string())
                m_values[key] = value;
            else
                damaged = true;
        }
    if (damaged)
        m_storable = base::setAside(m_path, fmt::format("The stored settings in {} are damaged", m_path));
}

std::string Settings::getString(const std::string& key) const {
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? std::string() : entry->second;
}

int Settings::getInteger(const std::string& key) const {
    return static_cast<int>(base::parseInteger(getString(key)));
}

bool Settings::flush() const {
    const auto text = nlohmann::json(m_values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (m_storable && base::replacePrivateFile(m_path, text))
        return true;
    base::logError("The settings could not be stored in {}", m_path);
    return false;
}

} // namespace engine
