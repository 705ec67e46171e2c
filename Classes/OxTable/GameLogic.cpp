/*
 * Turns a five-card hand into a type number. Each of the four type methods first tries the special
 * hands of its own rules, Ox or Niu, and otherwise scores an ox. The plain ones search for that ox
 * with `GetOxCard`, while the manual ones judge the first three places as they lie. Nothing is
 * kept between calls, but `SortCardList`, `GetCardTypeOx` and `GetOxCard` reorder the caller's
 * cards.
 */
#include "OxTable/GameLogic.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using Hand = CGameLogic::Hand;

constexpr int valueOf(std::uint8_t card) {
    return card & 0x0F;
}

bool isFace(std::uint8_t card) {
    return valueOf(card) > 10;
}

long countValue(const Hand& cards, int value) {
    return std::ranges::count(cards, value, valueOf);
}

std::optional<std::uint8_t> specialByOxRules(const Hand& cards) {
    // In a hand sorted by value, four equal cards fill places 0 to 3 or 1 to 4, so the middle one
    // is among them. Being tested first, four kings and a queen count as four of a kind, not as
    // five faces.
    if (countValue(cards, valueOf(cards[2])) == 4)
        return CGameLogic::kFourOfAKind;
    if (std::ranges::all_of(cards, isFace))
        return CGameLogic::kFiveFaces;
    // The lower bound keeps out hidden cards of value 0, which would otherwise pass with a sum of
    // 0.
    const auto isSmall = [](std::uint8_t card) { return valueOf(card) >= 1 && valueOf(card) <= 4; };
    if (std::ranges::all_of(cards, isSmall) && CGameLogic::SumLogicValues(cards) <= 10)
        return CGameLogic::kFiveSmall;
    return std::nullopt;
}

std::optional<std::uint8_t> specialByNiuRules(const Hand& cards) {
    const long faces = std::ranges::count_if(cards, isFace);
    if (faces == 5)
        return CGameLogic::kFiveFaces;
    if (faces == 4 && countValue(cards, 10) == 1)
        return CGameLogic::kFourFacesAndTen;
    return std::nullopt;
}

std::uint8_t typeAsGrouped(const Hand& cards) {
    if (CGameLogic::SumLogicValues(std::span(cards).first(3)) % 10 != 0)
        return CGameLogic::kNoOx;
    // With K, 7, 3 and then 9, 8, the pair sums to 17 and gives 7 points.
    const auto points = static_cast<std::uint8_t>(CGameLogic::SumLogicValues(std::span(cards).last(2)) % 10);
    return points == 0 ? CGameLogic::kOxOx : points;
}

std::uint8_t typeOfBestGrouping(Hand cards) {
    // Five hidden cards count nothing and are no ox.
    return CGameLogic::SumLogicValues(cards) > 0 && CGameLogic::GetOxCard(cards) ? typeAsGrouped(cards)
                                                                                 : CGameLogic::kNoOx;
}

} // namespace

const std::array<std::uint8_t, 52> CGameLogic::m_cbCardListData = [] {
    std::array<std::uint8_t, 52> deck{};
    for (std::size_t index = 0; index < deck.size(); ++index)
        deck[index] = static_cast<std::uint8_t>(index / 13 << 4 | (index % 13 + 1));
    return deck;
}();

std::uint8_t CGameLogic::GetCardLogicValue(std::uint8_t card) {
    return static_cast<std::uint8_t>(std::min(valueOf(card), 10));
}

int CGameLogic::SumLogicValues(std::span<const std::uint8_t> cards) {
    int sum = 0;
    for (const std::uint8_t card : cards)
        sum += GetCardLogicValue(card);
    return sum;
}

void CGameLogic::SortCardList(std::span<std::uint8_t> cards) {
    // The value outweighs the colour: 0x12 gets the key 0x212 and goes before 0x31 with 0x131.
    std::ranges::sort(cards, std::greater{}, [](std::uint8_t card) { return valueOf(card) << 8 | card; });
}

std::uint8_t CGameLogic::GetCardTypeOx(Hand& cards) {
    SortCardList(cards);
    // The fallback is worked out even for a special hand, but on a copy, so the cards stay sorted.
    return specialByOxRules(cards).value_or(typeOfBestGrouping(cards));
}

std::uint8_t CGameLogic::GetCardTypeNiu(const Hand& cards) {
    return specialByNiuRules(cards).value_or(typeOfBestGrouping(cards));
}

std::uint8_t CGameLogic::GetCardTypeOxManual(const Hand& cards) {
    return specialByOxRules(cards).value_or(typeAsGrouped(cards));
}

std::uint8_t CGameLogic::GetCardTypeNiuManual(const Hand& cards) {
    return specialByNiuRules(cards).value_or(typeAsGrouped(cards));
}

bool CGameLogic::GetOxCard(Hand& cards) {
    const int total = SumLogicValues(cards);
    for (auto first = cards.begin(); first != cards.end(); ++first)
        for (auto second = first + 1; second != cards.end(); ++second) {
            // Looks for the two cards to leave out. Every ox leaves a pair worth the total modulo
            // ten, so the first one found scores as well as another.
            if ((total - GetCardLogicValue(*first) - GetCardLogicValue(*second)) % 10 != 0)
                continue;
            // The later card moves first, which leaves `first` pointing at its own card. Points
            // 10, 9, 8, 7, 3 become 9, 8, 3, 10, 7.
            std::rotate(second, second + 1, cards.end());
            std::rotate(first, first + 1, cards.end() - 1);
            return true;
        }
    return false;
}
