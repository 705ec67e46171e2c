/*
 * Turns touches and ticks into shots for the own seat. A touch aims and fires once, and while it
 * is held, or auto-fire is on, each tick tries again; SendUserFire alone decides whether a shot
 * goes out. The cost of a sent shot stays pending until its echo arrives, so that the player
 * cannot spend the same coins twice.
 */
#include "Qisk/Gunner.h"

#include "Core/Helpers.h"
#include "Qisk/Bullet.h"
#include "Qisk/CannonManager.h"
#include "Qisk/GameManager.h"
#include "Qisk/GameScene.h"
#include "Qisk/IdleCountdown.h"
#include "Qisk/LockFishManager.h"
#include "Qisk/Message.h"
#include "Qisk/pos_define.h"
#include "base/Saturating.h"

using namespace engine;

namespace NsQisk {
namespace {

constexpr std::int64_t kReloadMilliseconds = 300;
constexpr std::int64_t kIdleSeconds = 60;

} // namespace

// Both times start one reload in the past, so the first shot and the first buy-in need not wait.
// The buy-in time copies the fire time, which must therefore be declared first.
Gunner::Gunner(GameManager& game)
    : m_game(game), m_lLastFireTime(TimeNow() - kReloadMilliseconds), m_lLastBuyInTime(m_lLastFireTime) {
    addTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch) { aim(touch); },
                      .ended = [this](const Touch&) { onTouchEnded(); },
                      .cancelled = [this](const Touch&) { onTouchEnded(); }});
}

// A finger that is lifted while the app is in the background is never reported.
void Gunner::onExit() {
    Node::onExit();
    m_nHoldCount = 0;
}

void Gunner::setAutoFire(bool on) {
    m_bAutoFire = on;
    if (!on)
        m_nHoldCount = 0;
}

bool Gunner::onTouchBegan(const Touch& touch) {
    if (!mayFire())
        return false;
    aim(touch);
    SendUserFire();
    ++m_nHoldCount;
    return true;
}

void Gunner::onTouchEnded() {
    // setAutoFire(false) and onExit zero the count while fingers may still be down. Without the
    // floor of 0, a late lift would make it -1, and the next finger would only bring it back to 0
    // and not keep firing.
    m_nHoldCount = std::max(m_nHoldCount - 1, 0);
}

void Gunner::aim(const Touch& touch) {
    const Chair chair = m_game.ownChair();
    // A locked fish steers the cannon through LockFishManager, so a finger must not turn it away.
    if (m_game.locks().lockedId(chair) == 0)
        m_game.cannons().SetCurrentAngle(chair, headingTo(chair, touch.location));
}

void Gunner::onTick() {
    if (m_bAutoFire || m_nHoldCount > 0)
        SendUserFire();
}

bool Gunner::mayFire() const {
    return isChair(m_game.ownChair()) && !m_game.scene().isSwitching();
}

void Gunner::SendUserFire() {
    if (!mayFire() || m_game.bullets().count() > kMostBullets)
        return;
    const Chair chair = m_game.ownChair();
    CannonManager& cannons = m_game.cannons();
    // Coins are bought early, below the price of two shots at the highest multiple: with a maximum
    // of 1000, below 2000. The shot itself goes on with the score at hand.
    if (cannons.GetFishScore(chair) < 2 * std::int64_t{m_game.config().maxMultiple()})
        buyIn();

    const std::int32_t multiple = cannons.GetMulriple(chair);
    // With a score of 500, 400 pending and a multiple of 200, only 100 is free, so the shot is
    // refused.
    if (base::saturatingSubtract(cannons.GetFishScore(chair), m_lPendingScore) < multiple)
        return m_game.message().showNoScore(chair);
    const float heading = cannons.GetAngle(chair);
    if (TimeNow() - m_lLastFireTime < kReloadMilliseconds || !CanFire(chair, heading))
        return;

    // The server echoes every shot, so no bullet is made here.
    m_lPendingScore = base::saturatingAdd(m_lPendingScore, multiple);
    m_game.protocol().sendShot(
        {cannons.GetCurrentBulletKind(chair), heading, multiple, m_game.locks().lockedId(chair)});
    cannons.Fire(chair, heading);
    PlaySound("sound/effect/fire.mp3");
    markActive();
}

// Until the server has answered a buy-in, another would only ask for the same coins again; and one per shot is
// enough to keep the cannon filled.
void Gunner::buyIn() {
    if (m_game.protocol().isBuyingIn() || TimeNow() - m_lLastBuyInTime < kReloadMilliseconds)
        return;
    m_lLastBuyInTime = TimeNow();
    m_game.protocol().SendExchangeFishScore(true);
}

void Gunner::onShotEchoed(std::int64_t change) {
    // The negative change cancels what SendUserFire added: 200 pending and an echo of -200 leave
    // 0.
    m_lPendingScore = base::saturatingAdd(m_lPendingScore, change);
}

void Gunner::restart() {
    m_lPendingScore = 0;
    markActive();
}

void Gunner::markActive() {
    m_lLastFireTime = TimeNow();
    m_game.idleCountdown().reset();
}

bool Gunner::isIdle() const {
    // Both times are cut to whole seconds first, so the answer turns true between 60 and 61
    // seconds after the last shot.
    return TimeNow() / 1000 - m_lLastFireTime / 1000 > kIdleSeconds;
}

} // namespace NsQisk
