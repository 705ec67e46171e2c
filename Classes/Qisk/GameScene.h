// The sea. `GameScene` is its floor, under the fish; `GameScene2` is its surface, over fish and bullets, where the
// wave of a scene switch rolls in the next floor. The controller owns both.
#pragma once

#include "engine/Sprite.h"

namespace NsQisk {

class GameScene2 : public engine::Layer {
public:
    GameScene2();

    /// A wave that is under way starts again.
    void DoMoveScene(std::string_view nextBackground, std::function<void()> done);

private:
    engine::Sprite* m_incoming;
    engine::Sprite* m_wave;
};

class GameScene : public engine::Layer {
public:
    /// `onSwitched` is called at the end of each wave.
    explicit GameScene(std::function<void()> onSwitched);

    void AddWave(engine::Node* parent) { m_surface = parent->add(engine::make<GameScene2>()); }
    void SetSwitchSceneStyle();
    bool isSwitching() const { return m_switching; }

private:
    void FinishSwitchScene();

    std::function<void()> m_onSwitched;
    engine::Sprite* m_background;
    GameScene2* m_surface = nullptr;
    int m_switchCount = 0;
    bool m_switching = false;
};

} // namespace NsQisk
