/*
 * Switches the volume between 0 and the level read from audio() at construction. Both callbacks go
 * through setVolume, which sets the volume and then swaps the buttons, so that exactly one of them
 * is visible.
 */
#include "Table/MuteButtons.h"

#include "base/Log.h"
#include "engine/Audio.h"

using namespace engine;

namespace {

bool isAudible(float volume) {
    return volume > 0.00001f;
}

} // namespace

MuteButtons::MuteButtons(const ButtonPictures& sounding, const ButtonPictures& muted, Scope scope)
    : m_scope(scope), m_fSoundVolume(audio().getEffectsVolume()),
      m_sounding(addButton(this, sounding, {}, [this] { menuSoundCallback(); })),
      m_muted(addButton(this, muted, {}, [this] { menuNoSoundCallback(); })) {
    base::log("sound: {:f}", m_fSoundVolume);
    showFor(m_fSoundVolume);
}

void MuteButtons::menuSoundCallback() {
    setVolume(0);
}

void MuteButtons::menuNoSoundCallback() {
    // A table that began silent has no level to return to, so it gets a volume of 1.
    setVolume(isAudible(m_fSoundVolume) ? m_fSoundVolume : 1);
}

void MuteButtons::setVolume(float volume) {
    audio().setEffectsVolume(volume);
    if (m_scope == Scope::EffectsAndMusic)
        audio().setBackgroundMusicVolume(volume);
    showFor(volume);
}

void MuteButtons::showFor(float volume) {
    m_sounding->setVisible(isAudible(volume));
    m_muted->setVisible(!isAudible(volume));
}
