// The search for plays that a hand can make. A hand may be in any order. A reference card stands for the value that
// a result must exceed; 0 is none.
#pragma once

#include "Land/GameLandLogic.h"

namespace NsLand {

/// No search of a hand of twenty cards finds more.
using tagSearchCardResult = FixedList<CardList, 20>;

struct tagDistributing {
    static constexpr std::size_t kAllColours = 5;

    std::uint8_t cbCardCount = 0;
    /// By face (0 is the ace, 13 and 14 are the jokers), then by colour.
    std::array<std::array<std::uint8_t, kAllColours + 1>, 15> cbDistributing{};
};

/// Bytes that are no cards are not counted.
tagDistributing AnalysebDistributing(Cards cards);

/// For a lead (an empty turn), one play of each kind. Otherwise the plays of the turn's kind that beat it, cheapest
/// first, then the bombs and the rocket. Every result may be played.
tagSearchCardResult SearchOutCard(Cards hand, Cards turn);

/// Groups of `same` equal cards: the exact ones from the lowest up, then those split from larger blocks.
tagSearchCardResult SearchSameCard(Cards hand, std::uint8_t reference, std::size_t same);
/// Threes with one, or fours with two, singles (`take` 1) or pairs (`take` 2).
tagSearchCardResult SearchTakeCardType(Cards hand, std::uint8_t reference, std::size_t same, std::size_t take);
/// Lines of `line` blocks of `block` cards, each from its low end up. With `line` 0, each run in its full length.
tagSearchCardResult SearchLineCardType(Cards hand, std::uint8_t reference, std::size_t block, std::size_t line);
/// Each run of threes as a plane with pairs, then each as a plane with singles.
tagSearchCardResult SearchThreeTwoLine(Cards hand);

} // namespace NsLand
