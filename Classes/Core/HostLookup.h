// Looks a host name up without holding up the frames: the program's resolver (`base::resolver`) answers from a thread
// of its own, which may take it seconds, and the address comes back in a later frame. The resolver gets `kMostSeconds`;
// a name that it has not resolved by then counts as one that does not resolve, since it hangs like that while the
// network is gone. The object that asks owns the lookup, so an answer that comes once that has gone, or once the lookup
// has been called off or started anew, is dropped.
#pragma once

#include "Core/GlobalUnit.h"
#include "base/Resolver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class HostLookup {
public:
    using Found = base::resolver::Found;

    /// As long as a hall server may stay silent.
    static constexpr float kMostSeconds = kHallReplySeconds;

    HostLookup() = default;
    ~HostLookup() { cancel(); }
    HostLookup(const HostLookup&) = delete;
    HostLookup& operator=(const HostLookup&) = delete;

    /// `found` runs on the main thread in a later frame, unless the lookup has been called off by then. Calls off the
    /// lookup under way.
    void start(const std::string& host, Found found);
    void cancel();
    bool isRunning() const { return m_found != nullptr; }

private:
    void deliver(std::optional<std::uint32_t> ip);
    void wait(float seconds);

    std::shared_ptr<Found> m_found;
    std::string m_host;
    float m_waited = 0;
};
