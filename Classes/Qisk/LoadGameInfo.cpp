/*
 * Works through lists of sounds and sprite sheets in small timed steps, so that no single frame
 * has to load them all, and then starts the table. The first step runs inside create(), and LoadOK
 * sets the timer for further ones once the expected loads have ended.
 */
#include "Qisk/LoadGameInfo.h"

#include "Qisk/GameQisk.h"
#include "engine/Audio.h"
#include "engine/Pictures.h"

namespace NsQisk {
namespace {

constexpr float kStepSeconds = 0.1f;

void preLoadEffectSound(const std::string& name) {
    engine::audio().preloadEffect(name);
}

} // namespace

LoadGameInfo::LoadGameInfo(GameQisk& table, Names sounds, Names sheets, int expectedLoads)
    : m_table(table), m_sounds(std::move(sounds)), m_sheets(std::move(sheets)), m_loadsLeft(expectedLoads) {}

LoadGameInfo* LoadGameInfo::create(GameQisk& table, Names sounds, Names sheets, int expectedLoads) {
    LoadGameInfo* loader =
        table.add(engine::make<LoadGameInfo>(table, std::move(sounds), std::move(sheets), expectedLoads));
    loader->LoadGameImage();
    return loader;
}

void LoadGameInfo::LoadGameImage() {
    StartGame(kStepSeconds);
}

void LoadGameInfo::LoadOK() {
    if (--m_loadsLeft == 0)
        schedule(&LoadGameInfo::StartGame, kStepSeconds);
}

void LoadGameInfo::StartGame(float) {
    // The step that finishes starts the table; the next one only stops the timer, so the table is
    // not started again.
    if (m_bLoadFinish)
        return unschedule(&LoadGameInfo::StartGame);
    m_bLoadFinish = IsLoadFinish();
    if (m_bLoadFinish)
        m_table.OnRunGame();
}

// More than a question: each call loads up to one sound and one sheet, from the back of the lists.
// Five sounds and two sheets take five calls, and the fifth returns true.
bool LoadGameInfo::IsLoadFinish() {
    if (!m_sounds.empty()) {
        preLoadEffectSound(m_sounds.back());
        m_sounds.pop_back();
    }
    if (!m_sheets.empty()) {
        engine::pictures().addSheet(m_sheets.back());
        m_sheets.pop_back();
    }
    return m_sounds.empty() && m_sheets.empty();
}

} // namespace NsQisk
