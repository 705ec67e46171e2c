// All that tells the two ox tables apart, but for the server's records and the marks on the seats, which `UserLayer`
// places by the game's kind.
#pragma once

#include "Core/Widgets.h"
#include "OxTable/GameLogic.h"
#include "Table/CardRow.h"

/// Where the things of one view stand, as offsets from the middle of the screen.
struct OxPlaceLayout {
    struct Row {
        engine::Vec2 benchmark;
        enXCollocateMode xMode;
        enYCollocateMode yMode;
    };

    engine::Vec2 seat;
    engine::Vec2 betCoin;
    engine::Vec2 value;
    engine::Vec2 oxAnimation;
    engine::Vec2 firstReversalCard;
    engine::Vec2 endScore;
    Row bigHand;
    Row groupHand;
    Row restHand;
};

/// The player's own place, which both tables lay out alike but for the round's result.
constexpr OxPlaceLayout ownPlaceLayout(engine::Vec2 endScore) {
    return {.seat = {-345, -153},
            .betCoin = {0, -27},
            .value = {-1, -179},
            .oxAnimation = {-2, -173},
            .firstReversalCard = {-47, -152},
            .endScore = endScore,
            .bigHand = {{0, -230}, enXCenter, enYBottom},
            .groupHand = {{-76, -188}, enXLeft, enYBottom},
            .restHand = {{36, -188}, enXCenter, enYBottom}};
}

struct OxHistoryLayout {
    const char* picture;
    engine::Vec2 position; ///< from the middle of the screen
    float firstRow;        ///< from the middle of the picture
    float rowSpacing;
};

struct OxVariant {
    std::uint16_t kind;
    std::uint16_t ownView;
    /// By view; there are as many as the table has seats.
    std::vector<OxPlaceLayout> places;
    OxHistoryLayout history;

    const char* tablePicture;
    const char* valuePrefix;
    ButtonPictures declinePictures;
    ButtonPictures mutedPictures;
    ButtonPictures switchPictures;

    /// The bet buttons, from the left, offer the highest bet divided by these.
    std::array<std::int64_t, 4> betDivisors;
    std::uint8_t (*bestType)(CGameLogic::Hand cards);
    std::uint8_t (*typeAsGrouped)(const CGameLogic::Hand& cards);
    /// Higher types are announced with this one's voice.
    std::uint8_t highestVoice;
    /// See `TableRules`.
    bool logsDetails;
};
