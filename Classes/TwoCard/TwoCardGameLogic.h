// The cards of the tile game: two to a hand, from 32 cards that stand for the tiles. Pairs and a few named
// combinations rank above plain points.
#pragma once

#include "Betting/BettingRules.h"

class CTwoCardGameLogic {
public:
    using Card = betting::Card;
    using Cards = betting::Cards;

    enum class SortBy { FaceValue = 1, TileRank = 2 };

    /// The lowest type; the named hands are 2 to 12.
    static constexpr std::uint8_t kPoints = 1;

    static constexpr std::array<Card, 32> m_cbCardListData = {
        0x0C, 0x2C, 0x0B, 0x2B, 0x0A, 0x1A, 0x2A, 0x3A, 0x09, 0x29, 0x07, 0x17, 0x27, 0x37, 0x08, 0x18,
        0x28, 0x38, 0x06, 0x16, 0x26, 0x36, 0x05, 0x25, 0x04, 0x14, 0x24, 0x34, 0x02, 0x22, 0x31, 0x33};

    /// The tile's rank from 1 to 8, and 0 for a card that is no tile.
    static std::uint8_t GetCardLogicValue(Card card);
    static std::uint8_t GetCardListPip(Cards cards);
    static void SortCardList(std::span<Card> cards, SortBy key);

    // These answer 0 for other than two cards.
    static std::uint8_t GetCardType(Cards cards);
    /// The number of a named hand's picture.
    static std::uint8_t GetCardImageIndex(Cards cards);
    /// 1 when `next` wins, -1 when `first` does, 0 for a tie.
    static int CompareCard(Cards first, Cards next);
    /// Even money; the banker wins a tie.
    static int payout(Cards banker, Cards hand);

    static void RandCardList(std::span<Card> out) { betting::drawCards(m_cbCardListData, out); }

    static constexpr betting::Rules kRules = betting::twoCardRules(m_cbCardListData, payout);
};
