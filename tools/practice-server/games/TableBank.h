// The coin bank as a betting table offers it.
#pragma once

#include "practice-server/Network.h"

namespace practice {

/// `locked` of the player's coins are at stake, and cannot be deposited. False for a message that is not the bank's.
bool answerTableBank(const Request& request, Account& player, std::int64_t locked);

} // namespace practice
