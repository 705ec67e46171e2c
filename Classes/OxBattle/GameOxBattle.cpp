/*
 * Sets up the betting table for this game and decides how an opened hand is laid out.
 * `OpenOxBattleCard` asks the card logic for the type and the arrangement, then picks the places
 * and the type picture that go with them.
 */
#include "OxBattle/GameOxBattle.h"

#include "OxBattle/OxBattleGameLogic.h"

using namespace engine;

namespace {

using Logic = COxBattleGameLogic;

constexpr Vec2 kDealtPlaces[] = {{35, 77}, {55, 77}, {75, 77}, {45, 45}, {65, 45}};
constexpr Vec2 kOneRow[] = {{35, 77}, {55, 77}, {75, 77}, {95, 77}, {115, 77}};
// Two places above three, so the cards must come with the points first.
constexpr Vec2 kPointsAboveOx[] = {{45, 77}, {65, 77}, {65, 45}, {85, 45}, {105, 45}};
constexpr Rect kChipField{{40, 40}, {70, 70}};
constexpr Rect kChipFields[] = {kChipField, kChipField, kChipField, kChipField};
constexpr float kTrendColumns[] = {30, 80, 130, 180};

OpenHand OpenOxBattleCard(betting::Cards hand) {
    Logic::Hand cards{};
    const std::uint8_t type = Logic::GetCardType(hand, &cards);
    const bool hasOx = type != Logic::kNoOx;
    // The logic puts the ox first; the rotation turns a b c d e into d e a b c to suit
    // `kPointsAboveOx`.
    if (hasOx)
        std::ranges::rotate(cards, cards.begin() + 3);
    // Ox 7 is type 9 and shows picture 7; no ox shows picture 0.
    return {.cards = {cards.begin(), cards.end()},
            .places = hasOx ? kPointsAboveOx : kOneRow,
            .typePicture = fmt::format("pic_OxPromt_{}", Logic::pointsOf(type)),
            .typeSize = {58, 30}};
}

constexpr BettingStyle kStyle = {
    .handPanel = "Panel_Jetton{}/Panel_Card",
    .cardImage = "Image_{}",
    .typeImage = "Image_Niu",
    .markHolder = "Panel_Card/",
    .dealtPlaces = kDealtPlaces,
    .dealSeconds = 0.3f,
    .slideSeconds = 1.0f,
    .chipFields = kChipFields,
    .trendColumns = kTrendColumns,
    .marksEveryLoss = true,
    .logsBankerTime = true,
};

constexpr BettingVariant kOxBattle = {
    KIND_OXBATTLE, "res/Bank/OxBattleMainLayer.csb", "Game104_", Logic::kRules, kStyle, {120, 65}, OpenOxBattleCard};

} // namespace

GameOxBattle::GameOxBattle() : BettingGame(kOxBattle) {}
