#include "support/HangingResolver.h"

#include <algorithm>
#include <iterator>
#include <utility>

HangingResolver::HangingResolver()
    : m_before(NetworkCheck::useResolver([this](const std::string& host, std::function<void(bool)> done) {
          m_held.push_back({host, std::move(done)});
      })) {}

HangingResolver::~HangingResolver() {
    NetworkCheck::useResolver(std::move(m_before));
}

std::vector<std::string> HangingResolver::held() const {
    std::vector<std::string> hosts;
    std::ranges::transform(m_held, std::back_inserter(hosts), &Question::host);
    return hosts;
}

void HangingResolver::answer(bool resolves) {
    for (const Question& question : std::exchange(m_held, {}))
        question.done(resolves);
}
