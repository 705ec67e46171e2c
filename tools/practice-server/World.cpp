/*
 * Sets up the state that the sides share and records faults.
 */
#include "practice-server/World.h"

#include "practice-server/rooms/Room.h"

#include <stdexcept>

namespace practice {

World::World(engine::Value clientOptions, std::int64_t seed)
    : options(std::move(clientOptions)), tables(options), random(seed) {
    // Tables report unusable options as text; throwing here stops the server before any port is
    // opened.
    if (!tables.problem.empty())
        throw std::runtime_error(tables.problem);
}

// `Room` is complete only here.
World::~World() = default;

void World::fault(std::string what) {
    base::log("The practice server refused: {}", what);
    faults.push_back(std::move(what));
}

} // namespace practice
