/*
 * Ranks three-card hands and draws random cards from a full deck. A comparison sorts a copy of
 * each hand, finds its type and reduces it to a type and three deciding values, which are then
 * compared in that order. The functions keep no state between calls, and the deck table is
 * constant.
 */
#include "Zajinhua/ZajinhuaLogic.h"

#include "base/Log.h"
#include "base/Random.h"

#include <algorithm>
#include <vector>

namespace {

using Logic = CZajinhuaGameLogic;
using Values = std::array<int, 3>;

constexpr int kAce = 14;
constexpr Values kLowStraight = {kAce, 3, 2};

// Missing cards leave zeros at the end, and cards beyond the third are ignored.
Values valuesOf(Logic::Cards sorted) {
    Values values{};
    std::ranges::transform(sorted.first(std::min(sorted.size(), values.size())), values.begin(),
                           Logic::GetCardLogicValue);
    return values;
}

struct Strength {
    Logic::HandType type;
    Values deciders; ///< in the order in which they count

    auto operator<=>(const Strength&) const = default;
};

Strength strengthOf(Logic::Cards cards) {
    std::vector<std::uint8_t> sorted(cards.begin(), cards.end());
    Logic::SortCardList(sorted);
    Values values = valuesOf(sorted);
    // The ace counts as 1 here, which makes A-2-3 the lowest straight instead of one led by a 14.
    // For a pair below its odd card, A-5-5 turns from {14, 5, 5} into {5, 5, 14}, so it loses to
    // 6-6-2.
    if (values == kLowStraight)
        values = {3, 2, 1};
    else if (values[1] == values[2])
        std::swap(values[0], values[2]); // a pair counts before its odd card
    return {Logic::GetCardType(sorted), values};
}

} // namespace

const std::array<std::uint8_t, 52> CZajinhuaGameLogic::m_cbCardListData = [] {
    std::array<std::uint8_t, 52> deck{};
    // Thirteen values for each of four colours: index 14 gives 16 + 1 + 1 = 0x12, the 2 of colour
    // 1.
    for (std::size_t index = 0; index < deck.size(); ++index)
        deck[index] = static_cast<std::uint8_t>(index / 13 * 16 + index % 13 + 1);
    return deck;
}();

int CZajinhuaGameLogic::GetCardLogicValue(std::uint8_t card) {
    const int value = card & 0x0F;
    return value == 1 ? kAce : value;
}

void CZajinhuaGameLogic::SortCardList(std::span<std::uint8_t> cards) {
    // Equal values share the low half of the byte, so comparing the whole byte then decides by
    // colour.
    std::ranges::sort(cards, std::greater{},
                      [](std::uint8_t card) { return std::pair(GetCardLogicValue(card), card); });
}

Logic::HandType CZajinhuaGameLogic::GetCardType(Cards sorted) {
    if (!base::verify(sorted.size() == 3, "GetCardType is given three cards"))
        return HAND_SINGLE;
    const Values values = valuesOf(sorted);
    const bool flush = std::ranges::all_of(sorted, [&](std::uint8_t card) { return card >> 4 == sorted[0] >> 4; });
    // Straights are tested before plain flushes, since a hand can be both. Q-K-A passes as 14, 13,
    // 12, but K-A-2 does not.
    if (values == kLowStraight || (values[0] == values[1] + 1 && values[0] == values[2] + 2))
        return flush ? HAND_STRAIGHT_FLUSH : HAND_STRAIGHT;
    if (flush)
        return HAND_FLUSH;
    // The cards are sorted, so equal ends mean that all three are equal.
    if (values[0] == values[2])
        return HAND_THREE;
    if (values[0] == values[1] || values[1] == values[2])
        return HAND_PAIR;
    // A 2-3-5 of one colour has already returned as a flush and never gets the special type.
    return values == Values{5, 3, 2} ? HAND_235 : HAND_SINGLE;
}

Logic::Outcome CZajinhuaGameLogic::CompareCard(Cards first, Cards next) {
    Strength one = strengthOf(first);
    Strength other = strengthOf(next);
    // 2-3-5 keeps its top rank only against three of a kind. Against anything else it is a single
    // hand led by a 5, and loses even to a pair of twos.
    if (one.type != HAND_THREE && other.type != HAND_THREE)
        for (Strength* hand : {&one, &other})
            if (hand->type == HAND_235)
                hand->type = HAND_SINGLE;
    if (one == other)
        return Equal;
    return one > other ? FirstWins : NextWins;
}

void CZajinhuaGameLogic::RandCardList(std::span<std::uint8_t> buffer) {
    auto deck = m_cbCardListData;
    for (std::size_t drawn = 0; drawn < std::min(buffer.size(), deck.size()); ++drawn) {
        const std::size_t left = deck.size() - drawn;
        const std::size_t pick = base::randomNumber() % left;
        buffer[drawn] = deck[pick];
        // The last undrawn card fills the gap, so the next draw, from one card fewer, cannot
        // repeat this one.
        deck[pick] = deck[left - 1];
    }
}
