#include "Betting/BettingVariant.h"
#include "OxBattle/OxBattleGameLogic.h"
#include "RedNine100/RedNine100GameLogic.h"
#include "TwoCard/TwoCardGameLogic.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

#include <map>
#include <type_traits>

using namespace betting;
using namespace testing;

namespace {

using Ox = COxBattleGameLogic;
using Tiles = CTwoCardGameLogic;
using RedNine = CRedNine100GameLogic;
using Hand = std::array<Card, 2>;

// The jokers are the last cards of the deck, and so of the hand.
int oxTypeByTheBook(const Card* hand) {
    if (hand[3] == kSmallJoker)
        return 13;
    int values[5];
    int sum = 0;
    const int plain = hand[4] > 0x40 ? 4 : 5;
    for (int card = 0; card < plain; ++card)
        sum += values[card] = (hand[card] & 15) > 10 ? 10 : hand[card] & 15;
    int best = 0;
    for (int a = 0; a < plain; ++a)
        for (int b = 0; b < a; ++b) {
            const int points = (values[a] + values[b]) % 10;
            if (plain == 5 && points == sum % 10)
                return points == 0 ? 15 : points + 2;
            if (plain == 4 && (points == 0 || (sum - values[a]) % 10 == 0 || (sum - values[b]) % 10 == 0))
                return hand[4] == kBigJoker ? 13 : 12;
            best = points > best ? points : best;
        }
    return plain == 5 ? 1 : best + 2;
}

std::vector<Hand> allPairs(Cards deck) {
    std::vector<Hand> pairs;
    for (std::size_t a = 0; a < deck.size(); ++a)
        for (std::size_t b = 0; b < a; ++b)
            pairs.push_back({deck[a], deck[b]});
    return pairs;
}

// The hands are shared out by the place in the deck of their first card.
struct DeckPart {
    int from, to, hands;

    friend std::ostream& operator<<(std::ostream& out, const DeckPart& part) { return out << part.from; }
};
class EveryOxBattleHand : public TestWithParam<DeckPart> {};

} // namespace

TEST_P(EveryOxBattleHand, HasTheTypeOfTheClosedRule) {
    const Card* deck = Ox::m_cbCardListData.data();
    int hands = 0;
    for (int a = GetParam().from; a < GetParam().to; ++a)
        for (int b = a + 1; b < 54; ++b)
            for (int c = b + 1; c < 54; ++c)
                for (int d = c + 1; d < 54; ++d)
                    for (int e = d + 1; e < 54; ++e, ++hands) {
                        const Card hand[] = {deck[a], deck[b], deck[c], deck[d], deck[e]};
                        if (Ox::GetCardType(hand) != oxTypeByTheBook(hand))
                            FAIL() << PrintToString(hand);
                    }
    EXPECT_EQ(hands, GetParam().hands);
}

// 3,162,510 in all.
INSTANTIATE_TEST_SUITE_P(Parts, EveryOxBattleHand,
                         Values(DeckPart{0, 3, 813'450}, DeckPart{3, 7, 815'121}, DeckPart{7, 13, 784'541},
                                DeckPart{13, 50, 749'398}));

TEST(OxBattleRules, AHandIsArrangedWithItsOxFirst) {
    const std::tuple<Ox::Hand, int, Ox::Hand> cases[] = {
        {{0x05, 0x0B, 0x35, 0x0D, 0x0C}, 15, {0x0D, 0x0C, 0x0B, 0x35, 0x05}},
        {{0x03, 0x04, 0x42, 0x0D, 0x0C}, 13, {0x42, 0x04, 0x03, 0x0D, 0x0C}},
        {{0x41, 0x03, 0x04, 0x06, 0x09}, 12, {0x41, 0x09, 0x03, 0x06, 0x04}},
        {{0x41, 0x02, 0x03, 0x05, 0x09}, 12, {0x05, 0x03, 0x02, 0x41, 0x09}},
        {{0x41, 0x0A, 0x03, 0x04, 0x05}, 11, {0x41, 0x0A, 0x03, 0x05, 0x04}},
        {{0x41, 0x42, 0x01, 0x02, 0x03}, 13, {0x42, 0x02, 0x01, 0x41, 0x03}},
        {{0x0D, 0x0C, 0x02, 0x03, 0x05}, 15, {0x05, 0x03, 0x02, 0x0D, 0x0C}},
        {{0x0D, 0x0C, 0x06, 0x04, 0x14}, 6, {0x0D, 0x04, 0x06, 0x0C, 0x14}},
        {{0x0D, 0x09, 0x01, 0x06, 0x04}, 15, {0x0D, 0x01, 0x09, 0x06, 0x04}},
        {{0x0D, 0x09, 0x01, 0x06, 0x02}, 10, {0x0D, 0x09, 0x01, 0x06, 0x02}},
        {{0x0D, 0x01, 0x02, 0x03, 0x05}, 3, {0x02, 0x03, 0x05, 0x0D, 0x01}},
        {{0x09, 0x08, 0x07, 0x06, 0x05}, 7, {0x05, 0x06, 0x09, 0x08, 0x07}},
        {{0x01, 0x11, 0x0D, 0x02, 0x03}, 1, {0x0D, 0x03, 0x02, 0x11, 0x01}},
    };
    for (const auto& [hand, type, expected] : cases) {
        Ox::Hand arranged{};
        EXPECT_EQ(Ox::GetCardType(hand, &arranged), type) << PrintToString(hand);
        EXPECT_EQ(arranged, expected);
    }
}

TEST(OxBattleRules, TheTypeDecidesThenTheJokersThenTheHighestCard) {
    constexpr int kUntouched = 77;
    const std::tuple<Ox::Hand, Ox::Hand, int> winnerLoserMultiple[] = {
        {{0x0A, 0x1A, 0x2A, 0x04, 0x05}, {0x3D, 0x1D, 0x2D, 0x14, 0x24}, 9},
        {{0x0A, 0x1A, 0x2A, 0x04, 0x06}, {0x42, 0x1D, 0x2D, 0x14, 0x24}, 10},
        {{0x0A, 0x1A, 0x2A, 0x03, 0x04}, {0x42, 0x1D, 0x01, 0x13, 0x14}, 7},
        {{0x42, 0x0A, 0x11, 0x03, 0x04}, {0x41, 0x1D, 0x01, 0x13, 0x14}, 7},
        {{0x2D, 0x01, 0x11, 0x02, 0x03}, {0x1D, 0x21, 0x31, 0x12, 0x13}, kUntouched},
        {{0x0D, 0x01, 0x11, 0x02, 0x03}, {0x3C, 0x21, 0x31, 0x12, 0x13}, kUntouched},
    };
    for (const auto& [winner, loser, expected] : winnerLoserMultiple) {
        std::uint8_t multiple = kUntouched;
        EXPECT_EQ(Ox::CompareCard(winner, loser, multiple), -1) << PrintToString(winner);
        EXPECT_EQ(Ox::CompareCard(loser, winner, multiple), 1) << PrintToString(winner);
        EXPECT_EQ(multiple, expected);
    }
}

TEST(TwoCardRules, EveryHandHasItsTypePictureAndPoints) {
    const std::map<Hand, std::pair<int, int>> named = {
        {{0x0C, 0x2C}, {12, 18}}, {{0x02, 0x22}, {11, 17}}, {{0x31, 0x33}, {10, 16}}, {{0x08, 0x28}, {9, 15}},
        {{0x04, 0x24}, {8, 14}},  {{0x1A, 0x3A}, {7, 9}},   {{0x14, 0x34}, {7, 11}},  {{0x16, 0x36}, {7, 12}},
        {{0x07, 0x27}, {6, 7}},   {{0x06, 0x26}, {6, 8}},   {{0x0B, 0x2B}, {6, 10}},  {{0x0A, 0x2A}, {6, 13}},
        {{0x05, 0x25}, {5, 3}},   {{0x17, 0x37}, {5, 4}},   {{0x18, 0x38}, {5, 5}},   {{0x09, 0x29}, {5, 6}}};
    const std::map<std::pair<int, int>, std::pair<int, int>> byValues = {
        {{9, 12}, {4, 2}}, {{8, 12}, {3, 1}}, {{2, 8}, {2, 0}}};
    for (const Card a : Tiles::m_cbCardListData)
        for (const Card b : Tiles::m_cbCardListData) {
            if (a == b)
                continue;
            const Hand hand{a, b}, sorted{std::min(a, b), std::max(a, b)};
            const std::pair values{std::min(a & 15, b & 15), std::max(a & 15, b & 15)};
            const auto expected = named.contains(sorted)      ? named.at(sorted)
                                  : byValues.contains(values) ? byValues.at(values)
                                                              : std::pair(1, 0);
            ASSERT_THAT(expected, Pair(Tiles::GetCardType(hand), Tiles::GetCardImageIndex(hand)))
                << PrintToString(hand);
            ASSERT_EQ(Tiles::GetCardListPip(hand), (values.first + values.second + (values.first == 1 ? 5 : 0)) % 10);
        }
}

TEST(TwoCardRules, EveryTwoHandsCompareByTypeThenPointsThenTheStrongerTile) {
    const std::vector<std::vector<Card>> ranks = {{0x31, 0x33},
                                                  {0x09, 0x29, 0x05, 0x25, 0x18, 0x38, 0x17, 0x37},
                                                  {0x0B, 0x2B, 0x0A, 0x2A, 0x07, 0x27, 0x06, 0x26},
                                                  {0x1A, 0x3A, 0x16, 0x36, 0x14, 0x34},
                                                  {0x04, 0x24},
                                                  {0x08, 0x28},
                                                  {0x02, 0x22},
                                                  {0x0C, 0x2C}};
    std::map<Card, int> rankOf;
    for (std::size_t rank = 0; rank < ranks.size(); ++rank)
        for (const Card card : ranks[rank])
            rankOf[card] = static_cast<int>(rank) + 1;
    std::vector<std::pair<Hand, int>> worth;
    for (const Hand hand : allPairs(Tiles::m_cbCardListData)) {
        const int type = Tiles::GetCardType(hand), points = Tiles::GetCardListPip(hand);
        const int tile = points == 0 ? 0 : std::max(rankOf.at(hand[0]), rankOf.at(hand[1]));
        worth.emplace_back(hand, type > 1 ? 100 * type : 10 * points + tile);
    }
    for (const auto& [first, a] : worth)
        for (const auto& [next, b] : worth)
            if (Tiles::CompareCard(first, next) != (b > a) - (b < a))
                FAIL() << PrintToString(first) << PrintToString(next);
    // A tie is the banker's.
    EXPECT_EQ(Tiles::kRules.DeduceWinner(std::array<Card, 8>{0x0C, 0x07, 0x02, 0x22, 0x2C, 0x17, 0x04, 0x06}), 0b001);
}

TEST(RedNineRules, EveryTwoHandsCompareByPairThenPointsThenRedCards) {
    std::vector<std::pair<Hand, int>> worth;
    for (const Hand hand : allPairs(RedNine::m_cbCardListData)) {
        const int a = hand[0] & 15, b = hand[1] & 15;
        const int points = a * b == 16 && a != b ? 10 : (a + b) % 10;
        worth.emplace_back(hand, a == b ? 1000 * a : 10 * points + !(hand[0] & 0x10) + !(hand[1] & 0x10));
    }
    ASSERT_THAT(worth, SizeIs(780));
    for (const auto& [first, a] : worth)
        for (const auto& [next, b] : worth)
            if (RedNine::CompareCard(first, next) != (b > a ? 1 : -1))
                FAIL() << PrintToString(first) << PrintToString(next);
}

TEST(BettingRules, AHandOfTheWrongSizeIsWorthNothingAndLogged) {
    const LogWatch log;
    const Card three[] = {1, 2, 3};
    std::uint8_t multiple = 0;
    const std::vector<int> answers = {Ox::GetCardType(three),
                                      Ox::CompareCard(three, three, multiple),
                                      Tiles::GetCardType(three),
                                      Tiles::GetCardImageIndex(three),
                                      Tiles::CompareCard(three, three),
                                      RedNine::GetCardType(three),
                                      RedNine::CompareCard(three, three)};
    EXPECT_THAT(answers, Each(0));
    EXPECT_THAT(log.assertions(), SizeIs(answers.size()));
}

TEST(BettingRules, AShuffleKeepsEveryCard) {
    auto cards = Ox::m_cbCardListData;
    Ox::RandCardListEx(cards);
    EXPECT_NE(cards, Ox::m_cbCardListData);
    std::ranges::sort(cards);
    EXPECT_EQ(cards, Ox::m_cbCardListData);
}

TEST(BettingRules, TheTightestOfBankerPlayerAndRoomLimitsABet) {
    const BetBook book{{0, 100'000, 30'000, 120'000}, {0, 1000}, 500'000, 100'000};
    EXPECT_EQ(book.room(Ox::kRules, 2'600'000), 10'000);
    EXPECT_EQ(book.room(Ox::kRules, std::nullopt), 49'000);
    EXPECT_EQ(book.room(Tiles::kRules, 260'000), 10'000);
    EXPECT_EQ(book.room(Tiles::kRules, 9'000'000), 100'000);
    EXPECT_EQ(book.room(Tiles::kRules, 9'000'000, 2), 70'000);
    EXPECT_LT(book.room(Tiles::kRules, 9'000'000, 3), 0);
}

// A game that the table cannot play does not build: its variant is refused where it is declared.
namespace shapes {

template <const Rules& rules, const BettingStyle& style>
concept Playable = requires {
    typename std::integral_constant<int, (BettingVariant(0, "", "", rules, style, {}, nullptr), 0)>;
};

constexpr Rules kOneCardHands = {RedNine::m_cbCardListData, 4, 1, kThreeHandAreas, 1, true, RedNine::CompareCard};
constexpr engine::Vec2 kOnePlace[] = {{35, 70}};
constexpr BettingStyle kOneCardStyle = [] {
    BettingStyle style = kTwoCardStyle;
    style.dealtPlaces = kOnePlace;
    return style;
}();
constexpr Rules kThreeCardHands = {RedNine::m_cbCardListData, 4, 3, kThreeHandAreas, 1, true, RedNine::CompareCard};
constexpr HandSet kTwoAreas[] = {0b001, 0b010};
constexpr Rules kTwoAreaGame = {RedNine::m_cbCardListData, 4, 2, kTwoAreas, 1, true, RedNine::CompareCard};
constexpr HandSet kFourthHandArea[] = {0b001, 0b011, 0b101, 0b010, 0b100, 0b1000};
constexpr Rules kUndealtHand = {RedNine::m_cbCardListData, 4, 2, kFourthHandArea, 1, true, RedNine::CompareCard};
constexpr Rules kNoLiability = {RedNine::m_cbCardListData, 4, 2, kThreeHandAreas, 0, true, RedNine::CompareCard};

static_assert(Playable<RedNine::kRules, kTwoCardStyle> && Playable<Tiles::kRules, kTwoCardStyle>);
// The face-down card is the last but one.
static_assert(!Playable<kOneCardHands, kOneCardStyle>);
// The style's sizes disagree with the rules: two dealt places, six fields of chips.
static_assert(!Playable<kThreeCardHands, kTwoCardStyle> && !Playable<kTwoAreaGame, kTwoCardStyle>);
static_assert(!Playable<kUndealtHand, kTwoCardStyle> && !Playable<kNoLiability, kTwoCardStyle>);

} // namespace shapes
