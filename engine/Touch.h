// What a node needs in order to listen to the finger.
#pragma once

#include "engine/Geometry.h"

#include <functional>

namespace engine {

/// All points are in design coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

enum class TouchMode {
    Share,   ///< listeners further down are asked too
    Swallow, ///< taking the touch ends the search
    Scroll,  ///< swallows, and is asked even when one of its node's descendants has swallowed the touch
};

/// A listener is asked only while its node is on the screen. It hears the rest of a touch when `began` takes it
/// by answering true; without a `began` it takes every touch.
struct TouchListener {
    TouchMode mode = TouchMode::Share;
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
};

enum class KeyCode { Back = 6 };

} // namespace engine
