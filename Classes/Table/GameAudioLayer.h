// The panel with the sliders for the effects' and the music's volume. The table owns it and shows it; it starts
// hidden and hides itself.
#pragma once

#include "engine/Controls.h"

class GameAudioLayer : public engine::Layer {
public:
    static GameAudioLayer* Create();

    void onEnter() override;

private:
    bool init();

    engine::Slider* m_effects = nullptr;
    engine::Slider* m_music = nullptr;
};
