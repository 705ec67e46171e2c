// The two actions that only fish need.
#pragma once

#include "engine/Action.h"

namespace NsQisk {

/// Keeps a picture that is drawn pointing right turned the way its node moves. It never ends.
class ArctionFish : public engine::Action {
public:
    static ArctionFish* create() { return engine::make<ArctionFish>(); }

    void startWithTarget(engine::Node* target) override;
    double step(double seconds) override;
    bool isDone() const override { return false; }

private:
    engine::Vec2 m_lastPosition;
};

/// Moves a node along a circle. The angles are in radians, anticlockwise from the right.
class CircleBy : public engine::ActionInterval {
public:
    struct Arc {
        engine::Vec2 centre;
        float radius;
        float startAngle;
        float sweepAngle;

        engine::Vec2 pointAt(float progress) const;
    };

    CircleBy(float seconds, const Arc& arc) : ActionInterval(seconds), m_arc(arc) {}
    static CircleBy* create(float seconds, const Arc& arc) { return engine::make<CircleBy>(seconds, arc); }

private:
    void update(float progress) override;

    Arc m_arc;
};

} // namespace NsQisk
