// One fish, or one group of fish on halos. It is made hidden, gets its way, is started, and frees itself when the way
// ends or a second after it is caught. The fish manager, or one of that one's formation groups, owns it.
#pragma once

#include "Qisk/BoxBody.h"
#include "Qisk/QiskRules.h"
#include "engine/Sprite.h"

namespace NsQisk {

class GameManager;

class Fish final : public BoxBody {
public:
    /// `group` is null for an ordinary fish.
    Fish(GameManager& game, FishKind kind, std::int32_t id, engine::Node* group);

    FishKind kind() const { return m_kind; }
    std::int32_t id() const { return getTag(); }
    engine::Node* group() const { return m_group; }

    /// Two points give a straight way and three a curve, at the kind's speed.
    void SetPath(std::span<const engine::Vec2> points);
    /// Any other way. The fish waits for `RunFish`.
    void SetAction(engine::Action* way);
    /// How far it moves in its group within three seconds of being caught, so that it seems to stay behind.
    void setCatchDrift(engine::Vec2 drift) { m_catchDrift = drift; }
    void RunFish();
    void SetTopFish(bool stop) { stop ? pause() : resume(); }

    engine::Vec2 GetAniPos() const override;
    bool IsFishLiveAndInView() const;
    /// For a live bullet at that point.
    bool IsHitBullet(engine::Vec2 bullet) const;
    void HitBullet();
    /// False when it was dead already. A score above 0 is shown, upright for the chair.
    bool CatchFish(Chair chair, std::int64_t score);
    /// Only the boss shows its multiple.
    void set_fish_mulriple(std::int32_t multiple);

private:
    void RunAniFrame();
    void animate(engine::Sprite* sprite, engine::Speed* animation);
    void swim(engine::Sprite* sprite);
    void tint(engine::Color color);
    void showScore(Chair chair, std::int64_t score);
    void FinishFish();
    void FinishDie() { FinishFish(); }

    struct Part {
        engine::Sprite* sprite;
        engine::RefPtr<engine::Speed> animation;
    };

    GameManager& m_game;
    engine::Node* m_group;
    FishKind m_kind;
    float m_reachSquared = 0; ///< no point of the box is further from its middle
    engine::Sprite* m_body;
    std::vector<Part> m_parts;
    engine::Node* m_multipleLabel = nullptr;
    engine::Vec2 m_catchDrift;
};

} // namespace NsQisk
