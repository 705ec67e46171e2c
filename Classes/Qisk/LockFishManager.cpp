/*
 * Keeps each seat's lock on a fish, with a flag on the fish, a dotted line to it and the cannon
 * turned towards it. OnFrame follows the fish, and whatever ends a lock, be it a catch, a fish
 * that is gone or one out of view, goes through loseTarget. Fish id 0 means no lock.
 */
#include "Qisk/LockFishManager.h"

#include "Core/Widgets.h"
#include "Qisk/CannonManager.h"
#include "Qisk/FishManager.h"
#include "Qisk/GameManager.h"
#include "Qisk/MathAide.h"
#include "Qisk/QiskGame.h"
#include "Qisk/pos_define.h"

using namespace engine;

namespace NsQisk {

LockFishManager::LockFishManager(GameManager& game) : m_game(game) {
    for (Chair chair = 0; chair < GAME_PLAYER; ++chair) {
        m_locks[chair].flag = hidden(addSprite(this, fmt::format("qisk/lock_fish/lock_flag_{}.png", chair + 1), {}));
        m_locks[chair].line = add(Node::create());
    }
}

void LockFishManager::SetLockFishID(Chair chair, std::int32_t fishId) {
    // Setting the same fish again changes nothing, while an id that finds no fish clears the lock.
    if (!isChair(chair) || fishId == lockedId(chair))
        return;
    const Fish* fish = m_game.fish().findTarget(fishId);
    if (!fish)
        return ClearLockTrace(chair);
    Lock& lock = m_locks[chair];
    // The id and kind must be stored before UpDateSpriteAni, which may lose the target at once and
    // reads them to find the next.
    lock.fishId = fishId;
    lock.kind = fish->kind();
    lock.flag->setVisible(true);
    m_game.cannons().GetCannonAni(chair)->LockFish(lock.kind);
    UpDateSpriteAni(chair, fish->GetAniPos());
}

void LockFishManager::lockNext(Chair chair) {
    // With no other fish to offer, the present id may come back, and the lock then stays as it is.
    if (isChair(chair))
        SetLockFishID(chair, m_game.fish().LockFish(m_locks[chair].fishId, m_locks[chair].kind));
}

void LockFishManager::ClearLockTrace(Chair chair) {
    if (!isChair(chair))
        return;
    Lock& lock = m_locks[chair];
    lock.fishId = 0;
    lock.kind = FISH_NONE;
    lock.flag->setVisible(false);
    lock.line->removeAllChildren();
    m_game.cannons().GetCannonAni(chair)->LockFish(FISH_NONE);
}

void LockFishManager::OnFrame() {
    for (Chair chair = 0; chair < GAME_PLAYER; ++chair) {
        if (const Fish* fish = m_game.fish().findTarget(lockedId(chair)))
            UpDateSpriteAni(chair, fish->GetAniPos());
        else if (lockedId(chair))
            loseTarget(chair, m_locks[chair].kind);
    }
}

void LockFishManager::CatchFish(std::int32_t fishId, FishKind kind) {
    for (Chair chair = 0; chair < GAME_PLAYER; ++chair)
        if (fishId != 0 && lockedId(chair) == fishId)
            loseTarget(chair, kind);
}

void LockFishManager::UpDataFishPos(std::int32_t fishId, Vec2 position) {
    for (Chair chair = 0; chair < GAME_PLAYER; ++chair)
        if (fishId != 0 && lockedId(chair) == fishId)
            UpDateSpriteAni(chair, position);
}

void LockFishManager::loseTarget(Chair chair, FishKind kind) {
    const std::int32_t lost = lockedId(chair);
    const std::int32_t next = chair == m_ownChair ? m_game.fish().LockFish(lost, kind) : lost;
    // Only the own seat looks for another fish; the others drop the lock. The lost id must become
    // 0, because SetLockFishID ignores the id it already holds and the old lock would stay.
    SetLockFishID(chair, next == lost ? 0 : next);
}

void LockFishManager::UpDateSpriteAni(Chair chair, Vec2 position) {
    if (!QiskGame::IsPtInView(position))
        return loseTarget(chair, m_locks[chair].kind);
    m_locks[chair].flag->setPosition(position);
    drawLine(chair, position);
    m_game.cannons().SetCurrentAngle(chair, headingTo(chair, position));
}

void LockFishManager::drawLine(Chair chair, Vec2 to) {
    constexpr float kDotSpacing = 40;
    const Vec2 seat = GetConstPoint(chair);
    // A distance of 100 gives 3 dots, at 0, 40 and 80 from the seat. Dots are added or removed
    // only to make up the difference, since this runs each frame.
    const auto count = static_cast<std::size_t>(MathAide::CalcDistance(seat, to) / kDotSpacing) + 1;
    Node* line = m_locks[chair].line;
    while (line->getChildren().size() > count)
        line->getChildren().back()->removeFromParent();
    while (line->getChildren().size() < count)
        addSprite(line, "qisk/lock_fish/lock_line.png", {});

    const Vec2 step = directionOf(headingTo(chair, to)) * kDotSpacing;
    Vec2 place = seat;
    for (Node* dot : line->getChildren()) {
        dot->setPosition(place);
        place += step;
    }
}

} // namespace NsQisk
