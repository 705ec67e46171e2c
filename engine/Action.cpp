// The action bases and the actions that are made of other actions.
#include "engine/Action.h"

#include <algorithm>

namespace engine {
namespace {

class Group : public Action {
public:
    explicit Group(std::vector<RefPtr<Action>> parts) : m_parts(std::move(parts)) {}

    // Reaches all the parts, also those that have ended or not yet begun.
    void stop() override {
        Action::stop();
        for (Action* part : m_parts)
            part->stop();
    }

protected:
    std::vector<RefPtr<Action>> m_parts;
};

class Sequence : public Group {
public:
    using Group::Group;

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        begin(0);
    }

    // Time that one part leaves over goes to the next within the same call. With parts of 0.3 and
    // 0.5 seconds, `step(0.4)` ends the first, starts the second and plays 0.1 of it.
    double step(double seconds) override {
        // A step may stop the whole action from its callback.
        while (getTarget() && !isDone()) {
            seconds = m_parts[m_current]->step(seconds);
            if (!getTarget() || !m_parts[m_current]->isDone())
                return 0;
            begin(m_current + 1);
        }
        return seconds;
    }

    bool isDone() const override { return m_current == m_parts.size(); }

private:
    // An index equal to the number of parts marks the end and starts nothing, so an empty sequence
    // is done as soon as it starts.
    void begin(std::size_t index) {
        m_current = index;
        if (!isDone())
            m_parts[index]->startWithTarget(getTarget());
    }

    std::size_t m_current = 0;
};

class Spawn : public Group {
public:
    using Group::Group;

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        for (Action* part : m_parts)
            part->startWithTarget(target);
    }

    // Each unfinished part gets the full time, and the smallest remainder counts, as the group
    // ends with its slowest part. Parts of 0.3 and 0.5 seconds given 0.6 leave 0.3 and 0.1, so the
    // answer is 0.1. Parts that ended in earlier frames have no say.
    double step(double seconds) override {
        double leftOver = seconds;
        for (Action* part : m_parts)
            if (getTarget() && !part->isDone())
                leftOver = std::min(leftOver, part->step(seconds));
        return leftOver;
    }

    bool isDone() const override {
        return std::ranges::all_of(m_parts, [](const Action* part) { return part->isDone(); });
    }
};

class Repeat : public Group {
public:
    // Works as a count that is never lowered, so it never reaches the 0 that `isDone` looks for.
    static constexpr int kForever = -1;

    Repeat(Action* action, int times) : Group({action}), m_times(times) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        m_roundsLeft = m_times;
        m_parts[0]->startWithTarget(target);
    }

    double step(double seconds) override {
        Action& action = *m_parts[0].get();
        while (!isDone()) {
            const double leftOver = action.step(seconds);
            if (!getTarget() || !action.isDone())
                return 0;
            // After the last round the action is not started again, so the node keeps the state in
            // which that round left it.
            if (m_times != kForever && --m_roundsLeft == 0)
                return leftOver;
            action.startWithTarget(getTarget());
            // Rounds that take no time get one frame each; they would never use the frame up.
            if (leftOver >= seconds)
                return 0;
            // The next round plays what this one left: an action of 0.3 seconds given 0.7 ends
            // twice and is about 0.1 into its third round.
            seconds = leftOver;
        }
        return seconds;
    }

    bool isDone() const override { return m_roundsLeft == 0; }

private:
    int m_times;
    int m_roundsLeft = 0;
};

} // namespace

ActionInterval::ActionInterval(float duration) : m_duration(std::isfinite(duration) && duration > 0 ? duration : 0) {}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_done = false;
}

// Ending within the tolerance spares a further frame for a rounding error: 0.499995 of 0.5 seconds
// counts as done, reports progress 1 and leaves 0. A duration of 0 is done at its first step, so
// the division by it is not reached.
double ActionInterval::step(double seconds) {
    m_elapsed += seconds;
    const double leftOver = m_elapsed - m_duration;
    m_done = leftOver > -kTimeTolerance;
    update(m_done ? 1.f : static_cast<float>(m_elapsed / m_duration));
    return std::max(0.0, leftOver);
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

double Speed::step(double seconds) {
    // Time is scaled on the way in and back on the way out. At factor 2, 0.5 seconds play 1.0 of
    // the inner action; if that had 0.6 to go, the 0.4 left over is answered as 0.2. A factor of 0
    // or less holds the action still.
    return m_factor > 0 ? m_inner->step(seconds * m_factor) / m_factor : 0;
}

void Speed::stop() {
    Action::stop();
    m_inner->stop();
}

namespace act {

Action* sequence(std::vector<RefPtr<Action>> steps) {
    return make<Sequence>(std::move(steps));
}

Action* spawn(std::vector<RefPtr<Action>> parts) {
    return make<Spawn>(std::move(parts));
}

Action* repeat(Action* action, int times) {
    // Raising negative counts to 0 also keeps a -1 from being taken for `kForever`.
    return make<Repeat>(action, std::max(times, 0));
}

Action* repeatForever(Action* action) {
    return make<Repeat>(action, Repeat::kForever);
}

Speed* speed(Action* action, float factor) {
    return make<Speed>(action, factor);
}

} // namespace act
} // namespace engine
