/*
 * Makes an ordinary fish as soon as its path arrives, so that it can be found by id, and lets
 * onTick start it later. Formation fish are made tick by tick from a copy of the record, with
 * m_nSwitchIndex as the next one due.
 */
#include "Qisk/FishRelease.h"

#include "Qisk/FishManager.h"
#include "Qisk/Formations.h"

namespace NsQisk {
namespace {

constexpr int kPathsPerTick = 3;
/// A formation is placed within this many ticks, while the wave still runs.
constexpr int kFormationTicks = 150;

} // namespace

void FishRelease::addPath(FishKind kind, std::int32_t id, std::vector<engine::Vec2> points) {
    if (Fish* fish = m_fish.ActiveFish(kind, id))
        m_PendingTraces.push_back({std::move(points), fish});
}

void FishRelease::startFormation(const CMD_S_SwitchScene& formation) {
    clear();
    m_SwitchScene = formation;
}

void FishRelease::finishFormation() {
    // Index 0 means that the release has not begun, and then nothing is placed.
    while (m_nSwitchIndex > 0 && m_nSwitchIndex < m_SwitchScene.nCount)
        releaseFormationFish();
}

void FishRelease::clear() {
    m_PendingTraces.clear();
    m_RunTraces.clear();
    m_SwitchScene.nCount = 0;
    m_nSwitchIndex = 0;
}

void FishRelease::onTick() {
    releaseFormationFish();
    // With 242 fish the limit is 184: 92 ticks place two each and 58 place one, 150 in all.
    if (m_nSwitchIndex < 2 * (m_SwitchScene.nCount - kFormationTicks))
        releaseFormationFish();
    startPaths();
}

void FishRelease::releaseFormationFish() {
    if (m_nSwitchIndex >= m_SwitchScene.nCount)
        return;
    const int index = m_nSwitchIndex++;
    const SceneKind scene = m_SwitchScene.nSceneKind;
    if (Fish* fish = m_fish.ActiveFish(m_SwitchScene.nFishKind[index], m_SwitchScene.nFishID[index], scene, index))
        Formations::SetSceneFishAction(*fish, scene, index);
}

void FishRelease::startPaths() {
    // New paths wait until the running batch is empty, so they cannot hold up older ones.
    if (m_RunTraces.empty())
        m_RunTraces.swap(m_PendingTraces);
    for (int started = 0; started < kPathsPerTick && !m_RunTraces.empty(); ++started) {
        const auto [points, fish] = std::move(m_RunTraces.back());
        m_RunTraces.pop_back();
        if (!fish->getParent())
            continue; // freed while it waited
        fish->SetPath(points);
        fish->RunFish();
    }
}

} // namespace NsQisk
