// Bullets, and the layer that owns them. Each comes from the server's echo of a shot, bounces off the edges until it
// hits a fish, and ends as a net.
#pragma once

#include "Qisk/BoxBody.h"
#include "Qisk/QiskRules.h"
#include "engine/Sprite.h"

namespace NsQisk {

class GameManager;

struct SttBullet {
    BulletKind kind = 0;
    std::int32_t id = 0;
    std::int32_t multiple = 0;
    Chair chair = 0;
    float netRadius = 0;
    float heading = 0;
    float speed = 0; ///< per game tick
    Chair robotChair = INVALID_CHAIR;
    std::int32_t lockFishId = 0;
};

class Bullet final : public BoxBody {
public:
    struct EndPoint {
        engine::Vec2 point;
        float ticks;
    };

    Bullet(GameManager& game, const SttBullet& shot);

    /// The heading and the lock are the present ones.
    const SttBullet& shot() const { return m_shot; }
    engine::Vec2 GetAniPos() const override { return m_picture->getPosition(); }
    /// Where and when a straight flight from `point` meets an edge; nothing for a bullet that does not move.
    std::optional<EndPoint> GetTimeEndPoint(engine::Vec2 point) const;

    void OnFrame(float seconds);
    void CastingNet();

private:
    void FinishDie();
    void steer();
    engine::Vec2 reflect(engine::Vec2 point);
    void place(engine::Vec2 point);

    GameManager& m_game;
    SttBullet m_shot;
    engine::Sprite* m_picture;
};

class BulletManager : public engine::Layer {
public:
    explicit BulletManager(GameManager& game) : m_game(game) {}

    /// From the chair's seat.
    void Fire(const SttBullet& shot);
    void OnFrame(float seconds);
    void FreeBullet(Bullet* bullet) { bullet->removeFromParent(); }
    void FreeAllBullet() { removeAllChildren(); }
    /// Of all seats, open nets included.
    std::size_t count() const { return getChildren().size(); }

private:
    GameManager& m_game;
};

} // namespace NsQisk
