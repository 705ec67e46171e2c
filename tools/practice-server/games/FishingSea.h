// The fish of a practice table: what each kind is worth, the shoals and formations that are sent out, and which of
// them are still uncaught. Only the client knows where they swim.
#pragma once

#include "base/Random.h"
#include "protocol/Qisk.h"

#include <map>

namespace practice {

class FishingSea {
public:
    struct Fish {
        std::int32_t kind;
        std::int32_t multiple;
    };

    explicit FishingSea(base::Random& random) : m_random(random) {}

    static NsQisk::CMD_S_GameConfig config();

    /// The paths of the next shoal. Small and large kinds take turns, so every kind comes within two minutes.
    wire::Writer nextShoal();
    /// The five formations, in turn.
    NsQisk::CMD_S_SwitchScene nextFormation();

    bool wasSent(std::int32_t id) const { return id > 0 && id <= m_lastID; }
    /// Null for a fish that is caught or long gone.
    Fish* find(std::int32_t id);
    void remove(std::int32_t id) { m_fish.erase(id); }

private:
    std::int32_t add(std::int32_t kind);

    base::Random& m_random;
    std::map<std::int32_t, Fish> m_fish;
    std::int32_t m_lastID = 0;
    int m_shoals = 0;
    int m_formations = 0;
};

} // namespace practice
