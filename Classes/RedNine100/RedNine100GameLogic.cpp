/*
 * Ranks hands by turning each into a tuple that compares field by field: the type first, then the
 * pair's value or the points, then the number of red cards. CompareCard checks both sizes before
 * it calls strengthOf, which reads two cards.
 */
#include "RedNine100/RedNine100GameLogic.h"

#include <tuple>

using namespace betting;

namespace {

using Logic = CRedNine100GameLogic;

std::tuple<int, int, int> strengthOf(Cards hand) {
    if (Logic::GetCardType(hand) == Logic::kPair)
        return {Logic::kPair, valueOf(hand[0]), 0};
    return {Logic::kPoints, Logic::GetCardListPip(hand), Logic::GetCardArrColor(hand)};
}

} // namespace

std::uint8_t CRedNine100GameLogic::GetCardArrColor(Cards cards) {
    return static_cast<std::uint8_t>(std::ranges::count_if(cards, [](Card card) { return colorOf(card) % 2 == 0; }));
}

std::uint8_t CRedNine100GameLogic::GetCardListPip(Cards cards) {
    constexpr std::uint8_t kTen = 10;
    std::uint8_t sum = 0;
    for (const Card card : cards)
        sum += std::min(valueOf(card), kTen);
    // A 2 with an 8 keeps its 10 and so beats 9 points, while a 4 with a 6 falls to 0 below.
    if (sum == kTen && std::ranges::count(cards, 2, valueOf) > 0)
        return kTen;
    return static_cast<std::uint8_t>(sum % kTen + (cards.size() == 1 ? 1 : 0));
}

std::uint8_t CRedNine100GameLogic::GetCardType(Cards cards) {
    if (!verifySize(cards, 2))
        return 0;
    return valueOf(cards[0]) == valueOf(cards[1]) ? kPair : kPoints;
}

int CRedNine100GameLogic::CompareCard(Cards first, Cards next) {
    return verifySize(first, 2) && verifySize(next, 2) ? winnerOf(strengthOf(first), strengthOf(next), -1) : 0;
}
