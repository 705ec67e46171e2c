/*
 * Sets up the shared betting game for two-card hands by handing it one constant variant with
 * layout, rules, style and the function that describes an opened hand.
 */
#include "TwoCard/GameTwoCard.h"

#include "TwoCard/TwoCardGameLogic.h"

namespace {

using Logic = CTwoCardGameLogic;

OpenHand OpenTwoCardCard(betting::Cards hand) {
    // Unnamed hands are pictured by their points: values 7 and 5 make 12, hence picture 2.
    const bool isNamed = Logic::GetCardType(hand) != Logic::kPoints;
    return {.cards = {hand.begin(), hand.end()},
            .places = kTwoCardStyle.dealtPlaces,
            .typePicture = isNamed ? fmt::format("m_picTwoCardType2_{}", Logic::GetCardImageIndex(hand))
                                   : fmt::format("m_picTwoCardType1_{}", Logic::GetCardListPip(hand)),
            .typeSize = {isNamed ? 118 : 80, 43}};
}

constexpr BettingVariant kTwoCard = {
    KIND_TWOCARD, "res/Bank/TwoCardMainLayer.csb", "Game105_", Logic::kRules, kTwoCardStyle, {45, 55}, OpenTwoCardCard};

} // namespace

GameTwoCard::GameTwoCard() : BettingGame(kTwoCard) {}
