// The five formations that follow a scene switch. The server names only the fish; where each one starts and how it
// moves follows from its index.
#pragma once

#include "Qisk/QiskRules.h"
#include "engine/Geometry.h"

namespace NsQisk {

class Fish;

namespace Formations {

/// Which of the formation's groups holds that fish.
std::size_t groupOf(SceneKind kind, int index);
/// Places a fish in its group and gives it its way. `index` is below `formationSize(kind)`.
void SetSceneFishAction(Fish& fish, SceneKind kind, int index);
/// Where the ray from a point in view leaves the view.
engine::Vec2 GetEndPos(engine::Vec2 point, float heading);

} // namespace Formations
} // namespace NsQisk
