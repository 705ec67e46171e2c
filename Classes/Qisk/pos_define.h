// The six seats: three along the bottom edge, and three along the top edge that are turned half a turn.
#pragma once

#include "Qisk/QiskRules.h"
#include "engine/Node.h"

namespace NsQisk {

/// The seat's point on the screen; (0, 0) for a chair that is not at the table. 1 is the only mode.
engine::Vec2 GetConstPoint(Chair chair, int mode = 1);

constexpr float seatRotation(Chair chair) {
    return isTopChair(chair) ? 180 : 0;
}

/// The heading from the seat to a point.
float headingTo(Chair chair, engine::Vec2 point);
/// Whether the point lies in front of the seat.
bool CanFire(Chair chair, engine::Vec2 point);

/// Adds a widget for each chair, made by `makeWidget(chair)`, at the seat and turned with it.
template <class Widget>
std::array<Widget*, GAME_PLAYER> addAtSeats(engine::Node* parent, auto makeWidget) {
    std::array<Widget*, GAME_PLAYER> widgets{};
    for (Chair chair = 0; chair < GAME_PLAYER; ++chair) {
        widgets[chair] = parent->add(makeWidget(chair), GetConstPoint(chair));
        widgets[chair]->setRotation(seatRotation(chair));
    }
    return widgets;
}

} // namespace NsQisk
