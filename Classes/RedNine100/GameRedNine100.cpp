/*
 * Supplies the shared betting table with the red-nine layout and rules, and names the picture that
 * goes with an opened hand.
 */
#include "RedNine100/GameRedNine100.h"

#include "RedNine100/RedNine100GameLogic.h"

namespace {

using Logic = CRedNine100GameLogic;

// The pictures of the pairs follow those of the points, the tens' first.
OpenHand OpenTwoCardCard(betting::Cards hand) {
    constexpr int kHighestPoints = 10;
    // A card on its own counts one more than its last digit, so a pair of tens gives 10 + 1 = 11,
    // aces 12 and nines 20.
    const int picture = Logic::GetCardType(hand) == Logic::kPair ? kHighestPoints + Logic::GetCardListPip(hand.first(1))
                                                                 : Logic::GetCardListPip(hand);
    return {
        {hand.begin(), hand.end()}, kTwoCardStyle.dealtPlaces, fmt::format("RedNine100CardType_{}", picture), {80, 50}};
}

constexpr BettingVariant kRedNine = {
    KIND_REDNINE100, "res/Bank/RedNine100Layer.csb", "Game9_", Logic::kRules, kTwoCardStyle, {43, 63}, OpenTwoCardCard};

} // namespace

GameRedNine100::GameRedNine100() : BettingGame(kRedNine) {}
