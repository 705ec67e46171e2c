/*
 * Keeps waiting actions in a multimap sorted by due time; the clock steps to each due time before
 * its action runs.
 */
#include "practice-server/rooms/Timers.h"

namespace practice {

Timers::Id Timers::after(double seconds, std::function<void()> action) {
    m_waiting.emplace(m_now + seconds, Timer{++m_lastId, std::move(action)});
    return m_lastId;
}

void Timers::cancel(Id id) {
    std::erase_if(m_waiting, [id](const auto& entry) { return entry.second.id == id; });
}

double Timers::secondsLeft(Id id) const {
    for (const auto& [due, timer] : m_waiting)
        if (timer.id == id)
            return due - m_now;
    return 0;
}

void Timers::advance(double seconds) {
    const double end = m_now + seconds;
    // The front is read afresh each round, so a timer made by an action still runs here if due by
    // `end`.
    while (!m_waiting.empty() && m_waiting.begin()->first <= end)
        runNext();
    m_now = end;
}

bool Timers::runNext() {
    if (m_waiting.empty())
        return false;
    // Taken out before it runs, so the action can add or cancel timers freely.
    const auto next = m_waiting.extract(m_waiting.begin());
    m_now = next.key();
    next.mapped().action();
    return true;
}

} // namespace practice
