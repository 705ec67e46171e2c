/*
 * Turns the touches of one listener into the widget's events and its pressed state. An accepted
 * touch goes through report, which stores the location, signals a changed state, lets the subclass
 * react and then calls the handler. The listener is made when touch is first switched on and is
 * kept after that, so switching touch off only clears a flag that is checked when a touch begins
 * and ends.
 */
#include "engine/Widget.h"

namespace engine {

void Widget::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    if (!enabled || m_listener)
        return;
    m_listener = addTouchListener({
        .mode = m_mode,
        .began =
            [this](const Touch& touch) {
                if (!takesTouchAt(touch.location))
                    return false;
                report(TouchEvent::Began, touch.location, true);
                return true;
            },
        .moved = [this](const Touch& touch) { report(TouchEvent::Moved, touch.location, hitTest(touch.location)); },
        .ended =
            [this](const Touch& touch) {
                // A widget that was hidden or disabled under the finger does not act.
                report(takesTouchAt(touch.location) ? TouchEvent::Ended : TouchEvent::Cancelled, touch.location, false);
            },
        .cancelled = [this](const Touch& touch) { report(TouchEvent::Cancelled, touch.location, false); },
    });
}

void Widget::setSwallowTouches(bool swallow) {
    m_mode = swallow ? TouchMode::Swallow : TouchMode::Share;
    // Before there is a listener the mode waits in m_mode, where setTouchEnabled picks it up.
    if (m_listener)
        m_listener->mode = m_mode;
}

void Widget::setEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) != enabled)
        stateChanged();
}

void Widget::onClick(std::function<void()> handler) {
    onTouch([handler = std::move(handler)](TouchEvent event) {
        if (event == TouchEvent::Ended)
            handler();
    });
}

bool Widget::takesTouchAt(Vec2 world) const {
    return m_touchEnabled && m_enabled && isShown() && hitTest(world);
}

void Widget::report(TouchEvent event, Vec2 location, bool pressed) {
    m_touchLocation = location;
    // Moves within the box leave the state alone; sliding off it and back on signals twice.
    if (std::exchange(m_pressed, pressed) != pressed)
        stateChanged();
    touched(event);
    if (const auto handler = m_handler) // a copy, since it may replace itself
        handler(event);
}

} // namespace engine
