// Tells a dead network from a dead server once a connection has been refused, without holding up the frames: the
// probe host is looked up away from the main thread, and the answer comes back in a later frame. A check that the
// resolver leaves unanswered for `HostLookup::kMostSeconds` answers that the network is down, so no wait behind it
// lasts for good. The screen that asks owns the check, so an answer that comes once the screen has gone, or once the
// check has been called off or started anew, is dropped. Every connection that waits for the hall or a table checks
// its refusals here, and tells the player by the same rule.
#pragma once

#include "Core/HostLookup.h"

#include <string_view>

class NetDelegate;

class NetworkCheck {
public:
    /// Whether the network is up: the probe host resolved in time.
    using Answer = std::function<void(bool networkUp)>;

    /// The text, by its key, that tells the player whom to blame for a refusal when no other address is left to try.
    static std::string_view refusalTextKey(bool networkUp);

    NetworkCheck() = default;
    NetworkCheck(const NetworkCheck&) = delete;
    NetworkCheck& operator=(const NetworkCheck&) = delete;

    /// `answer` runs on the main thread in a later frame, unless the check has been called off by then.
    void start(Answer answer);
    /// For a connection with one address, which has been refused: once the network is checked, closes the connection
    /// and tells the player whom to blame.
    void blameRefusal(NetDelegate& connection);
    void cancel() { m_probe.cancel(); }
    bool isRunning() const { return m_probe.isRunning(); }

private:
    HostLookup m_probe;
};
