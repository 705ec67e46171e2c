// The settings that outlive a run, kept in one private file. The director owns them.
#pragma once

#include <map>
#include <string>

namespace engine {

class Settings {
public:
    /// A missing file reads as empty. One that cannot be read or is damaged is set aside, so that the next flush
    /// does not destroy what the player may still restore; of a damaged one, the texts that are whole are read.
    explicit Settings(std::string path);

    std::string getString(const std::string& key) const;
    int getInteger(const std::string& key) const;
    void setString(const std::string& key, std::string value) { m_values[key] = std::move(value); }
    void setInteger(const std::string& key, int value) { setString(key, std::to_string(value)); }

    /// Writes all settings; the file is replaced in one step. False, with a line on the console, when they could not
    /// be stored.
    bool flush() const;

private:
    void read();

    std::string m_path;
    std::map<std::string, std::string> m_values;
    /// Cleared while a file that could not be set aside stands in the way.
    bool m_storable = true;
};

Settings& settings();

} // namespace engine
