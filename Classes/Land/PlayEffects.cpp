/*
 * Turns a move into sound and animation on the seat that made it. The type of the cards picks the
 * effect: runs, planes, bombs and rockets sound the same for a lead and an answer, and only what
 * is left over depends on who leads. Spoken lines go through `playVoice`, which picks the folder
 * by the user's gender; the plane, bomb and rocket sounds have no voice.
 */
#include "Land/PlayEffects.h"

#include "Core/Helpers.h"
#include "Land/GameLandLogic.h"
#include "Table/SeatedTable.h"
#include "Table/UserLayer.h"

namespace NsLand {

namespace {

/// A three with a pair; anything longer of those two types is a plane.
constexpr std::size_t kLongestLoneThree = 5;

/// Empty for cards that have no name to call.
std::string nameOf(CardType type, Cards cards) {
    // Reads `cards[0]` for a single, so the cards must not be empty; the caller has checked that.
    // A single of value 3 gives "SINGLE_3.wav".
    switch (type) {
    case TYPE_SINGLE:
        return fmt::format("SINGLE_{}.wav", CGameLogic::GetCardValue(cards[0]));
    case TYPE_PAIR:
        return "DOUBLE.wav";
    case TYPE_THREE:
        return "THREE.wav";
    case TYPE_THREE_TAKE_ONE:
        return "THREE_TAKE_ONE.wav";
    case TYPE_THREE_TAKE_PAIR:
        return "THREE_TAKE_TWO.wav";
    case TYPE_FOUR_TAKE_TWO:
        return "FOUR_TAKE_ONE.wav";
    case TYPE_FOUR_TAKE_TWO_PAIRS:
        return "FOUR_TAKE_TWO.wav";
    default:
        return {};
    }
}

} // namespace

void playVoice(const SeatedTable& table, std::uint16_t chair, std::string_view file) {
    if (const tagUserInfo* user = table.GetTableUserItem(chair))
        PlaySound(fmt::format("sound/land/{}/{}", user->cbGender != 0 ? "boy" : "girl", file));
}

// The order of the branches matters: the test for `leads` comes after the special types, or an
// answering bomb would get the taunt instead of its animation.
void PlayOutCardSound(const SeatedTable& table, std::uint16_t chair, Cards cards, bool leads) {
    UserLayer* seat = table.seatOf(chair);
    if (!base::verify(seat && !cards.empty(), "a seat has played cards") || !table.GetTableUserItem(chair))
        return;
    const CardType type = CGameLogic::GetCardType(cards);
    if (type == TYPE_SINGLE_LINE) {
        seat->showAniSunZhi();
        playVoice(table, chair, "SINGLE_LINE.wav");
    } else if (type == TYPE_PAIR_LINE || type == TYPE_THREE_LINE) {
        seat->showAniShuanSun();
        playVoice(table, chair, type == TYPE_PAIR_LINE ? "DOUBLE_LINE.wav" : "THREE_LINE.wav");
    } else if ((type == TYPE_THREE_TAKE_ONE || type == TYPE_THREE_TAKE_PAIR) && cards.size() > kLongestLoneThree) {
        // The type is the same for one three and for several, so the length decides: 4 cards are a
        // three with a single, 8 are two threes with two singles and fly as a plane.
        seat->showAniPlane(table.SwitchViewChairID(chair));
        PlaySound("sound/land/PLANE.wav");
    } else if (type == TYPE_BOMB) {
        seat->showAniBomb();
        PlaySound("sound/land/BOMB.wav");
    } else if (type == TYPE_ROCKET) {
        seat->showAniRocket(table.SwitchViewChairID(chair));
        PlaySound("sound/land/PLANE.wav");
    } else if (!leads) {
        playVoice(table, chair, "OUT_CARD.mp3");
    } else if (const std::string name = nameOf(type, cards); !name.empty()) {
        playVoice(table, chair, name);
    }
}

} // namespace NsLand
