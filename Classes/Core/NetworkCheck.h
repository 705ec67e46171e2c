// Tells a dead network from a dead server without holding up the frames: the probe host is resolved away from the
// main thread, which may take the resolver seconds, and the answer comes back in a later frame. The screen that asks
// owns the check, so an answer that comes once the screen has gone, or once the check has been called off or started
// anew, is dropped.
#pragma once

#include <functional>
#include <memory>
#include <string>

class NetworkCheck {
public:
    /// Whether the network is up: the probe host resolved.
    using Answer = std::function<void(bool networkUp)>;
    /// Starts resolving `host`, and calls `done` once, from any thread, with whether it resolved. The system's resolver
    /// works on a thread of its own.
    using Resolver = std::function<void(const std::string& host, std::function<void(bool resolved)> done)>;

    /// The resolver of the checks that start from now on; an empty one is the system's. Answers the one it replaces.
    static Resolver useResolver(Resolver resolver);

    NetworkCheck() = default;
    NetworkCheck(const NetworkCheck&) = delete;
    NetworkCheck& operator=(const NetworkCheck&) = delete;

    /// `answer` runs on the main thread in a later frame, unless the check has been called off by then.
    void start(Answer answer);
    void cancel() { m_answer.reset(); }
    bool isRunning() const { return m_answer != nullptr; }

private:
    std::shared_ptr<Answer> m_answer;
};
