/*
 * Describes the four-seat table as data for `OxGame`: where things stand for each view, which
 * pictures are used, how bets are divided and which functions judge a hand. `GameOx` itself adds
 * no behaviour beyond passing the record on and wrapping itself in a scene.
 */
#include "Ox/GameOx.h"

namespace {

// `places` runs through the views as top, left, own and right, and `ownView` 2 has to match the
// position of `ownPlaceLayout`. The right side mirrors the left only in part: the seat is at -345
// and 345, but the first reversal card at -266 and 183 and the end score at -294 and 148. A moved
// left place therefore can't simply be copied with its sign changed.
const OxVariant kOx{
    .kind = KIND_OX,
    .ownView = 2,
    .places = {{.seat = {-127, 190},
                .betCoin = {0, 130},
                .value = {-1, 163},
                .oxAnimation = {-2, 170},
                .firstReversalCard = {-47, 190},
                .endScore = {77, 210},
                .bigHand = {{-4, 154}, enXCenter, enYBottom},
                .groupHand = {{-76, 154}, enXLeft, enYBottom},
                .restHand = {{36, 154}, enXCenter, enYBottom}},
               {.seat = {-345, 57},
                .betCoin = {-120, 57},
                .value = {-221, 29},
                .oxAnimation = {-223, 37},
                .firstReversalCard = {-266, 56},
                .endScore = {-294, 104},
                .bigHand = {{-300, 43}, enXLeft, enYCenter},
                .groupHand = {{-295, 61}, enXLeft, enYCenter},
                .restHand = {{-223, 61}, enXLeft, enYCenter}},
               ownPlaceLayout({77, -132}),
               {.seat = {345, 57},
                .betCoin = {120, 57},
                .value = {220, 29},
                .oxAnimation = {219, 37},
                .firstReversalCard = {183, 56},
                .endScore = {148, 104},
                .bigHand = {{300, 43}, enXRight, enYCenter},
                .groupHand = {{295, 61}, enXRight, enYCenter},
                .restHand = {{223, 61}, enXRight, enYCenter}}},
    .history = {"gameres/pic_HistorybackOx.png", {-181, 138}, 40, 35},
    .tablePicture = "gameres/bg_GameOx.png",
    .valuePrefix = "pic_OxValue_",
    .declinePictures = "gameres/bt_CallNoBanker",
    .mutedPictures = "gameres/bt_NoSound",
    .switchPictures = "gameres/bt_SwitchTable",
    .betDivisors = {1, 2, 4, 8},
    .bestType = [](CGameLogic::Hand cards) { return CGameLogic::GetCardTypeOx(cards); },
    .typeAsGrouped = CGameLogic::GetCardTypeOxManual,
    .highestVoice = CGameLogic::kFiveSmall,
    .logsDetails = false,
};

} // namespace

GameOx::GameOx() : OxGame(kOx) {}

engine::Scene* GameOx::createScene() {
    return engine::Scene::create(engine::make<GameOx>());
}
