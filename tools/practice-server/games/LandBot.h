// How the bots play the landlord game. They choose among the hints, and look at no cards but their own.
#pragma once

#include "practice-server/games/LandRound.h"

namespace practice {

// Both are for the round's current chair.
std::uint8_t chooseCall(const LandRound& round);
/// No cards are a pass.
NsLand::CardList choosePlay(const LandRound& round);

} // namespace practice
