// The fishing table's panel with the two volume sliders. The volumes last until the program ends. The controller
// owns it.
#pragma once

#include "engine/Controls.h"

namespace NsQisk {

class SoundSetting : public engine::Node {
public:
    SoundSetting();

    /// Opens the panel, or closes it when it is open.
    void ShowControl();
    /// Cancels. The sliders act at once, so there is nothing to undo.
    void OnBtChance() { OnBtOK(); }

private:
    engine::Slider* addSlider(float y, void (SoundSetting::*onSlide)());
    void OnBtOK() { setVisible(false); }
    void OnSlidBack();
    void OnSlidEfc();

    engine::Slider* m_music;
    engine::Slider* m_effects;
};

} // namespace NsQisk
