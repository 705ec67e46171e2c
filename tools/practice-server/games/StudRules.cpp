/*
 * Picks the stud deck out of the three-card game's card list and ranks a hand by sorting its cards
 * into groups of equal value. The sorted order carries the result: the type, the values that break
 * ties and the deciding colour are all read from it.
 */
#include "practice-server/games/StudRules.h"

#include "Zajinhua/ZajinhuaLogic.h"

#include <algorithm>
#include <tuple>

namespace practice {

namespace {

constexpr int kLowestValue = 8;
constexpr auto valueOf = CZajinhuaGameLogic::GetCardLogicValue;

/// `largest` and `second` are the sizes of the two largest groups of one value.
StudType typeByGroups(std::ptrdiff_t largest, std::ptrdiff_t second) {
    if (largest == 4)
        return StudType::Four;
    if (largest == 3)
        return second == 2 ? StudType::FullHouse : StudType::Three;
    if (largest == 2)
        return second == 2 ? StudType::TwoPairs : StudType::Pair;
    return StudType::Single;
}

} // namespace

std::vector<std::uint8_t> studDeck() {
    std::vector<std::uint8_t> deck;
    std::ranges::copy_if(CZajinhuaGameLogic::m_cbCardListData, std::back_inserter(deck),
                         [](std::uint8_t card) { return valueOf(card) >= kLowestValue; });
    return deck;
}

StudRank rankStudHand(std::span<const std::uint8_t> cards) {
    const auto groupOf = [cards](std::uint8_t card) { return std::ranges::count(cards, valueOf(card), valueOf); };
    std::vector<std::uint8_t> sorted(cards.begin(), cards.end());
    // Larger groups come first, then higher values, then the greater card byte, so 9 K K becomes K
    // K 9.
    std::ranges::sort(sorted, std::greater{},
                      [&](std::uint8_t card) { return std::tuple(groupOf(card), valueOf(card), card); });

    const std::ptrdiff_t largest = groupOf(sorted.front());
    // In K K 9 9 A, sorted[2] begins the second group, whose size of 2 makes two pairs. A hand of
    // one group has no second, hence 0.
    StudRank rank{
        typeByGroups(largest, largest < std::ssize(sorted) ? groupOf(sorted[largest]) : 0), {}, sorted.front() >> 4};
    std::ranges::transform(sorted, std::back_inserter(rank.values), valueOf);
    if (sorted.size() < 5 || rank.type != StudType::Single)
        return rank;

    // The five values differ and descend here, so a span of 4 means a run, as in 12 11 10 9 8.
    const bool straight = rank.values.front() - rank.values.back() == 4;
    if (std::ranges::all_of(cards, [&](std::uint8_t card) { return card >> 4 == rank.colour; }))
        rank.type = straight ? StudType::StraightFlush : StudType::Flush;
    else if (straight)
        rank.type = StudType::Straight;
    return rank;
}

} // namespace practice
