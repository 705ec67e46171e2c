/*
 * Ranks hands of two cards. Each card is reduced to its tile, the pair of tiles is looked up among
 * the named hands, and a pair not found there counts by its points. strengthOf puts the outcome
 * into a tuple that is compared from left to right. The public methods that look a hand up check
 * its size first, since identify reads two cards unconditionally.
 */
#include "TwoCard/TwoCardGameLogic.h"

#include <tuple>

using namespace betting;

namespace {

using Logic = CTwoCardGameLogic;

// The two cards of one value and one colour group are the same tile, which is named by the lower of them.
constexpr Card tileOf(Card card) {
    // Drops bit 0x20: 0x3A becomes 0x1A, and 0x31 and 0x33 become 0x11 and 0x13. Both tables below
    // must hold tiles in this reduced form.
    return card & 0x1F;
}

struct RankedTile {
    Card tile;
    std::uint8_t rank;
};

constexpr RankedTile kRanks[] = {{0x0C, 8}, {0x02, 7}, {0x08, 6}, {0x04, 5}, {0x1A, 4}, {0x16, 4},
                                 {0x14, 4}, {0x0B, 3}, {0x0A, 3}, {0x07, 3}, {0x06, 3}, {0x09, 2},
                                 {0x05, 2}, {0x18, 2}, {0x17, 2}, {0x11, 1}, {0x13, 1}};

struct NamedHand {
    Card tile;
    Card otherTile;
    std::uint8_t type;
    std::uint8_t picture;
};

// Each pair of tiles stands here once, so the order of the rows does not matter.
constexpr NamedHand kNamedHands[] = {
    {0x0C, 0x0C, 12, 18}, {0x02, 0x02, 11, 17}, {0x11, 0x13, 10, 16}, {0x08, 0x08, 9, 15}, {0x04, 0x04, 8, 14},
    {0x1A, 0x1A, 7, 9},   {0x14, 0x14, 7, 11},  {0x16, 0x16, 7, 12},  {0x07, 0x07, 6, 7},  {0x06, 0x06, 6, 8},
    {0x0B, 0x0B, 6, 10},  {0x0A, 0x0A, 6, 13},  {0x05, 0x05, 5, 3},   {0x17, 0x17, 5, 4},  {0x18, 0x18, 5, 5},
    {0x09, 0x09, 5, 6},   {0x0C, 0x09, 4, 2},   {0x0C, 0x08, 3, 1},   {0x0C, 0x18, 3, 1},  {0x02, 0x08, 2, 0},
    {0x02, 0x18, 2, 0}};

NamedHand identify(Cards cards) {
    const Card a = tileOf(cards[0]);
    const Card b = tileOf(cards[1]);
    for (const NamedHand& hand : kNamedHands)
        if (std::minmax(hand.tile, hand.otherTile) == std::minmax(a, b))
            return hand;
    return {a, b, Logic::kPoints, 0};
}

// Named hands of one type tie, and so do all hands without a point.
std::tuple<int, int, int> strengthOf(Cards hand) {
    const int type = Logic::GetCardType(hand);
    const int points = Logic::GetCardListPip(hand);
    if (type != Logic::kPoints || points == 0)
        return {type, 0, 0};
    // Equal points are decided by the better tile. 0x02 with 0x07 and 0x04 with 0x05 both have 9
    // points, but rank 7 beats rank 5.
    return {type, points, std::max(Logic::GetCardLogicValue(hand[0]), Logic::GetCardLogicValue(hand[1]))};
}

} // namespace

int CTwoCardGameLogic::payout(Cards banker, Cards hand) {
    // CompareCard also answers 0 for a hand of the wrong size, so such a hand loses like a tie.
    return CompareCard(banker, hand) == 1 ? 1 : -1;
}

std::uint8_t CTwoCardGameLogic::GetCardLogicValue(Card card) {
    const auto* found = std::ranges::find(kRanks, tileOf(card), &RankedTile::tile);
    return found == std::end(kRanks) ? 0 : found->rank;
}

std::uint8_t CTwoCardGameLogic::GetCardListPip(Cards cards) {
    constexpr int kAcePoints = 6;
    int sum = 0;
    // An ace and a 5 make 11, which leaves 1 point.
    for (const Card card : cards)
        sum += valueOf(card) == 1 ? kAcePoints : valueOf(card);
    return static_cast<std::uint8_t>(sum) % 10;
}

void CTwoCardGameLogic::SortCardList(std::span<Card> cards, SortBy key) {
    sortCards(cards, key == SortBy::FaceValue ? valueOf : GetCardLogicValue);
}

std::uint8_t CTwoCardGameLogic::GetCardType(Cards cards) {
    return verifySize(cards, 2) ? identify(cards).type : 0;
}

std::uint8_t CTwoCardGameLogic::GetCardImageIndex(Cards cards) {
    return verifySize(cards, 2) ? identify(cards).picture : 0;
}

int CTwoCardGameLogic::CompareCard(Cards first, Cards next) {
    return verifySize(first, 2) && verifySize(next, 2) ? winnerOf(strengthOf(first), strengthOf(next), 0) : 0;
}
