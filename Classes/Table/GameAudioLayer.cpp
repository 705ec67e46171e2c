/*
 * Ties two sliders to the volumes in audio(), which holds the values. init passes each change of a
 * slider on at once, and onEnter sets the sliders to the volumes then in force.
 */
#include "Table/GameAudioLayer.h"

#include "engine/Audio.h"
#include "engine/Layout.h"

using namespace engine;

namespace {

float volumeOf(const Slider& slider) {
    return static_cast<float>(slider.getPercent()) / 100;
}

// The fraction is cut off and not rounded: 0.755 gives 75.
int percentOf(float volume) {
    return static_cast<int>(volume * 100);
}

} // namespace

GameAudioLayer* GameAudioLayer::Create() {
    return engine::create<GameAudioLayer>(&GameAudioLayer::init);
}

bool GameAudioLayer::init() {
    Node* root = add(loadLayout("res/Bank/Node/AudioControlLayer.csb"));
    Node* panel = findChild(root, "Panel");
    // Half the panel's size is taken off so that its middle, and not its corner, comes to the
    // centre of the screen.
    root->setPosition(visibleCentre() - panel->getContentSize().centre());
    findChild<Button>(panel, "Button_Close")->onClick([this] { setVisible(false); });

    m_effects = findChild<Slider>(panel, "Slider_1");
    m_effects->onChange([this] { audio().setEffectsVolume(volumeOf(*m_effects)); });
    m_music = findChild<Slider>(panel, "Slider_2");
    m_music->onChange([this] { audio().setBackgroundMusicVolume(volumeOf(*m_music)); });
    setVisible(false);
    return true;
}

void GameAudioLayer::onEnter() {
    Layer::onEnter();
    m_effects->setPercent(percentOf(audio().getEffectsVolume()));
    m_music->setPercent(percentOf(audio().getBackgroundMusicVolume()));
}
