// The four property lists: options, the texts for the player, rule pages and notices. They are loaded on first
// use and released by the application object. An absent key gives the null value, and no complaint.
#pragma once

#include "engine/Value.h"
#include "net/SharedTables.h"

class CGlobalConfig {
public:
    static CGlobalConfig* GetInstance();
    static void Release();

    CGlobalConfig();

    const engine::Value& GetOption(std::string_view key) const { return m_options[key]; }
    const engine::Value& GetChinese(std::string_view key) const { return m_chinese[key]; }
    const engine::Value& GetGameRule(std::string_view key) const { return m_gameRules[key]; }
    const engine::Value& GetHttpNotice(std::string_view key) const { return m_notices[key]; }
    const SharedTables& GetSharedTables() const { return m_sharedTables; }

private:
    engine::Value m_options;
    engine::Value m_chinese;
    engine::Value m_gameRules;
    engine::Value m_notices;
    SharedTables m_sharedTables;
};

/// The two lookups that nearly every screen makes, as texts.
std::string chinese(std::string_view key);
std::string option(std::string_view key);
