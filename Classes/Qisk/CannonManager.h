// The six cannons, addressed by chair and aimed by heading. They also hold each seat's multiple, bullet kind and fish
// score. A chair that is not at the table changes nothing and has the starting values.
#pragma once

#include "Qisk/CannonAni.h"

namespace NsQisk {

class CannonManager : public engine::Layer {
public:
    explicit CannonManager(const GameConfig& config);

    CannonAni* GetCannonAni(Chair chair) const { return isChair(chair) ? m_cannons[chair] : nullptr; }

    void SetMeChairID(Chair chair);
    void SetNameScore(Chair chair, std::string_view gbkName, std::int64_t score);
    void SetUserEnter(Chair chair) { apply(chair, &CannonAni::setVisible, true); }
    void SetUserLeave(Chair chair) { apply(chair, &CannonAni::setVisible, false); }

    /// Adds to the score.
    void SetFishScore(Chair chair, std::int64_t change);
    void ResetFishScore(Chair chair) { apply(chair, &CannonAni::SetFishScore, 0); }
    std::int64_t GetFishScore(Chair chair) const { return isChair(chair) ? m_cannons[chair]->fishScore() : 0; }
    /// Coins fly in from a point on the screen.
    void AddGetScore(Chair chair, engine::Vec2 from, std::int64_t score);

    void Switch(Chair chair, BulletKind kind) { apply(chair, &CannonAni::SetBulletKind, kind); }
    BulletKind GetCurrentBulletKind(Chair chair) const { return isChair(chair) ? m_cannons[chair]->bulletKind() : 0; }
    void SetCannonMulriple(Chair chair, std::int32_t multiple) { apply(chair, &CannonAni::SetMulriple, multiple); }
    std::int32_t GetMulriple(Chair chair) const { return isChair(chair) ? m_cannons[chair]->multiple() : 1; }

    void SetCurrentAngle(Chair chair, float heading);
    float GetAngle(Chair chair) const;
    /// Only the animation; the bullet comes with the server's echo.
    void Fire(Chair chair, float heading);
    void Fire(Chair chair, float heading, std::int32_t multiple, BulletKind kind);

private:
    void apply(Chair chair, auto operation, auto... arguments) {
        if (CannonAni* cannon = GetCannonAni(chair))
            (cannon->*operation)(arguments...);
    }

    std::array<CannonAni*, GAME_PLAYER> m_cannons;
};

} // namespace NsQisk
