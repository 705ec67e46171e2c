// Two buttons in one place that turn a table's sound off, and on again at the volume that the table began with.
#pragma once

#include "Core/Widgets.h"

class MuteButtons : public engine::Node {
public:
    enum class Scope { Effects, EffectsAndMusic };

    /// `sounding` is shown while there is sound, `muted` while there is none.
    MuteButtons(const ButtonPictures& sounding, const ButtonPictures& muted, Scope scope);

private:
    void menuSoundCallback();
    void menuNoSoundCallback();
    void setVolume(float volume);
    void showFor(float volume);

    Scope m_scope;
    float m_fSoundVolume;
    engine::Button* m_sounding;
    engine::Button* m_muted;
};
