/*
 * Turns a scene kind and an index into a starting place and a way for one fish. The rosette and
 * the wheels hold their fish still inside a group and move the group; the other scenes leave the
 * group where it is and give each fish its own actions. Nothing moves yet when a placer returns,
 * since Fish::SetAction pauses the fish and rideAcross the group.
 */
#include "Qisk/Formations.h"

#include "Qisk/Fish.h"
#include "Qisk/MathAide.h"
#include "Qisk/QiskGame.h"
#include "Qisk/SwimActions.h"
#include "base/Random.h"

#include <numeric>

using namespace engine;

namespace NsQisk::Formations {
namespace {

// Must stay the place of placeInWheels in the table of SetSceneFishAction, as groupOf divides the
// fish by it.
constexpr SceneKind kTwoWheels = 2;
// The sum of the wheel's rings: 50, 40, 30 and 1.
constexpr int kFishPerWheel = 121;
constexpr float kDriftSeconds = 3;

struct View {
    float w = QiskGame::GetGameView().width;
    float h = QiskGame::GetGameView().height;
    float sx = QiskGame::GetHscale();
    float sy = QiskGame::GetVscale();
};

struct RingPlace {
    std::size_t ring;
    float angle;
};

/// Counts the fish off into rings of these sizes, each filled anticlockwise from the right.
RingPlace placeInRings(int index, std::initializer_list<int> sizes) {
    // For the rosette, index 105 passes the first ring of 100 and becomes place 5 of the 17 in the
    // second, at 5/17 of a full turn. An index beyond all rings lands in the last one at angle 0.
    std::size_t ring = 0;
    for (const int size : sizes) {
        if (index < size)
            return {ring, 2 * kPi * static_cast<float>(index) / static_cast<float>(size)};
        index -= size;
        ++ring;
    }
    return {sizes.size() - 1, 0};
}

/// A fish that keeps its place in a group, which its first fish sends across the screen.
void rideAcross(Fish& fish, bool isFirst, Vec2 start, float distance, float seconds) {
    fish.setRotation(distance < 0 ? 180 : 0);
    // Undoes the movement of the group: 1800 in 45 seconds is 40 a second, so the drift is 120 the
    // other way in three seconds.
    fish.setCatchDrift({-distance * kDriftSeconds / seconds, 0});
    // The fish only waits in its group, and is freed when the crossing is over.
    fish.SetAction(act::delay(seconds));
    if (!isFirst)
        return;
    fish.group()->setPosition(start);
    fish.group()->runAction(act::moveBy(seconds, {distance, 0}));
    fish.group()->pause();
}

/// A great ring with five small ones inside.
void placeInRosette(Fish& fish, int index, const View& view) {
    const float radius = 0.34375f * view.h;
    // Puts the small centres on the diagonals at two thirds of the great radius. With a third as
    // their own radius, the small rings just touch the great one from inside.
    const float q = 2 * radius / 3 * 0.70710677f;
    const Vec2 centres[] = {{}, {-q, q}, {q, q}, {-q, -q}, {q, -q}, {}, {}};
    const float radii[] = {radius, radius / 3, radius / 3, radius / 3, radius / 3, radius / 3, 0};
    const auto [ring, angle] = placeInRings(index, {100, 17, 17, 30, 30, 15, 1});
    fish.setPosition(centres[ring] + onCircle(radii[ring], angle));
    // Starts one radius beyond the right edge and goes on until the ring is one radius beyond the
    // left.
    rideAcross(fish, index == 0, {view.w + radius, view.h / 2}, -(view.w + 2 * radius), 45);
}

/// Two rows of small fish line a lane, and cross it once the big ones have gone through.
void placeInRow(Fish& fish, int index, const View& view) {
    const bool rises = index < 100;
    const float up = rises ? 1 : -1;
    const float x = 13.5f * view.sx + static_cast<float>(index % 100) * (view.w - 27 * view.sx) / 100;
    fish.setPosition({x, rises ? -65 * view.sy : view.h + 65 * view.sy});
    // At a scale of 1 a rising fish goes from -65 to 180 after up to three seconds, waits 51
    // seconds, and then moves on to 65 above the upper edge. The other row mirrors this.
    fish.SetAction(act::sequence({act::delay(static_cast<float>(base::randomBelow(3000)) / 1000),
                                  act::moveBy(2.7222223f, {0, up * 245 * view.sy}), act::delay(51),
                                  act::moveBy(7.2555556f, {0, up * (view.h - 115 * view.sy)})}));
}

void placeInLane(Fish& fish, int index, const View& view) {
    constexpr std::array kGaps{270.f, 226.f, 375.f, 420.f, 540.f, 454.f, 600.f};
    const bool goesRight = index < std::ssize(kGaps);
    // Adds up the gaps as far as this fish: the first starts 270 behind the edge, the second 496,
    // the third 871. Index 7 begins again at 270 for the other direction.
    const float behind = std::accumulate(kGaps.begin(), kGaps.begin() + index % kGaps.size() + 1, 0.f) * view.sx;
    const float distance = view.w + 2 * behind;
    fish.setPosition(goesRight ? Vec2{-behind, view.h / 2 - 125 * view.sy}
                               : Vec2{view.w + behind, view.h / 2 + 125 * view.sy});
    // The time grows with the distance, so all big fish swim equally fast and keep their gaps.
    fish.SetAction(
        act::sequence({act::delay(4), act::moveBy(distance / (90 * view.sx), {goesRight ? distance : -distance, 0})}));
}

void placeInParade(Fish& fish, int index, const View& view) {
    constexpr int kRowFish = 200;
    index < kRowFish ? placeInRow(fish, index, view) : placeInLane(fish, index - kRowFish, view);
}

/// Two wheels that pass through one another.
void placeInWheels(Fish& fish, int index, const View& view) {
    constexpr float kRadii[] = {1, 0.8f, 0.6f, 0};
    // A height of 720 at a scale of 1 gives rings of 240, 192 and 144 around one fish in the
    // middle.
    const float radius = (view.h - 240 * view.sy) / 2;
    const float distance = view.w + 2 * radius;
    const bool goesLeft = index < kFishPerWheel;
    const auto [ring, angle] = placeInRings(index % kFishPerWheel, {50, 40, 30, 1});
    fish.setPosition(onCircle(radius * kRadii[ring], angle));
    // Each wheel has its own first fish, which moves its own group; the split agrees with groupOf.
    rideAcross(fish, index % kFishPerWheel == 0, {goesLeft ? view.w + radius : -radius, view.h / 2},
               goesLeft ? -distance : distance, distance / (45 * view.sx));
}

/// Eight queues that cross from the corners.
void placeInQueues(Fish& fish, int index, const View& view) {
    const float side = 304 * view.sy * 5 / 6;
    const float over = 304 * view.sy * 3 / 10;
    const Vec2 gates[] = {{-side, view.h},
                          {0, view.h + over},
                          {view.w, view.h + over},
                          {view.w + side, view.h},
                          {view.w + side, 0},
                          {view.w, -over},
                          {0, -over},
                          {-side, 0}};
    const int queue = index / 8;
    // Queues change places in pairs: 0 leaves by gate 5 and 5 by gate 0, 1 by gate 4 and 4 by gate
    // 1, and likewise 2 with 7 and 3 with 6.
    const Vec2 exit = gates[(queue + (queue % 2 ? 3 : 5)) % 8];
    fish.setPosition(gates[queue]);
    // The eight fish of a queue follow one another at 5.7 seconds, so the fourth waits 17.1.
    fish.SetAction(act::sequence({act::delay(5.7f * static_cast<float>(index % 8)),
                                  act::moveTo(MathAide::CalcDistance(gates[queue], exit) / (90 * view.sx), exit)}));
}

/// Two whirls, whose rings fly off one after another along their tangents.
void placeInWhirls(Fish& fish, int index, const View& view) {
    constexpr struct {
        float across; ///< of the centre, as a share of the width
        float inset;
        float degrees;
    } kRings[] = {{0.25, 0, 720},   {0.75, 0, 810},    {0.75, 34.5, 900}, {0.25, 36.5, 945}, {0.25, 92, 990},
                  {0.75, 93, 1020}, {0.75, 158, 1050}, {0.25, 160, 1080}, {0.25, 0, 1120},   {0.75, 0, 1150}};
    constexpr std::size_t kFirstHub = 8;
    constexpr float kDegreesPerSecond = 45;

    const auto [number, angle] = placeInRings(index, {40, 40, 40, 40, 24, 24, 13, 13, 1, 1});
    const auto& ring = kRings[number];
    const bool isHub = number >= kFirstHub;
    const CircleBy::Arc arc{{view.w * ring.across, view.h / 2},
                            isHub ? 0 : (view.h - 200 * view.sy) / 2 - view.sy * ring.inset,
                            angle,
                            toRadians(ring.degrees)};
    // One angular speed for all rings makes the larger sweep leave later: 720 degrees take 16
    // seconds and 1150 about 25.6.
    const float seconds = ring.degrees / kDegreesPerSecond;
    // Both the exit and the time to reach it are reckoned from where the circling ends, not from
    // where the fish starts.
    const Vec2 exit = GetEndPos(arc.pointAt(1), angle + arc.sweepAngle + kPi);
    fish.setPosition(arc.pointAt(0));
    fish.SetAction(act::sequence({isHub ? act::rotateBy(seconds, -ring.degrees) : CircleBy::create(seconds, arc),
                                  act::moveTo(MathAide::CalcDistance(arc.pointAt(1), exit) / (150 * view.sx), exit)}));
}

} // namespace

std::size_t groupOf(SceneKind kind, int index) {
    return kind == kTwoWheels && index >= kFishPerWheel ? 1 : 0;
}

void SetSceneFishAction(Fish& fish, SceneKind kind, int index) {
    // The scene kind is the index in this table, so the order matters; at() throws for a kind
    // outside it.
    constexpr std::array kPlacers{placeInRosette, placeInParade, placeInWheels, placeInQueues, placeInWhirls};
    kPlacers.at(kind)(fish, index, {});
}

Vec2 GetEndPos(Vec2 point, float heading) {
    const View view;
    const Vec2 direction = directionOf(wrapHeading(heading));
    // The signed way to the edge ahead on each axis, negative towards the left or the bottom.
    const Vec2 room{direction.x > 0 ? view.w - point.x : -point.x, direction.y > 0 ? view.h - point.y : -point.y};
    // Finds which edge is met first without dividing. From (100, 100) in a view of 1000 by 600
    // with direction (0.8, 0.6), 400 is not above 540, so the upper edge comes first and the end
    // is about (767, 600). The strict comparison also keeps direction.x from being 0 in the first
    // division.
    if (std::abs(direction.x * room.y) > std::abs(direction.y * room.x))
        return point + Vec2{room.x, direction.y * room.x / direction.x};
    return point + Vec2{direction.x * room.y / direction.y, room.y};
}

} // namespace NsQisk::Formations
