#include "support/HangingResolver.h"

#include "net/InetAddress.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// An empty resolver stands for the system's, so putting one in and taking it out again hands the system's over.
HostLookup::Resolver systemResolver() {
    HostLookup::Resolver current = HostLookup::useResolver({});
    return HostLookup::useResolver(std::move(current));
}

} // namespace

HangingResolver::HangingResolver()
    : m_before(HostLookup::useResolver([this](const std::string& host, HostLookup::Found done) {
          m_held.push_back({host, std::move(done)});
      })) {}

HangingResolver::~HangingResolver() {
    HostLookup::useResolver(std::move(m_before));
}

std::vector<std::string> HangingResolver::held() const {
    std::vector<std::string> hosts;
    std::ranges::transform(m_held, std::back_inserter(hosts), &Question::host);
    return hosts;
}

void HangingResolver::answer(bool resolves) {
    const std::optional<std::uint32_t> loopback = InetAddress("127.0.0.1", 0).getIpValue();
    for (const Question& question : std::exchange(m_held, {}))
        question.done(resolves ? loopback : std::nullopt);
}

void HangingResolver::resolveOnThread() {
    const HostLookup::Resolver system = systemResolver();
    for (Question& question : std::exchange(m_held, {}))
        system(question.host,
               [done = std::move(question.done), answered = m_answeredOnThread](std::optional<std::uint32_t> ip) {
                   done(ip);
                   ++*answered;
               });
}
