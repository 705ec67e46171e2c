/*
 * Builds the volume panel hidden and joins each slider to one volume of the audio engine. Values
 * go from the engine to the sliders when the panel is toggled, and back as a slider moves.
 */
#include "Qisk/SoundSetting.h"

#include "Core/Widgets.h"
#include "engine/Audio.h"

using namespace engine;

namespace NsQisk {

SoundSetting::SoundSetting() {
    setVisible(false);
    addSprite(this, "qisk/gui/SettingBack.png", {});
    add(Button::create("qisk/gui/Bt_X.png", "qisk/gui/Bt_X1.png"), {161, 108})->onClick([this] { OnBtOK(); });
    m_music = addSlider(-28, &SoundSetting::OnSlidBack);
    m_effects = addSlider(23, &SoundSetting::OnSlidEfc);
}

Slider* SoundSetting::addSlider(float y, void (SoundSetting::*onSlide)()) {
    Slider* slider =
        add(Slider::create("qisk/gui/SliderBack.png", "qisk/gui/SliderBar.png", "qisk/gui/SliderBall.png"), {9, y});
    slider->setContentSize({200, 14});
    // The slider is bound to this panel, which therefore has to outlive it.
    slider->onChange(std::bind_front(onSlide, this));
    return slider;
}

void SoundSetting::ShowControl() {
    // Both sliders are reloaded before the toggle, so the panel opens with the volumes in force.
    m_music->setValue(audio().getBackgroundMusicVolume());
    m_effects->setValue(audio().getEffectsVolume());
    setVisible(!isVisible());
}

void SoundSetting::OnSlidBack() {
    // The slider counts in percent and the engine in fractions: 50 becomes 0.5.
    audio().setBackgroundMusicVolume(static_cast<float>(m_music->getPercent()) / 100);
}

void SoundSetting::OnSlidEfc() {
    audio().setEffectsVolume(static_cast<float>(m_effects->getPercent()) / 100);
}

} // namespace NsQisk
