#include "Qisk/LoadGameInfo.h"

#include "Qisk/GameQisk.h"
#include "engine/Pictures.h"

namespace NsQisk {
namespace {

constexpr float kStepSeconds = 0.1f;

} // namespace

LoadGameInfo::LoadGameInfo(GameQisk& table, std::vector<std::string> sheets, int expectedLoads)
    : m_table(table), m_sheets(std::move(sheets)), m_loadsLeft(expectedLoads) {}

LoadGameInfo* LoadGameInfo::create(GameQisk& table, std::vector<std::string> sheets, int expectedLoads) {
    LoadGameInfo* loader = table.add(engine::make<LoadGameInfo>(table, std::move(sheets), expectedLoads));
    loader->StartGame(kStepSeconds);
    return loader;
}

void LoadGameInfo::LoadOK() {
    if (--m_loadsLeft == 0)
        schedule(&LoadGameInfo::StartGame, kStepSeconds);
}

void LoadGameInfo::StartGame(float) {
    if (m_bLoadFinish)
        return unschedule(&LoadGameInfo::StartGame);
    m_bLoadFinish = IsLoadFinish();
    if (m_bLoadFinish)
        m_table.OnRunGame();
}

bool LoadGameInfo::IsLoadFinish() {
    if (!m_sheets.empty()) {
        engine::pictures().addSheet(m_sheets.back());
        m_sheets.pop_back();
    }
    return m_sheets.empty();
}

} // namespace NsQisk
