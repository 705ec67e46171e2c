// The cards of the red-nine game: two to a hand, ace to ten. Pairs rank above points, and red cards break ties.
#pragma once

#include "Betting/BettingRules.h"

class CRedNine100GameLogic {
public:
    using Card = betting::Card;
    using Cards = betting::Cards;

    static constexpr std::uint8_t kPoints = 1;
    static constexpr std::uint8_t kPair = 2;

    static constexpr auto m_cbCardListData = betting::makeDeck<10>();

    static std::uint8_t GetCardLogicValue(Card card) { return betting::valueOf(card); }
    static void SortCardList(std::span<Card> cards) { betting::sortCards(cards, GetCardLogicValue); }
    /// How many of the cards are red.
    static std::uint8_t GetCardArrColor(Cards cards);
    /// The last digit of the sum, but 10 for a 2 with an 8. A card on its own counts one more.
    static std::uint8_t GetCardListPip(Cards cards);

    // These answer 0 for other than two cards.
    static std::uint8_t GetCardType(Cards cards);
    /// 1 when `next` wins, else -1.
    static int CompareCard(Cards first, Cards next);

    static void RandCardList(std::span<Card> out) { betting::drawCards(m_cbCardListData, out); }

    static constexpr betting::Rules kRules = betting::twoCardRules(m_cbCardListData, CompareCard);
};
