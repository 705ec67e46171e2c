#include "base/Resolver.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

namespace base::resolver {
namespace {

// The thread is left to itself: the system's resolver cannot be called off, and nothing waits for it.
void askTheSystem(const std::string& host, Found done) {
    std::thread([host, done = std::move(done)] { done(lookUp(host)); }).detach();
}

// Tests replace the resolver while statics are made, so it is made on first use.
struct Current {
    std::mutex mutex;
    Resolver resolver = askTheSystem;
};

Current& current() {
    static Current held;
    return held;
}

} // namespace

std::optional<std::uint32_t> lookUp(const std::string& host) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0)
        return std::nullopt;
    sockaddr_in first{};
    std::memcpy(&first, found->ai_addr, sizeof first);
    freeaddrinfo(found);
    return first.sin_addr.s_addr;
}

void ask(const std::string& host, Found done) {
    std::unique_lock lock(current().mutex);
    const Resolver resolver = current().resolver;
    lock.unlock();
    resolver(host, std::move(done));
}

Resolver use(Resolver resolver) {
    const std::lock_guard lock(current().mutex);
    return std::exchange(current().resolver, resolver ? std::move(resolver) : askTheSystem);
}

} // namespace base::resolver
