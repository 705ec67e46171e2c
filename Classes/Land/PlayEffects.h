// The voices, sounds and seat animations that go with the moves of the landlord game. A chair on which no user is
// known gets none.
#pragma once

#include "Land/CardList.h"

#include <string_view>

class SeatedTable;

namespace NsLand {

/// Says a line, named by its file, in the voice of the chair's user.
void playVoice(const SeatedTable& table, std::uint16_t chair, std::string_view file);
/// The cards are sorted by value. A lead is called by its name, and most answers only with a taunt.
void PlayOutCardSound(const SeatedTable& table, std::uint16_t chair, Cards cards, bool leads);

} // namespace NsLand
