// What sets one betting table apart from the others. Each game keeps one constant of it, which the build refuses when
// the table cannot play it.
#pragma once

#include "Betting/BettingRules.h"
#include "engine/Geometry.h"

#include <string>
#include <string_view>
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

namespace betting::detail {
inline constexpr engine::Vec2 kTwoCardPlaces[] = {{35, 70}, {55, 70}};
inline constexpr engine::Rect kOneHandField{{25, 25}, {100, 100}};
inline constexpr engine::Rect kTwoHandField{{25, 20}, {100, 40}};
inline constexpr engine::Rect kTwoCardChipFields[] = {kOneHandField, kTwoHandField, kTwoHandField,
                                                      kOneHandField, kOneHandField, kTwoHandField};
inline constexpr float kTwoCardTrendColumns[] = {30, 105, 180};
} // namespace betting::detail

/// Both games with hands of two cards.
inline constexpr BettingStyle kTwoCardStyle = {
    .handPanel = "Panel_Card{}",
    .cardImage = "Image_Card{}",
    .typeImage = "Image_Type",
    .markHolder = "",
    .dealtPlaces = betting::detail::kTwoCardPlaces,
    .dealSeconds = 0.4f,
    .slideSeconds = 1.3f,
    .chipFields = betting::detail::kTwoCardChipFields,
    .trendColumns = betting::detail::kTwoCardTrendColumns,
    .hasJettonPool = true,
    .needsPlayingStatus = true,
    .paysBankerOnShow = true,
};

/// A hand as it lies once it is open.
struct OpenHand {
    std::vector<betting::Card> cards;
    std::span<const engine::Vec2> places;
    std::string typePicture;
    engine::Size typeSize;
};

namespace betting::detail {

/// Not constant: reached while a variant is built, it stops the build, and the compiler's message shows the reason.
inline void refuse(const char* reason) {
    static_cast<void>(reason);
}

consteval void require(bool holds, const char* reason) {
    if (!holds)
        refuse(reason);
}

consteval bool isNumbered(const char* name) {
    return std::string_view(name).find("{}") != std::string_view::npos;
}

/// What the table takes for granted of a game's rules and style.
consteval void checkShape(const Rules& rules, const BettingStyle& style) {
    require(rules.hands >= 2 && rules.hands <= kMostHands, "the banker's hand and one to four against it");
    require(rules.cardsPerHand >= 2, "two cards or more to a hand: the last but one is dealt face down");
    require(rules.deck.size() >= rules.hands * rules.cardsPerHand, "a card of the deck for each card dealt");
    require(!rules.areas.empty() && rules.areas.size() <= kMostAreas, "one to six areas");
    for (const HandSet& backed : rules.areas) {
        bool backsAHand = false;
        for (std::size_t hand = 0; hand + 1 < kMostHands; ++hand) {
            backsAHand = backsAHand || backed[hand];
            require(!backed[hand] || hand + 1 < rules.hands, "an area backs only hands that are dealt");
        }
        require(backsAHand, "an area backs a hand");
    }
    require(rules.liability >= 1, "a bet's liability is once its amount or more");
    require(style.dealtPlaces.size() == rules.cardsPerHand, "a dealt place for each card of a hand");
    require(style.chipFields.size() == rules.areas.size(), "a field of chips for each area");
    require(style.trendColumns.size() == rules.hands - 1, "a column of the trend for each hand against the banker's");
    require(isNumbered(style.handPanel) && isNumbered(style.cardImage), "the names of hands and cards are numbered");
}

} // namespace betting::detail

struct BettingVariant {
    /// Only while the program is built, so that a game that the table cannot play does not build.
    consteval BettingVariant(std::uint16_t gameKind, const char* layoutFile, const char* ruleKeyPrefix,
                             const betting::Rules& gameRules, const BettingStyle& gameStyle, engine::Vec2 typeAt,
                             OpenHand (*opener)(betting::Cards hand))
        : kind(gameKind), layout(layoutFile), ruleKeys(ruleKeyPrefix), rules(gameRules), style(gameStyle),
          typePlace(typeAt), open(opener) {
        betting::detail::checkShape(rules, style);
    }

    std::uint16_t kind;
    const char* layout;
    /// What the keys of the rule page start with.
    const char* ruleKeys;
    const betting::Rules& rules;
    const BettingStyle& style;
    engine::Vec2 typePlace;
    OpenHand (*open)(betting::Cards hand);
};
