/*
 * Replaces the process's resolver with one that files each question in a list behind a mutex. Both
 * ways of emptying the list take the questions out under the lock and call back after releasing
 * it, so a callback may ask again without a deadlock.
 */
#include "support/HangingResolver.h"

#include "net/InetAddress.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// An empty resolver stands for the system's, so putting one in and taking it out again hands the system's over.
base::resolver::Resolver systemResolver() {
    base::resolver::Resolver current = base::resolver::use({});
    return base::resolver::use(std::move(current));
}

} // namespace

HangingResolver::HangingResolver()
    : m_before(base::resolver::use([questions = m_questions](const std::string& host, base::resolver::Found done) {
          const std::lock_guard lock(questions->mutex);
          questions->held.push_back({host, std::move(done)});
      })) {}

HangingResolver::~HangingResolver() {
    // The old resolver returns first; otherwise a question could arrive after the list was
    // cleared.
    base::resolver::use(std::move(m_before));
    const std::lock_guard lock(m_questions->mutex);
    m_questions->held.clear();
}

std::vector<std::string> HangingResolver::held() const {
    const std::lock_guard lock(m_questions->mutex);
    std::vector<std::string> hosts;
    std::ranges::transform(m_questions->held, std::back_inserter(hosts), &Question::host);
    return hosts;
}

void HangingResolver::answer(bool resolves) {
    const std::optional<std::uint32_t> loopback = InetAddress("127.0.0.1", 0).getIpValue();
    std::unique_lock lock(m_questions->mutex);
    // A question asked during the callbacks below stays held for the next call.
    const std::vector<Question> questions = std::exchange(m_questions->held, {});
    lock.unlock();
    for (const Question& question : questions)
        question.done(resolves ? loopback : std::nullopt);
}

void HangingResolver::resolveOnThread() {
    const base::resolver::Resolver system = systemResolver();
    std::unique_lock lock(m_questions->mutex);
    std::vector<Question> questions = std::exchange(m_questions->held, {});
    lock.unlock();
    for (Question& question : questions)
        system(question.host,
               [done = std::move(question.done), answered = m_answeredOnThread](std::optional<std::uint32_t> ip) {
                   done(ip);
                   // Counted after the callback, so a test that sees the number knows the answer
                   // was handed over.
                   ++*answered;
               });
}
