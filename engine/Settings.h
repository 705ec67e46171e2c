// The settings that outlive a run, kept in one private file. The director owns them.
#pragma once

#include <map>
#include <string>

namespace engine {

class Settings {
public:
    /// A missing or damaged file reads as empty.
    explicit Settings(std::string path);

    std::string getString(const std::string& key) const;
    int getInteger(const std::string& key) const;
    void setString(const std::string& key, std::string value) { m_values[key] = std::move(value); }
    void setInteger(const std::string& key, int value) { setString(key, std::to_string(value)); }

    /// Writes all settings; the file is replaced in one step.
    void flush() const;

private:
    std::string m_path;
    std::map<std::string, std::string> m_values;
};

Settings& settings();

} // namespace engine
