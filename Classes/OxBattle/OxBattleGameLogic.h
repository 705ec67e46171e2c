// The cards of the many-player ox game: five to a hand, from a deck whose two jokers are wild.
#pragma once

#include "Betting/BettingRules.h"

class COxBattleGameLogic {
public:
    using Card = betting::Card;
    using Cards = betting::Cards;
    using Hand = std::array<Card, 5>;

    enum class SortBy { FaceValue = 1, LogicValue = 2, NewValue = 3 };

    // The types, by rising strength. Ox 1 to ox 9 are their points plus `kPointsBase`.
    static constexpr std::uint8_t kNoOx = 1;
    static constexpr std::uint8_t kPointsBase = 2;
    static constexpr std::uint8_t kSmallJokerOx = 12;
    static constexpr std::uint8_t kBigJokerOx = 13;
    static constexpr std::uint8_t kOxOx = 15;

    static constexpr auto m_cbCardListData = betting::makeDeck<13, betting::kSmallJoker, betting::kBigJoker>();
    /// Each area backs one of the four hands against the banker's.
    static constexpr std::array<betting::HandSet, 4> kAreas = {0b0001, 0b0010, 0b0100, 0b1000};

    /// What a card counts: at most 10, and 11 for a joker.
    static std::uint8_t GetCardLogicValue(Card card);
    /// What a card ranks: its value, with the jokers above the kings.
    static std::uint8_t GetCardNewValue(Card card);
    static Card GetBestCard(Cards cards);
    static std::uint8_t GetCardListPip(Cards cards);
    /// The type of an ox with these points.
    static std::uint8_t RetType(int points);
    /// An ox's points from 1 to 10, which are also what it pays.
    static std::uint8_t pointsOf(std::uint8_t type);
    static void SortCardList(std::span<Card> cards, SortBy key);

    /// 0 for other than five cards. `arranged` gets the three cards of the ox and then the two that give the points.
    static std::uint8_t GetCardType(Cards cards, Hand* arranged = nullptr);
    /// 1 when `next` wins, -1 when `first` does, 0 for other than five cards each. `multiple` gets what the winner's
    /// type pays, unless neither has an ox.
    static int CompareCard(Cards first, Cards next, std::uint8_t& multiple);
    /// What the winner's type pays, won or lost.
    static int payout(Cards banker, Cards hand);

    static void RandCardList(std::span<Card> out) { betting::drawCards(m_cbCardListData, out); }
    static void RandCardListEx(std::span<Card> cards) { betting::drawCards(cards, cards); }

    static constexpr betting::Rules kRules = {.deck = m_cbCardListData,
                                              .hands = 5,
                                              .cardsPerHand = std::tuple_size_v<Hand>,
                                              .areas = kAreas,
                                              .liability = 10,
                                              .limitIsPerArea = false,
                                              .payout = payout};
};
