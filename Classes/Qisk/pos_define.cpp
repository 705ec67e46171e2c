/*
 * Maps chairs to their seats in layout space, scaled to the screen, and judges points from there.
 */
#include "Qisk/pos_define.h"

#include "Qisk/MathAide.h"
#include "Qisk/QiskGame.h"

using namespace engine;

namespace NsQisk {

Vec2 GetConstPoint(Chair chair, int mode) {
    constexpr Vec2 kSeats[GAME_PLAYER] = {{199, 47}, {638, 47}, {1075, 47}, {1061, 721}, {637, 721}, {206, 721}};
    // Seats 0 to 2 are at the bottom from left to right, 3 to 5 at the top from right to left.
    return base::verify(mode == 1, "GetConstPoint") && isChair(chair) ? QiskGame::toView(kSeats[chair]) : Vec2{};
}

float headingTo(Chair chair, Vec2 point) {
    return MathAide::CalcAngle(point, GetConstPoint(chair));
}

bool CanFire(Chair chair, Vec2 point) {
    const float seatY = GetConstPoint(chair).y;
    // A point level with the seat counts as in front.
    return isTopChair(chair) ? point.y <= seatY : point.y >= seatY;
}

} // namespace NsQisk
