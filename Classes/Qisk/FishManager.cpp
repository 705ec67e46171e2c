/*
 * Keeps two lists of plain pointers beside the node tree: the tree holds the fish, the lists serve
 * the searches, and both must change together. Bullets and sweeps only report what they touch;
 * fish die when CatchFish or CatchSweepFishResult is called with an id, and leave the lists later,
 * when their fade ends in FreeFish. A formation is built fish by fish in hidden groups and set
 * going by FreeSceneSwitchFish.
 */
#include "Qisk/FishManager.h"

#include "Core/Widgets.h"
#include "Qisk/Bullet.h"
#include "Qisk/CannonManager.h"
#include "Qisk/Formations.h"
#include "Qisk/GameManager.h"

using namespace engine;

namespace NsQisk {
namespace {

/// Far more than any game sends; it bounds what a faulty server can make the table hold.
constexpr std::size_t kMostOrdinaryFish = 1000;
// Bounds the search in LockFish to one round through the lockable kinds.
constexpr int kLockableKinds = FISH_KIND_COUNT - FISH_FIRST_LOCKABLE;

} // namespace

// The match must not change the lists, which are being walked. Callers act on the fish after the
// search has returned.
Fish* FishManager::findFirst(auto matches) const {
    for (const auto* list : {&m_formation, &m_ordinary})
        for (Fish* fish : *list)
            if (matches(*fish))
                return fish;
    return nullptr;
}

Fish* FishManager::ActiveFish(FishKind kind, std::int32_t id) {
    // Dying fish count too, until they are freed.
    if (m_ordinary.size() >= kMostOrdinaryFish)
        return nullptr;
    return m_ordinary.emplace_back(add(make<Fish>(m_game, kind, id, nullptr)));
}

Fish* FishManager::ActiveFish(FishKind kind, std::int32_t id, SceneKind sceneKind, int index) {
    if (index == 0)
        removeGroups();
    if (index >= formationSize(sceneKind))
        return nullptr;
    // A group is made when the first index that belongs to it arrives. For two wheels, index 0
    // makes the first and index 121 the second; fish always join the newest group, which is why
    // the indices must come in order.
    if (m_groups.size() <= Formations::groupOf(sceneKind, index))
        m_groups.push_back(hidden(add(Node::create())));
    Node* group = m_groups.back();
    return m_formation.emplace_back(group->add(make<Fish>(m_game, kind, id, group)));
}

void FishManager::removeGroups() {
    // The pointers go first, because removing the groups takes their fish along.
    m_formation.clear();
    for (Node* group : std::exchange(m_groups, {}))
        group->removeFromParent();
}

void FishManager::FreeFish(Fish* fish) {
    fish->setAlive(false);
    // The fish must leave its list before it leaves its parent, which may hold the last reference
    // to it.
    std::erase(fish->group() ? m_formation : m_ordinary, fish);
    fish->removeFromParent();
}

void FishManager::FreeAllFish() {
    removeGroups();
    m_ordinary.clear();
    removeAllChildren();
}

void FishManager::FreeSceneSwitchFish() {
    // Walks a copy, since FreeFish erases from the list itself.
    for (Fish* fish : std::vector(m_ordinary))
        FreeFish(fish);
    for (Node* group : m_groups) {
        // The first fish of a riding group gave it a movement and paused it; this lets it go
        // together with the fish.
        group->resume();
        group->setVisible(true);
    }
    // After a switch without fish these are the last formation's, and the dying among them stay dead.
    for (Fish* fish : m_formation)
        if (!fish->isVisible())
            fish->RunFish();
}

Fish* FishManager::GetFish(std::int32_t id) const {
    if (id == 0)
        return nullptr;
    // Unlike the other searches, this one prefers an ordinary fish.
    for (const auto* list : {&m_ordinary, &m_formation})
        if (const auto fish = std::ranges::find(*list, id, &Fish::id); fish != list->end())
            return *fish;
    return nullptr;
}

Fish* FishManager::findTarget(std::int32_t id) const {
    Fish* fish = GetFish(id);
    return fish && fish->IsFishLiveAndInView() ? fish : nullptr;
}

int FishManager::GetFishKindCount(FishKind kind) const {
    if (!isFishKind(kind))
        base::log("FishManager::GetFishKindCount fish_kind={}", kind);
    return static_cast<int>(std::ranges::count(m_ordinary, kind, &Fish::kind));
}

std::optional<Rect> FishManager::GetFishMatrix() const {
    constexpr int kFewestFish = 5;
    // The corners start at opposite extremes, so each fish pulls them to itself. Fish at (200,
    // 300) and (500, 100) give low (200, 100) and high (500, 300), a size of 300 by 200.
    Vec2 low{visibleSize().width, visibleSize().height};
    Vec2 high;
    int count = 0;
    for (const auto* list : {&m_formation, &m_ordinary})
        for (const Fish* fish : *list) {
            if (!fish->IsFishLiveAndInView())
                continue;
            const Vec2 place = fish->GetAniPos();
            low = {std::min(low.x, place.x), std::min(low.y, place.y)};
            high = {std::max(high.x, place.x), std::max(high.y, place.y)};
            ++count;
        }
    return count < kFewestFish ? std::nullopt : std::optional(Rect{low, {high.x - low.x, high.y - low.y}});
}

void FishManager::SetStopFish(bool stop) {
    // Repeating the present state changes nothing. Fish that start during a freeze pause
    // themselves in RunFish.
    if (std::exchange(m_frozen, stop) == stop)
        return;
    for (Fish* fish : m_ordinary)
        fish->SetTopFish(stop);
}

void FishManager::HitFishTest(Bullet& bullet) {
    const Vec2 point = bullet.GetAniPos();
    if (Fish* fish = findFirst([point](const Fish& candidate) { return candidate.IsHitBullet(point); }))
        m_game.HitBulletFish(bullet, *fish);
}

void FishManager::HitFishZT(std::int32_t id, std::int32_t multiple) {
    if (Fish* fish = GetFish(id))
        fish->set_fish_mulriple(multiple);
}

void FishManager::CatchFish(Chair chair, std::int32_t id, std::int64_t score) {
    Fish* fish = GetFish(id);
    // For an id that is not found there are neither coins nor a freeze.
    if (!fish)
        return;
    fish->CatchFish(chair, score);
    // The fish is still in the tree while it fades, so its place can be read after the catch.
    m_game.cannons().AddGetScore(chair, fish->GetAniPos(), score);
    if (fish->kind() == FISH_FREEZE)
        SetStopFish(true);
}

bool FishManager::isSweptBy(const Fish& sweeper, const Fish& fish) const {
    if (&fish == &sweeper || !fish.IsFishLiveAndInView())
        return false;
    if (sweeper.kind() == FISH_BOMB) {
        const Size area = m_game.config().bombArea();
        // The area is centred on the bomb: 400 by 300 around (500, 400) reaches from (300, 250) to
        // (700, 550).
        return Rect{sweeper.GetAniPos() - area.centre(), area}.contains(fish.GetAniPos());
    }
    // A super bomb takes every other live fish in view. A king takes one kind, its distance from
    // the first king: the king two after the first takes kind 2.
    return sweeper.kind() == FISH_SUPER_BOMB || fish.kind() == sweeper.kind() - FISH_FIRST_KING;
}

void FishManager::CatchSweepFish(Chair chair, std::int32_t id) {
    const Fish* sweeper = GetFish(id);
    if (!sweeper)
        return base::log("FishManager::CatchSweepFish fish=null");
    if (!isSweeper(sweeper->kind()))
        return;
    CMD_C_CatchSweepFish report{.wChairID = chair, .nFishID = id};
    int count = 0;
    // Only ordinary fish are listed, up to the room in the record. Nothing dies here, and the
    // report goes out even with a count of 0.
    for (const Fish* fish : m_ordinary)
        if (count < kMostListedFish && isSweptBy(*sweeper, *fish))
            report.nCaughtID[count++] = fish->id();
    report.nCount = count;
    m_game.protocol().SendCatchSweepFish(report);
}

void FishManager::CatchSweepFishResult(Chair chair, std::int32_t id, std::int64_t score,
                                       std::span<const wire::I32> swept) {
    if (Fish* sweeper = GetFish(id)) {
        // Another kind is only logged; the fish is caught all the same.
        if (!isSweeper(sweeper->kind()))
            base::log("FishManager::CatchSweepFishResult fishKind={}", sweeper->kind());
        sweeper->CatchFish(chair, score);
    }
    // The whole score is shown on the sweeper, so these get 0 and show none. Ids that are no
    // longer here are skipped.
    for (const std::int32_t sweptId : swept)
        if (Fish* fish = GetFish(sweptId))
            fish->CatchFish(chair, 0);
}

std::int32_t FishManager::LockFish(std::int32_t excludeId, FishKind kind) const {
    const auto firstOf = [&](FishKind wanted) {
        return findFirst([&](const Fish& fish) {
            return fish.kind() >= FISH_FIRST_LOCKABLE && (wanted == FISH_NONE || fish.kind() == wanted) &&
                   fish.id() != excludeId && fish.IsFishLiveAndInView();
        });
    };
    const Fish* winner = kind == FISH_NONE ? firstOf(FISH_NONE) : nullptr;
    for (int tries = 0; kind != FISH_NONE && !winner && tries < kLockableKinds; ++tries) {
        // After the last kind the remainder is 0, which is raised to the first lockable kind. The
        // round ends at the kind it began with, if that is lockable, so another fish of the same
        // kind is the last choice.
        kind = std::max((kind + 1) % FISH_KIND_COUNT, FISH_FIRST_LOCKABLE);
        winner = firstOf(kind);
    }
    // A negative id, which excludes no fish, is turned into 0.
    return winner ? winner->id() : std::max(excludeId, 0);
}

} // namespace NsQisk
