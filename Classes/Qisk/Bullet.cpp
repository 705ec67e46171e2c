/*
 * Moves each bullet once a frame: it turns towards its locked fish, flies a step, bounces off the
 * edges and is then tested against the fish. A hit turns it into a net, which stays in the layer
 * until its animation ends and the bullet frees itself.
 */
#include "Qisk/Bullet.h"

#include "Core/Helpers.h"
#include "Qisk/FishManager.h"
#include "Qisk/Formations.h"
#include "Qisk/GameManager.h"
#include "Qisk/MathAide.h"
#include "Qisk/QiskGame.h"
#include "Qisk/pos_define.h"
#include "Table/Animation.h"

using namespace engine;

namespace NsQisk {
namespace {

/// Far more than six seats have in the air; it bounds what a faulty server can make the table hold.
constexpr std::size_t kMostBullets = 500;
constexpr FrameAnimation kNet{"net2_", 6, 0.1f};

// Ion bullets look the same from every seat, while the others have a picture for each chair,
// counted from 1: chair 2 uses "norm3".
std::string framePrefix(const SttBullet& shot) {
    return isIon(shot.kind) ? fmt::format("bullet{}_ion_", cannonNumber(shot.kind))
                            : fmt::format("bullet{}_norm{}_", cannonNumber(shot.kind), shot.chair + 1);
}

} // namespace

Bullet::Bullet(GameManager& game, const SttBullet& shot)
    : m_game(game), m_shot(shot), m_picture(add(Sprite::create())) {
    m_shot.heading = wrapHeading(shot.heading);
    QiskGame::runAnimation(m_picture, framePrefix(shot), 1, true);
    place(GetConstPoint(shot.chair));
    setBox({30, 30});
    setAlive(true);
}

void Bullet::OnFrame(float seconds) {
    if (!getAlive())
        return;
    steer();
    // The speed is per tick, so a frame half a tick long moves a bullet of speed 20 by 10.
    place(reflect(GetAniPos() + directionOf(m_shot.heading) * (m_shot.speed * seconds / GameManager::kTickSeconds)));
    m_game.fish().HitFishTest(*this);
}

// Once the target is gone the lock is dropped for good, and the bullet flies straight on with its
// last heading.
void Bullet::steer() {
    if (const Fish* target = m_shot.lockFishId > 0 ? m_game.fish().findTarget(m_shot.lockFishId) : nullptr)
        m_shot.heading = GetAngleByXY(target->GetAniPos() - GetAniPos());
    else
        m_shot.lockFishId = 0;
}

Vec2 Bullet::reflect(Vec2 point) {
    const auto bounces = [](float& at, float limit) {
        if (at >= 0 && at <= limit)
            return false;
        // With a limit of 1000, 1010 becomes 990 and -5 becomes 5. After a very long frame 2300
        // would become -300, so the clamp puts it on the edge.
        at = std::clamp(at < 0 ? -at : 2 * limit - at, 0.f, limit);
        return true;
    };
    const Size view = QiskGame::GetGameView();
    if (bounces(point.x, view.width))
        m_shot.heading = wrapHeading(-m_shot.heading);
    if (bounces(point.y, view.height))
        m_shot.heading = wrapHeading(kPi - m_shot.heading);
    return point;
}

void Bullet::place(Vec2 point) {
    m_picture->setPosition(point);
    m_picture->setRotation(SwitchAngle(kPi - m_shot.heading, true, false));
}

void Bullet::CastingNet() {
    if (!getAlive())
        return;
    // From here on the bullet neither moves nor hits, and a second call cannot open another net.
    setAlive(false);
    playOnce(m_picture, kNet, [this] { FinishDie(); });
    PlaySound(isIon(m_shot.kind) ? "sound/effect/ion_casting.mp3" : "sound/effect/casting.mp3");
}

void Bullet::FinishDie() {
    // The bullet may be destroyed by this call, so nothing may follow it.
    m_game.bullets().FreeBullet(this);
}

std::optional<Bullet::EndPoint> Bullet::GetTimeEndPoint(Vec2 point) const {
    if (m_shot.speed == 0)
        return std::nullopt;
    const Vec2 end = Formations::GetEndPos(point, m_shot.heading);
    // Distance over speed per tick gives ticks: 600 at speed 20 takes 30.
    return EndPoint{end, MathAide::CalcDistance(point, end) / m_shot.speed};
}

void BulletManager::Fire(const SttBullet& shot) {
    // A bullet without speed would lie at its seat for good and count against everybody's limit.
    if (isChair(shot.chair) && shot.speed > 0 && count() < kMostBullets)
        addChild(make<Bullet>(m_game, shot));
}

void BulletManager::OnFrame(float seconds) {
    // A hit only opens a net, so no bullet goes during the pass.
    for (Node* bullet : getChildren())
        static_cast<Bullet*>(bullet)->OnFrame(seconds);
}

} // namespace NsQisk
