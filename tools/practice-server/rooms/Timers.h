// A table's clock, and the things that wait for it. It moves only when told.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace practice {

class Timers {
public:
    /// 0 is no timer.
    using Id = std::uint64_t;

    /// Runs `action` once. Timers that are due together run in the order of their making.
    Id after(double seconds, std::function<void()> action);
    /// A timer that has run or was cancelled is passed over.
    void cancel(Id id);
    void cancelAll() { m_waiting.clear(); }

    /// In seconds since the table was opened.
    double now() const { return m_now; }
    /// 0 for a timer that does not wait.
    double secondsLeft(Id id) const;

    void advance(double seconds);
    /// Jumps to the next timer and runs it. False when none waits.
    bool runNext();

private:
    struct Timer {
        Id id;
        std::function<void()> action;
    };

    std::multimap<double, Timer> m_waiting;
    double m_now = 0;
    Id m_lastId = 0;
};

} // namespace practice
