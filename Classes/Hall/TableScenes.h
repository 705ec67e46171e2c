// Which table plays which game.
#pragma once

#include <cstdint>

namespace engine {
class Scene;
}

/// Null for a kind that has no table.
engine::Scene* createTableScene(std::uint16_t kind);
