// The fish that each seat has locked on. A lock shows as a flag on the fish and a dotted line to it, and keeps the
// seat's cannon turned that way. When the fish is lost, the own seat moves on to the next and the others let go.
#pragma once

#include "Qisk/QiskRules.h"
#include "engine/Sprite.h"

namespace NsQisk {

class GameManager;

class LockFishManager : public engine::Layer {
public:
    explicit LockFishManager(GameManager& game);

    void SetMeChairID(Chair chair) { m_ownChair = chair; }

    /// Any id but that of a live fish in view clears the lock.
    void SetLockFishID(Chair chair, std::int32_t fishId);
    /// Moves the lock to the next target, if there is another.
    void lockNext(Chair chair);
    void ClearLockTrace(Chair chair);
    /// 0 without a lock.
    std::int32_t lockedId(Chair chair) const { return isChair(chair) ? m_locks[chair].fishId : 0; }
    engine::Vec2 LockPos(Chair chair) const {
        return lockedId(chair) ? m_locks[chair].flag->getPosition() : engine::Vec2{};
    }

    void OnFrame();
    void CatchFish(std::int32_t fishId, FishKind kind);
    /// Redraws every lock on that fish.
    void UpDataFishPos(std::int32_t fishId, engine::Vec2 position);

private:
    struct Lock {
        std::int32_t fishId = 0;
        FishKind kind = FISH_NONE;
        engine::Sprite* flag = nullptr;
        engine::Node* line = nullptr;
    };

    void UpDateSpriteAni(Chair chair, engine::Vec2 position);
    void drawLine(Chair chair, engine::Vec2 to);
    void loseTarget(Chair chair, FishKind kind);

    GameManager& m_game;
    std::array<Lock, GAME_PLAYER> m_locks;
    Chair m_ownChair = INVALID_CHAIR;
};

} // namespace NsQisk
