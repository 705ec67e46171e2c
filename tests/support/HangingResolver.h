// A resolver that holds every question until the test answers it, as the system's does while the network is gone.
// While one lives, the application's lookups and network checks go to it; its end brings back the resolver before it,
// and drops the questions that were never answered.
#pragma once

#include "Core/HostLookup.h"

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

private:
    struct Question {
        std::string host;
        HostLookup::Found done;
    };

    std::vector<Question> m_held;
    HostLookup::Resolver m_before;
};
