#include "Table/GameAudioLayer.h"

#include "engine/Audio.h"
#include "engine/Layout.h"

using namespace engine;

GameAudioLayer* GameAudioLayer::Create() {
    return engine::create<GameAudioLayer>(&GameAudioLayer::init);
}

bool GameAudioLayer::init() {
    Node* root = add(loadLayout("res/Bank/Node/AudioControlLayer.csb"));
    Node* panel = findChild(root, "Panel");
    root->setPosition(visibleCentre() - panel->getContentSize().centre());
    findChild<Button>(panel, "Button_Close")->onClick([this] { setVisible(false); });

    m_effects = findChild<Slider>(panel, "Slider_1");
    m_effects->onChange([this] { audio().setEffectsVolume(m_effects->getValue()); });
    m_music = findChild<Slider>(panel, "Slider_2");
    m_music->onChange([this] { audio().setBackgroundMusicVolume(m_music->getValue()); });
    setVisible(false);
    return true;
}

void GameAudioLayer::onEnter() {
    Layer::onEnter();
    m_effects->setValue(audio().getEffectsVolume());
    m_music->setValue(audio().getBackgroundMusicVolume());
}
