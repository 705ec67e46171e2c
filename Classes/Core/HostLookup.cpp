#include "Core/HostLookup.h"

#include "base/Log.h"
#include "engine/Scheduler.h"

#include <utility>

void HostLookup::start(const std::string& host, Found found) {
    cancel();
    m_found = std::make_shared<Found>(std::move(found));
    m_host = host;
    m_waited = 0;
    // A poll, not a node's timer: the bound runs while the screen that asked is covered, as the resolver does.
    engine::scheduler().addPoll(this, [this](float seconds) { wait(seconds); });
    auto arrive = [this, awaited = std::weak_ptr(m_found)](std::optional<std::uint32_t> ip) {
        // Only the lookup holds its answer, so while that is there, so is the lookup.
        if (const std::shared_ptr<Found> kept = awaited.lock(); kept && kept == m_found)
            deliver(ip);
    };
    // The resolver's thread holds the queue, not the scheduler, which may be gone when the resolver gives up.
    base::resolver::ask(host, [queue = engine::scheduler().mainThreadQueue(), arrive](std::optional<std::uint32_t> ip) {
        queue->runOnMainThread([arrive, ip] { arrive(ip); });
    });
}

void HostLookup::cancel() {
    if (std::exchange(m_found, nullptr))
        engine::scheduler().removePoll(this);
}

void HostLookup::deliver(std::optional<std::uint32_t> ip) {
    const std::shared_ptr<Found> found = std::exchange(m_found, nullptr);
    engine::scheduler().removePoll(this);
    (*found)(ip);
}

void HostLookup::wait(float seconds) {
    m_waited += seconds;
    if (m_waited < kMostSeconds)
        return;
    base::log("the resolver has not answered for {}", m_host);
    deliver(std::nullopt);
}
