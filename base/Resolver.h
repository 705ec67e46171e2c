// The program's one way to look a host name up. The system's resolver may take seconds, or hang for as long as the
// network is gone, so a question is asked and answered later, from any thread; whoever asks decides how long to wait.
// Tests put a resolver of their own in its place, as they set the clock.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace base::resolver {

/// The first IPv4 address of the host, in network byte order, or nothing.
using Found = std::function<void(std::optional<std::uint32_t> ip)>;
/// Starts resolving `host`, and calls `done` once, from any thread, with what `Found` takes. It may never call it.
using Resolver = std::function<void(const std::string& host, Found done)>;

/// Asks the system's resolver, and blocks until it answers.
std::optional<std::uint32_t> lookUp(const std::string& host);

/// Asks the resolver in use; any thread may ask.
void ask(const std::string& host, Found done);

/// The resolver of the questions asked from now on; an empty one is the system's, which answers from a thread of its
/// own. Answers the one that it replaces.
Resolver use(Resolver resolver);

} // namespace base::resolver
