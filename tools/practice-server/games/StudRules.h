// The ranking of stud hands, which only the server knows. The game is played with the 28 cards from eight to ace.
#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <vector>

namespace practice {

enum class StudType { Single, Pair, TwoPairs, Three, Straight, Flush, FullHouse, Four, StraightFlush };

/// The greater wins. Two hands from one deck are never equal.
struct StudRank {
    StudType type;
    std::vector<int> values; ///< the larger groups first, and among equal groups the higher
    int colour;              ///< of the card that counts first

    auto operator<=>(const StudRank&) const = default;
};

std::vector<std::uint8_t> studDeck();
/// For one to five cards; straights and flushes take five.
StudRank rankStudHand(std::span<const std::uint8_t> cards);

} // namespace practice
