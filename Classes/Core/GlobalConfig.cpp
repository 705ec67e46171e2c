/*
 * Makes the single instance when it is first asked for and answers lookups from it. References
 * from its getters end with Release, while the two text helpers return strings of their own.
 */
#include "Core/GlobalConfig.h"

#include "engine/Files.h"

namespace {

std::unique_ptr<CGlobalConfig> instance;

} // namespace

// The shared tables are built from m_options, so that member must stay declared before them.
CGlobalConfig::CGlobalConfig()
    : m_options(engine::files().readPropertyList("Option.plist")),
      m_chinese(engine::files().readPropertyList("Chinese.plist")),
      m_gameRules(engine::files().readPropertyList("GameRule.plist")),
      m_notices(engine::files().readPropertyList("HttpNotice.plist")), m_sharedTables(m_options) {}

CGlobalConfig* CGlobalConfig::GetInstance() {
    if (!instance)
        instance = std::make_unique<CGlobalConfig>();
    return instance.get();
}

void CGlobalConfig::Release() {
    instance.reset();
}

std::string chinese(std::string_view key) {
    return CGlobalConfig::GetInstance()->GetChinese(key).asString();
}

std::string option(std::string_view key) {
    return CGlobalConfig::GetInstance()->GetOption(key).asString();
}
