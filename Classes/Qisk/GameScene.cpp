/*
 * Shows the sea floor and changes it behind a rolling wave. SetSwitchSceneStyle marks the switch
 * as under way and has the surface slide in the next floor; when the wave has crossed, the surface
 * hides its sprites and calls back, and the floor takes over the new picture. AddWave must come
 * before the first switch, which runs on the surface it makes.
 */
#include "Qisk/GameScene.h"

#include "Core/Helpers.h"
#include "Core/Widgets.h"
#include "Qisk/QiskGame.h"
#include "Table/Animation.h"

using namespace engine;

namespace NsQisk {
namespace {

constexpr int kBackgrounds = 3;
constexpr int kWaterPictures = 16;

// The floors take turns: 0 switches give bg1, 2 give bg3, and 3 give bg1 again.
std::string backgroundAfter(int switches) {
    return fmt::format("qisk/scene/bg{}.jpg", switches % kBackgrounds + 1);
}

/// At half height, this many screen widths from the left edge.
Vec2 across(float widths) {
    return {visibleSize().width * widths, visibleCentre().y};
}

} // namespace

GameScene2::GameScene2() : m_incoming(hidden(add(Sprite::create()))), m_wave(hidden(add(Sprite::create()))) {
    Frames ripples;
    for (int number = 1; number <= kWaterPictures; ++number)
        ripples.push_back(&pictures().get(fmt::format("qisk/scene/water{}.png", number)));
    // The ripples are soft, so small pictures stretched over the screen do.
    Sprite* water = add(Sprite::create(), visibleCentre());
    water->setContentSize(visibleSize());
    water->runAction(act::repeatForever(act::animate(std::move(ripples), 0.06f)));
}

void GameScene2::DoMoveScene(std::string_view nextBackground, std::function<void()> done) {
    // Both move at one speed, with the new floor's edge under the wave's foam.
    m_incoming->stopAllActions();
    m_incoming->setPicture(nextBackground);
    m_incoming->setPosition(across(1.5875f));
    m_incoming->setVisible(true);
    // This is 1.0875 widths in 4.89375 s, and the wave below covers 1.332 in 6 s: both about 0.222
    // widths a second. Change one distance or time and the foam no longer hides the edge.
    m_incoming->runAction(act::moveTo(4.89375f, visibleCentre()));

    m_wave->setPosition(across(1.166f));
    showFor(m_wave, act::moveTo(6, across(-0.166f)), [this, done = std::move(done)] {
        stopAndHide(m_incoming);
        stopAndHide(m_wave);
        done();
    });
    QiskGame::runAnimation(m_wave, "wave_", 0.5f, false);
}

GameScene::GameScene(std::function<void()> onSwitched)
    : m_onSwitched(std::move(onSwitched)), m_background(addSprite(this, backgroundAfter(0), visibleCentre())) {}

void GameScene::SetSwitchSceneStyle() {
    m_switching = true;
    m_surface->DoMoveScene(backgroundAfter(m_switchCount + 1), [this] { FinishSwitchScene(); });
    PlaySound("sound/effect/wave.mp3");
    QiskGame::StopBackMusic();
}

void GameScene::FinishSwitchScene() {
    // Cleared before the callback, which thus already finds the switch over.
    m_switching = false;
    m_background->setPicture(backgroundAfter(++m_switchCount));
    m_onSwitched();
}

} // namespace NsQisk
