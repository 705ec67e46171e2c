// Actions change a node over time. One action runs on one node at a time; the node that runs it keeps it alive.
// This header has the two bases, for actions of the application's own, and the makers of the stock ones.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <functional>
#include <vector>

namespace engine {

class Node;
struct SpriteFrame;

class Action : public Ref {
public:
    /// Starts from the beginning; a repeat calls this again for each round.
    virtual void startWithTarget(Node* target) { m_target = target; }
    /// Plays `seconds` of the action and answers how many of them were left over when it ended.
    virtual double step(double seconds) = 0;
    virtual bool isDone() const = 0;
    virtual void stop() { m_target = nullptr; }

    /// Null before the start and after a stop.
    Node* getTarget() const { return m_target; }

private:
    Node* m_target = nullptr;
};

/// An action of a fixed duration, which is told its progress from 0 to 1. A duration that is negative or not
/// finite counts as 0.
class ActionInterval : public Action {
public:
    explicit ActionInterval(float duration);

    void startWithTarget(Node* target) override;
    double step(double seconds) override;
    bool isDone() const override { return m_done; }

protected:
    virtual void update(float progress) = 0;

private:
    float m_duration;
    double m_elapsed = 0;
    bool m_done = false;
};

/// Plays another action faster or slower, by a factor that may change while it runs.
class Speed : public Action {
public:
    Speed(Action* inner, float factor) : m_inner(inner), m_factor(factor) {}

    void setSpeed(float factor) { m_factor = factor; }

    void startWithTarget(Node* target) override;
    double step(double seconds) override;
    bool isDone() const override { return m_inner->isDone(); }
    void stop() override;

private:
    RefPtr<Action> m_inner;
    float m_factor;
};

/// Times that differ by less than this are the same moment; it absorbs the rounding of durations to floats.
inline constexpr double kTimeTolerance = 1e-5;

namespace act {

Action* moveTo(float seconds, Vec2 position);
/// This and `bezierBy` add to whatever else moves the node meanwhile.
Action* moveBy(float seconds, Vec2 offset);
/// A cubic curve from the node's position, with the points given in its parent's coordinates.
Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// The same with the points given as offsets from the node's position.
Action* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// Turns from the node's rotation, less its whole turns, to `degrees`.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
/// Hides and shows the node `times` times; it ends as visible as it began.
Action* blink(float seconds, int times);
/// Shows the frames one after another on a sprite, which keeps the last.
Action* animate(std::vector<const SpriteFrame*> frames, float secondsPerFrame);

Action* delay(float seconds);
Action* call(std::function<void()> function);
Action* show();
Action* hide();
Action* removeSelf();

Action* sequence(std::vector<RefPtr<Action>> steps);
/// Plays all parts at once, in the given order within each frame, until the last has ended.
Action* spawn(std::vector<RefPtr<Action>> parts);
Action* repeat(Action* action, int times);
Action* repeatForever(Action* action);
Speed* speed(Action* action, float factor);

} // namespace act
} // namespace engine
