/*
 * Describes the two-seat table as data and hands it to `OxGame`, which is given its layout,
 * pictures, bets and card rules through this one record.
 */
#include "NiuNiu/GameNiuNiu.h"

namespace {

// `places` stands in view order, so the entry from `ownPlaceLayout` has to be the one at
// `ownView`, here the second. The designated initialisers must keep the order in which the fields
// are declared. `bestType` judges the hand alone, `typeAsGrouped` the cards as the player has
// grouped them.
const OxVariant kNiuNiu{
    .kind = KIND_NIUNIU,
    .ownView = 1,
    .places = {{.seat = {-135, 190},
                .betCoin = {0, 130},
                .value = {-1, 163},
                .oxAnimation = {-2, 170},
                .firstReversalCard = {-47, 190},
                .endScore = {77, 206},
                .bigHand = {{-4, 154}, enXCenter, enYBottom},
                .groupHand = {{-76, 154}, enXLeft, enYBottom},
                .restHand = {{36, 154}, enXCenter, enYBottom}},
               ownPlaceLayout({77, -135})},
    .history = {"gameres/pic_HistorybackNiuNiu.png", {-181, 175}, 5, 40},
    .tablePicture = "gameres/bg_GameNiu.png",
    .valuePrefix = "pic_NiuValue_",
    .declinePictures = {"gameres/bt_CallNoBankerN.png", {}},
    .mutedPictures = {"gameres/bt_NoSoundN.png", {}},
    .switchPictures = {"gameres/bt_SwitchTableN.png", {}},
    .betDivisors = {1, 2, 3, 4},
    .bestType = [](CGameLogic::Hand cards) { return CGameLogic::GetCardTypeNiu(cards); },
    .typeAsGrouped = CGameLogic::GetCardTypeNiuManual,
    .highestVoice = CGameLogic::kOxOx,
    .logsDetails = true,
};

} // namespace

GameNiuNiu::GameNiuNiu() : OxGame(kNiuNiu) {}

engine::Scene* GameNiuNiu::createScene() {
    return engine::Scene::create(engine::make<GameNiuNiu>());
}
