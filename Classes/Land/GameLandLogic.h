// The rules of the landlord game, as pure functions of cards. A card has its colour in the high nibble and its face
// in the low one. Whatever types, compares or analyses cards wants them sorted by value.
#pragma once

#include "Land/CardList.h"

namespace NsLand {

inline constexpr std::uint8_t kSmallJoker = 0x4E;
inline constexpr std::uint8_t kBigJoker = 0x4F;
/// Logic values. No line goes above the ace.
inline constexpr int kValueAce = 14;
inline constexpr int kValueTwo = 15;

enum CardType : std::uint8_t {
    TYPE_INVALID,
    TYPE_SINGLE,
    TYPE_PAIR,
    TYPE_THREE,
    TYPE_SINGLE_LINE,
    TYPE_PAIR_LINE,
    TYPE_THREE_LINE,
    TYPE_THREE_TAKE_ONE,
    TYPE_THREE_TAKE_PAIR,
    TYPE_FOUR_TAKE_TWO,
    TYPE_FOUR_TAKE_TWO_PAIRS,
    TYPE_BOMB,
    TYPE_ROCKET,
};

enum SortMode : std::uint8_t { SORT_BY_VALUE = 1, SORT_BY_COUNT, SORT_NONE };

/// A list of cards as its blocks of one to four equal cards.
struct tagAnalyseResult {
    /// All blocks of `size` cards, one after another in the list's order.
    Cards row(std::size_t size) const { return cbBlockCard[size - 1]; }
    std::size_t cbBlockCount(std::size_t size) const { return row(size).size() / size; }
    /// Of a sorted list, the lowest block of that size for `rank` 0, and so on upward.
    Cards lowBlock(std::size_t size, std::size_t rank) const { return row(size).last((rank + 1) * size).first(size); }

    std::array<CardList, 4> cbBlockCard;
};

class CGameLogic {
public:
    static const std::array<std::uint8_t, 54> m_cbCardData;

    static bool IsValidCard(std::uint8_t card);
    /// 1 (ace) to 13, and 14 and 15 for the jokers.
    static int GetCardValue(std::uint8_t card) { return card & 0x0F; }
    /// The rank: 3 to 13, then the ace, the 2 and the two jokers.
    static int GetCardLogicValue(std::uint8_t card);
    /// `valueIndex` 0 is the ace.
    static std::uint8_t MakeCardData(int valueIndex, int colourIndex);

    static tagAnalyseResult AnalysebCardData(Cards cards);
    /// `TYPE_INVALID` also for what no deck holds: a byte that is no card, or five of a value.
    static CardType GetCardType(Cards cards);
    /// True when `next` beats `first`.
    static bool CompareCard(Cards first, Cards next);
    /// True when `cards`, in any order, may be played on `turn`, which is empty for a lead.
    static bool CanPlay(Cards turn, Cards cards);

    /// Highest first; by count, the largest blocks first.
    static void SortCardList(CardList& cards, SortMode mode);
    static CardList SortedByValue(Cards cards);
    /// Puts the threes or the four of a combination before the cards that they take along.
    static void SortOutCardList(CardList& cards);

    /// False, with the hand unchanged, unless it holds them all.
    static bool RemoveCardList(Cards remove, CardList& hand);
    static bool RemoveCard(Cards remove, CardList& hand) { return RemoveCardList(remove, hand); }
    /// Fills the buffer with as many cards from the top of the deck, shuffled.
    static void RandCardList(std::span<std::uint8_t> buffer);
};

} // namespace NsLand
