/*
 * Gives the layout and pacing for hands of two cards: where cards and chips land, how long the
 * dealing takes and which optional features are on.
 */
#include "Betting/BettingVariant.h"

using namespace engine;

namespace {

constexpr Vec2 kPlaces[] = {{35, 70}, {55, 70}};
constexpr Rect kOneHand{{25, 25}, {100, 100}};
constexpr Rect kTwoHands{{25, 20}, {100, 40}};
// Entry 0 belongs to area 1, so areas 1, 4 and 5 get the taller field.
constexpr Rect kChipFields[] = {kOneHand, kTwoHands, kTwoHands, kOneHand, kOneHand, kTwoHands};
constexpr float kTrendColumns[] = {30, 105, 180};

} // namespace

constinit const BettingStyle kTwoCardStyle = {
    .handPanel = "Panel_Card{}",
    .cardImage = "Image_Card{}",
    .typeImage = "Image_Type",
    .markHolder = "",
    .dealtPlaces = kPlaces,
    .dealSeconds = 0.4f,
    .slideSeconds = 1.3f,
    .chipFields = kChipFields,
    .trendColumns = kTrendColumns,
    .hasJettonPool = true,
    .needsPlayingStatus = true,
    .paysBankerOnShow = true,
};
