/*
 * Makes the fish that a table sends out and keeps their current values. Shoals and formations both
 * create their fish through add(), so every id that goes to the client is one that find() can look
 * up until the fish is removed or forgotten. Values and sizes come from speciesOf(), for the
 * client's configuration as well as for the fish themselves.
 */
#include "practice-server/games/FishingSea.h"

#include "Qisk/QiskRules.h"

namespace practice {

using namespace NsQisk;

namespace {

struct Species {
    std::int32_t multiple, speed, width, height;
};

/// The boxes are the pictures' bodies, in the layout space.
constexpr Species kSpecies[FISH_FIRST_TRIO] = {
    {2, 5, 50, 26},   {2, 4, 53, 30},    {3, 5, 63, 30},    {4, 4, 73, 40},   {5, 4, 73, 50},   {6, 3, 73, 58},
    {7, 3, 80, 58},   {8, 4, 86, 70},    {9, 4, 96, 48},    {10, 3, 99, 72},  {12, 3, 112, 86}, {15, 3, 112, 74},
    {18, 4, 132, 54}, {20, 3, 130, 120}, {25, 5, 190, 54},  {30, 3, 190, 72}, {35, 3, 214, 86}, {50, 3, 246, 92},
    {80, 3, 312, 84}, {100, 3, 180, 90}, {40, 2, 280, 104}, {20, 3, 108, 84}, {40, 3, 102, 82}, {150, 3, 170, 170}};
constexpr std::int32_t kHaloSize = 116;
// The largest formation has 242 fish, so even two in a row stay within this.
constexpr std::size_t kRememberedFish = 600;
constexpr int kSmallKinds = 10;

// The table ends before the kinds with halos, whose values are derived from the fish in the
// picture. Three halos around a fish worth 4 make 12, in a box of 348 by 116. A king is worth
// three times its picture, however many halos it has.
Species speciesOf(FishKind kind) {
    const int halos = haloCount(kind);
    if (halos == 0)
        return kSpecies[kind];
    return {kSpecies[pictureKind(kind)].multiple * (isKing(kind) ? 3 : halos), 3, halos * kHaloSize, kHaloSize};
}

/// A formation as runs of one kind.
struct Run {
    int count;
    FishKind kind;
};
// The position here is the scene kind, which FishingGame also uses to look up how long a formation
// lasts, so both tables need the same order and length.
const std::vector<Run> kFormations[] = {
    {{100, 0}, {17, 2}, {17, 2}, {30, 1}, {30, 1}, {15, 3}, {1, 19}},
    {{100, 0}, {100, 1}, {2, 13}, {2, 14}, {2, 15}, {1, 17}, {2, 10}, {2, 12}, {2, 16}, {1, 18}},
    {{50, 0}, {40, 2}, {30, 3}, {1, 15}, {50, 1}, {40, 0}, {30, 4}, {1, 16}},
    {{8, 10}, {8, 11}, {8, 12}, {8, 13}, {8, 14}, {8, 15}, {8, 9}, {8, 7}},
    {{40, 0}, {40, 1}, {40, 2}, {40, 1}, {24, 3}, {24, 4}, {13, 5}, {13, 6}, {1, 10}, {1, 13}},
};

} // namespace

CMD_S_GameConfig FishingSea::config() {
    CMD_S_GameConfig config{1, 1, 10'000, 100, 9900, 600, 500};
    for (FishKind kind = 0; kind < FISH_KIND_COUNT; ++kind) {
        const Species species = speciesOf(kind);
        config.nFishMultiple[kind] = species.multiple;
        config.nFishSpeed[kind] = species.speed;
        config.nFishBoxWidth[kind] = species.width;
        config.nFishBoxHeight[kind] = species.height;
        config.nFishHitRadius[kind] = species.height / 2;
    }
    config.nBulletSpeed.fill(26);
    config.nNetRadius.fill(70);
    return config;
}

std::int32_t FishingSea::add(FishKind kind) {
    // Ids only rise and the map is sorted by them, so the first entry is the oldest fish. Once
    // forgotten, it looks like a caught one.
    if (m_fish.size() >= kRememberedFish)
        m_fish.erase(m_fish.begin());
    m_fish[++m_lastID] = {kind, speciesOf(kind).multiple};
    return m_lastID;
}

// The pointer stays valid while other fish come and go, but not beyond the removal of this one,
// which add() can also bring about.
FishingSea::Fish* FishingSea::find(std::int32_t id) {
    const auto fish = m_fish.find(id);
    return fish == m_fish.end() ? nullptr : &fish->second;
}

wire::Writer FishingSea::nextShoal() {
    // Turns 2, 5, 8 and so on bring a large kind, beginning with kind 10; the other turns draw a
    // small one.
    const int turn = m_shoals++;
    // Eleven has no factor in common with the number of large kinds, so its multiples reach them all.
    const FishKind kind =
        turn % 3 == 2 ? kSmallKinds + turn / 3 * 11 % (FISH_KIND_COUNT - kSmallKinds) : m_random.below(kSmallKinds);
    const float margin = static_cast<float>(speciesOf(kind).width);
    const bool goesRight = m_random.below(2) == 0;
    const bool curves = m_random.below(3) > 0;
    const float heights[] = {m_random.between(60, 700), m_random.between(0, 768), m_random.between(60, 700)};

    wire::Writer paths;
    // The four smallest kinds swim in files of three to six, each fish one body width behind the
    // next. With a width of 50 and heading right, the third starts at x = -150. All of them leave
    // at the same x, one width beyond the edge.
    for (int left = kind < 4 ? 3 + m_random.below(4) : 1; left > 0; --left) {
        const float behind = margin * static_cast<float>(left);
        const float aside = m_random.between(-40, 40);
        const CMD_S_FishTrace::Point start{goesRight ? -behind : 1366 + behind, heights[0] + aside};
        const CMD_S_FishTrace::Point bend{683.f, heights[1] + aside};
        const CMD_S_FishTrace::Point end{goesRight ? 1366 + margin : -margin, heights[2] + aside};
        // A straight path has two points, and its third slot merely repeats the end.
        paths.add(CMD_S_FishTrace{{start, curves ? bend : end, end}, curves ? 3 : 2, kind, add(kind)});
    }
    return paths;
}

CMD_S_SwitchScene FishingSea::nextFormation() {
    CMD_S_SwitchScene formation{m_formations++ % static_cast<int>(std::size(kFormations))};
    int index = 0;
    for (const Run& run : kFormations[formation.nSceneKind])
        for (int made = 0; made < run.count; ++made, ++index) {
            formation.nFishKind[index] = run.kind;
            formation.nFishID[index] = add(run.kind);
        }
    formation.nCount = index;
    return formation;
}

} // namespace practice
