// A resolver that holds every question until the test answers it, as the system's does while the network is gone.
// While one lives, the application's lookups, network checks and web requests go to it; its end brings back the
// resolver before it, and drops the questions that were never answered. Web requests ask from their own threads. It can
// also hand the questions to the system's resolver, which answers on a thread of its own, as it does outside the tests.
#pragma once

#include "base/Resolver.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class HangingResolver {
public:
    HangingResolver();
    ~HangingResolver();
    HangingResolver(const HangingResolver&) = delete;
    HangingResolver& operator=(const HangingResolver&) = delete;

    /// The host names asked for and not answered yet, oldest first.
    std::vector<std::string> held() const;
    /// Answers every question held, oldest first: a name that resolves is at 127.0.0.1, where the test's servers are.
    void answer(bool resolves);
    /// Hands every question held to the system's resolver, which looks the name up on a thread and hands the answer to
    /// the main thread from there, and does not wait for it.
    void resolveOnThread();
    /// How many of the questions handed to the system's resolver its threads have answered.
    int answeredOnThread() const { return *m_answeredOnThread; }

private:
    struct Question {
        std::string host;
        base::resolver::Found done;
    };
    // A thread may still ask once this has gone, so the questions outlive it.
    struct Questions {
        std::mutex mutex;
        std::vector<Question> held;
    };

    std::shared_ptr<Questions> m_questions = std::make_shared<Questions>();
    base::resolver::Resolver m_before;
    /// Shared with the threads, which may outlive the resolver.
    std::shared_ptr<std::atomic<int>> m_answeredOnThread = std::make_shared<std::atomic<int>>(0);
};
