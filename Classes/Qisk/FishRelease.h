// Fish that the server has sent and that do not swim yet. They are let out a few to a game tick, so that a burst of
// paths or a whole formation costs no single frame much. The controller owns it.
#pragma once

#include "Qisk/Fish.h"

namespace NsQisk {

class FishManager;

class FishRelease {
public:
    explicit FishRelease(FishManager& fish) : m_fish(fish) {}

    /// The points are on the screen.
    void addPath(FishKind kind, std::int32_t id, std::vector<engine::Vec2> points);
    /// Replaces all that waits. The record's count and kinds have been checked.
    void startFormation(const CMD_S_SwitchScene& formation);
    /// Places the rest of a formation whose release has begun.
    void finishFormation();
    void onTick();
    void clear();

private:
    struct FishTraceInfo {
        std::vector<engine::Vec2> points;
        engine::RefPtr<Fish> fish;
    };

    void releaseFormationFish();
    void startPaths();

    FishManager& m_fish;
    CMD_S_SwitchScene m_SwitchScene;
    int m_nSwitchIndex = 0;
    std::vector<FishTraceInfo> m_PendingTraces;
    std::vector<FishTraceInfo> m_RunTraces;
};

} // namespace NsQisk
