// A base for work on a thread of its own, and the lock that goes with it. The fishing controller has the base but
// never starts it: the whole table runs on the main thread.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace NsQisk {

class Thread {
public:
    enum class State { Idle = 0, Running = 1, Finished = 3 };

    virtual ~Thread() = default;

    /// Only the first call does anything.
    void start() {
        if (State idle = State::Idle; m_state.compare_exchange_strong(idle, State::Running))
            m_thread = std::jthread(&Thread::threadRun, this);
    }
    virtual void stop() {}
    State state() const { return m_state; }

protected:
    virtual void run() {}

private:
    void threadRun() {
        run();
        m_state = State::Finished;
    }

    std::atomic<State> m_state = State::Idle;
    std::jthread m_thread;
};

using CLock = std::mutex;
using CSelfLock = std::lock_guard<CLock>;

} // namespace NsQisk
