// What sets one betting table apart from the others. Each game keeps one constant of it.
#pragma once

#include "Betting/BettingRules.h"
#include "engine/Geometry.h"

#include <string>
#include <vector>

/// How a table's hands, areas and figures are laid out and paced.
struct BettingStyle {
    // Names in the layout; "{}" is the number of the hand or of the card, counted from 1.
    const char* handPanel;
    const char* cardImage;
    const char* typeImage;
    /// The path from an area's panel to its win and lose marks.
    const char* markHolder;

    /// Where a hand's cards are dealt. The last but one lies face down, and the last slides off it.
    std::span<const engine::Vec2> dealtPlaces;
    float dealSeconds;
    float slideSeconds;
    /// Where chips land in each area's panel, from area 1 on.
    std::span<const engine::Rect> chipFields;
    std::span<const float> trendColumns;

    /// Otherwise the areas that lose are marked only when all do.
    bool marksEveryLoss = false;
    /// A bar shows how much of the banker's score is still open to bets.
    bool hasJettonPool = false;
    /// The chips are offered only while the server counts the user as playing.
    bool needsPlayingStatus = false;
    /// The banker's score takes the round's result when that is shown, not when it arrives.
    bool paysBankerOnShow = false;
    bool logsBankerTime = false;
};

/// Both games with hands of two cards.
extern const BettingStyle kTwoCardStyle;

/// A hand as it lies once it is open.
struct OpenHand {
    std::vector<betting::Card> cards;
    std::span<const engine::Vec2> places;
    std::string typePicture;
    engine::Size typeSize;
};

struct BettingVariant {
    std::uint16_t kind;
    const char* layout;
    /// What the keys of the rule page start with.
    const char* ruleKeys;
    const betting::Rules& rules;
    const BettingStyle& style;
    engine::Vec2 typePlace;
    OpenHand (*open)(betting::Cards hand);
};
