// The card rules of three-card poker. A card is a byte: the colour in the high half, the value (1 is the ace) in the
// low half.
#pragma once

#include <array>
#include <cstdint>
#include <span>

class CZajinhuaGameLogic {
public:
    using Cards = std::span<const std::uint8_t>;

    /// From weak to strong, but for 2-3-5, which beats three of a kind and otherwise counts as single cards.
    enum HandType : std::uint8_t {
        HAND_SINGLE = 1,
        HAND_PAIR,
        HAND_STRAIGHT,
        HAND_FLUSH,
        HAND_STRAIGHT_FLUSH,
        HAND_THREE,
        HAND_235
    };
    enum Outcome : std::uint8_t { NextWins, FirstWins, Equal };

    static const std::array<std::uint8_t, 52> m_cbCardListData;

    /// From 2 to the ace's 14.
    static int GetCardLogicValue(std::uint8_t card);
    /// The highest value first; among equals the higher colour.
    static void SortCardList(std::span<std::uint8_t> cards);
    /// For three sorted cards.
    static HandType GetCardType(Cards sorted);
    /// Colours never decide.
    static Outcome CompareCard(Cards first, Cards next);
    /// Fills the buffer, as far as the deck goes, with different cards.
    static void RandCardList(std::span<std::uint8_t> buffer);
};
