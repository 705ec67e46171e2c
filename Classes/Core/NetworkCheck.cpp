#include "Core/NetworkCheck.h"

#include "Core/GlobalConfig.h"
#include "engine/Scheduler.h"
#include "net/InetAddress.h"

#include <thread>
#include <utility>

namespace {

void resolveOnThread(const std::string& host, std::function<void(bool)> done) {
    std::thread([host, done = std::move(done)] { done(InetAddress::resolve(host).has_value()); }).detach();
}

NetworkCheck::Resolver& resolver() {
    static NetworkCheck::Resolver current = resolveOnThread;
    return current;
}

} // namespace

NetworkCheck::Resolver NetworkCheck::useResolver(Resolver replacement) {
    return std::exchange(resolver(), replacement ? std::move(replacement) : resolveOnThread);
}

void NetworkCheck::start(Answer answer) {
    m_answer = std::make_shared<Answer>(std::move(answer));
    auto deliver = [this, awaited = std::weak_ptr(m_answer)](bool resolved) {
        // Only the check holds its answer, so while that is there, so is the check.
        const std::shared_ptr<Answer> kept = awaited.lock();
        if (!kept)
            return;
        m_answer.reset();
        (*kept)(resolved);
    };
    // The resolver's thread holds the queue, not the scheduler, which may be gone when the resolver gives up.
    resolver()(option("ProbeHost"), [queue = engine::scheduler().mainThreadQueue(), deliver](bool resolved) {
        queue->runOnMainThread([deliver, resolved] { deliver(resolved); });
    });
}
