// A node that can be pressed. It reports the touches inside its box once touch is switched on, and swallows them
// unless told otherwise. Pictures and texts are widgets, so that a layout can make any of them touchable.
#pragma once

#include "engine/Node.h"

namespace engine {

/// `Ended` is a release inside the widget; every other end of a touch is `Cancelled`.
enum class TouchEvent { Began, Moved, Ended, Cancelled };

class Widget : public Node {
public:
    static Widget* create() { return make<Widget>(); }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setSwallowTouches(bool swallow);
    /// A disabled widget lets touches pass, and shows its disabled picture if it has one.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    /// There is one handler: either of these replaces it.
    void onTouch(std::function<void(TouchEvent)> handler) { m_handler = std::move(handler); }
    void onClick(std::function<void()> handler);

    /// Where the finger was at the last event, in design coordinates.
    Vec2 getTouchLocation() const { return m_touchLocation; }

    NodeDescription describe() const override { return {.enabled = m_enabled}; }

protected:
    bool isPressed() const { return m_pressed; }
    virtual bool hitTest(Vec2 world) const { return containsWorldPoint(world); }
    /// The widget's own reaction, before its handler's.
    virtual void touched(TouchEvent) {}
    /// The pressed or the enabled state has changed.
    virtual void stateChanged() {}

private:
    bool takesTouchAt(Vec2 world) const;
    void report(TouchEvent event, Vec2 location, bool pressed);

    std::function<void(TouchEvent)> m_handler;
    TouchListener* m_listener = nullptr;
    Vec2 m_touchLocation;
    TouchMode m_mode = TouchMode::Swallow;
    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_pressed = false;
};

} // namespace engine
