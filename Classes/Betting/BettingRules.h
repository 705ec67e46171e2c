// What the three betting games' rules have in common: cards, chips, areas and limits. The client and the practice
// server both go by these.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <source_location>
#include <span>

namespace betting {

using Card = std::uint8_t;
using Cards = std::span<const Card>;

inline constexpr Card kSmallJoker = 0x41;
inline constexpr Card kBigJoker = 0x42;
inline constexpr std::size_t kMostHands = 5;
inline constexpr std::size_t kMostAreas = 6;

constexpr std::uint8_t valueOf(Card card) {
    return card & 0x0F;
}
constexpr std::uint8_t colorOf(Card card) {
    return card >> 4;
}
constexpr bool isJoker(Card card) {
    return card == kSmallJoker || card == kBigJoker;
}
constexpr bool isCard(Card card) {
    return isJoker(card) || (colorOf(card) < 4 && valueOf(card) >= 1 && valueOf(card) <= 13);
}

/// The values 1 to `Highest` in each of the four colours, and then the extra cards.
template <std::size_t Highest, Card... Extra>
constexpr auto makeDeck() {
    std::array<Card, 4 * Highest + sizeof...(Extra)> deck{};
    for (std::size_t index = 0; index < 4 * Highest; ++index)
        deck[index] = static_cast<Card>(index / Highest << 4 | (index % Highest + 1));
    std::ranges::copy(std::initializer_list<Card>{Extra...}, deck.begin() + 4 * Highest);
    return deck;
}

/// Descending by the key; between equal keys the higher card byte comes first.
void sortCards(std::span<Card> cards, std::uint8_t (*key)(Card));
/// Fills `out` with different cards of the deck, by the program's generator. The two may be the same cards.
void drawCards(Cards deck, std::span<Card> out);
/// A hand of another size leaves an assertion line.
bool verifySize(Cards hand, std::size_t size, std::source_location where = std::source_location::current());
/// 1 when `next` is the greater, -1 when `first` is, and `tie` otherwise.
template <class T>
constexpr int winnerOf(const T& first, const T& next, int tie) {
    return first == next ? tie : first < next ? 1 : -1;
}

inline constexpr std::array<std::int64_t, 8> szJettonGold = {100,     1'000,   10'000,    50'000,
                                                             100'000, 500'000, 1'000'000, 5'000'000};
/// The number of the chip that has this value.
std::optional<std::size_t> chipOf(std::int64_t value);

/// One bit for each hand that plays against the banker, from bit 0 for hand 1.
using HandSet = std::bitset<kMostHands - 1>;

/// Areas 1, 4 and 5 back one hand each, and areas 2, 3 and 6 two of them.
inline constexpr std::array<HandSet, 6> kThreeHandAreas = {0b001, 0b011, 0b101, 0b010, 0b100, 0b110};

struct Rules {
    Cards deck;
    std::size_t hands;
    std::size_t cardsPerHand;
    /// The hands that each area backs, from area 1 on.
    std::span<const HandSet> areas;
    /// The most that a bet can win or lose, as a multiple of it.
    std::int64_t liability;
    /// Whether the room's limit is on each area, or on the player.
    bool limitIsPerArea;
    /// What a bet on the hand pays, as a multiple of it; negative when the banker wins.
    int (*payout)(Cards banker, Cards hand);

    bool isArea(std::size_t area) const { return area >= 1 && area <= areas.size(); }
    Cards hand(Cards all, std::size_t index) const { return all.subspan(index * cardsPerHand, cardsPerHand); }
    /// The hands that beat the banker.
    HandSet DeduceWinner(Cards all) const;
};

/// The rules of a game of three two-card hands against the banker's, at even money.
constexpr Rules twoCardRules(Cards deck, int (*payout)(Cards, Cards)) {
    return {deck, 4, 2, kThreeHandAreas, 1, true, payout};
}

/// By area; entry 0 stays 0.
using AreaScores = std::array<std::int64_t, kMostAreas + 1>;
std::int64_t sumOf(const AreaScores& scores);

/// A round's bets as one player sees them.
struct BetBook {
    /// What is left of the banker's, the player's and the room's limits; negative when one of them is overdrawn.
    /// Without an area it is what the emptiest one would take.
    std::int64_t room(const Rules& rules, std::optional<std::int64_t> bankerScore,
                      std::optional<std::size_t> area = std::nullopt) const;

    AreaScores m_lAllJettonScore{};
    AreaScores m_lUserJettonScore{};
    std::int64_t m_lMeMaxScore = 0;
    std::int64_t m_lLimitScore = 0;
};

} // namespace betting
