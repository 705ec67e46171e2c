// Looks a host name up without holding up the frames: the system's resolver works on a thread of its own, which may
// take it seconds, and the address comes back in a later frame. The resolver gets `kMostSeconds`; a name that it has
// not resolved by then counts as one that does not resolve, since it hangs like that while the network is gone. The
// object that asks owns the lookup, so an answer that comes once that has gone, or once the lookup has been called off
// or started anew, is dropped.
#pragma once

#include "Core/GlobalUnit.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class HostLookup {
public:
    /// The first address of the host, in network byte order, or nothing.
    using Found = std::function<void(std::optional<std::uint32_t> ip)>;
    /// Starts resolving `host`, and calls `done` once, from any thread, with what `Found` takes.
    using Resolver = std::function<void(const std::string& host, Found done)>;

    /// As long as a hall server may stay silent.
    static constexpr float kMostSeconds = kHallReplySeconds;

    /// The resolver of the lookups that start from now on; an empty one is the system's. Answers the one it replaces.
    static Resolver useResolver(Resolver resolver);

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
