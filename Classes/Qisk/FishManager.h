// The layer of all fish: the ordinary ones as its own children, and those of a formation in one or two groups. It
// finds, freezes and frees them, and chooses what a bullet hits, a sweep takes and a lock follows. Every search goes
// through the formation first and then through the ordinary fish, each in the order of arrival.
#pragma once

#include "Qisk/Fish.h"

namespace NsQisk {

class Bullet;

class FishManager : public engine::Layer {
public:
    explicit FishManager(GameManager& game) : m_game(game) {}

    /// An ordinary fish; null when the sea is full.
    Fish* ActiveFish(FishKind kind, std::int32_t id);
    /// Makes room for a formation of so many fish.
    void SceneSwitchIterator(std::size_t count) { m_formation.reserve(count); }
    /// A fish of a formation, which come in the order of their indices. The first one replaces the last formation.
    /// Null for one that the formation has no place for.
    Fish* ActiveFish(FishKind kind, std::int32_t id, SceneKind sceneKind, int index);
    void FreeFish(Fish* fish);
    void FreeAllFish();
    /// Frees the ordinary fish and starts the formation.
    void FreeSceneSwitchFish();

    Fish* GetFish(std::int32_t id) const;
    /// The fish with that id if it is alive and in view.
    Fish* findTarget(std::int32_t id) const;
    /// Among the ordinary fish.
    int GetFishKindCount(FishKind kind) const;
    /// The bounds of the fish in view; nothing for four or fewer.
    std::optional<engine::Rect> GetFishMatrix() const;

    /// The freeze, which holds only ordinary fish.
    void SetStopFish(bool stop);
    bool isFrozen() const { return m_frozen; }

    void HitFishTest(Bullet& bullet);
    void HitFishZT(std::int32_t id, std::int32_t multiple);
    void CatchFish(Chair chair, std::int32_t id, std::int64_t score);
    /// Tells the server which fish this bomb or king takes with it.
    void CatchSweepFish(Chair chair, std::int32_t id);
    void CatchSweepFishResult(Chair chair, std::int32_t id, std::int64_t score, std::span<const wire::I32> swept);

    /// The next fish to lock on: one of the first lockable kind after `kind`, or for `FISH_NONE` the first of any.
    /// When there is no other, the answer is `excludeId`, or 0.
    std::int32_t LockFish(std::int32_t excludeId, FishKind kind) const;

private:
    Fish* findFirst(auto matches) const;
    bool isSweptBy(const Fish& sweeper, const Fish& fish) const;
    void removeGroups();

    GameManager& m_game;
    std::vector<Fish*> m_ordinary;
    std::vector<Fish*> m_formation;
    std::vector<engine::Node*> m_groups;
    bool m_frozen = false;
};

} // namespace NsQisk
