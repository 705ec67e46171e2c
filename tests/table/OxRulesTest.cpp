/*
 * Checks the ox card rules against an independent count over the five-card hands of a 52-card
 * deck. The parameterised test walks the hands, and isRatedRightly compares CGameLogic with
 * pointsByBruteForce and the rules for special hands. A second test pins the order after sorting
 * and grouping, and the rating of a hand as it lies.
 */
#include "OxTable/GameLogic.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Hand = CGameLogic::Hand;

int pointsByBruteForce(const Hand& hand) {
    int points[5];
    int total = 0;
    for (int index = 0; index < 5; ++index)
        total += points[index] = std::min(hand[index] & 15, 10);
    // The first triple found will do: its sum is a multiple of ten, so the other two cards hold
    // the total modulo ten. As 0 means no ox, a total of 29 gives 9 but 30 gives 10.
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < a; ++b)
            for (int c = 0; c < b; ++c)
                if ((points[a] + points[b] + points[c]) % 10 == 0)
                    return (total - 1) % 10 + 1;
    return 0;
}

bool isRatedRightly(const Hand& hand) {
    int count[14] = {};
    int sum = 0;
    for (const int card : hand)
        ++count[card & 15], sum += card & 15;
    const int faces = count[11] + count[12] + count[13];
    const int small = count[1] + count[2] + count[3] + count[4];
    const int points = pointsByBruteForce(hand);
    // Four alike come before five faces: J, J, J, J, Q is 11, not 12.
    const int byOx = std::ranges::count(count, 4) ? 11 : faces == 5 ? 12 : small == 5 && sum <= 10 ? 13 : points;
    const int byNiu = faces == 5 ? 12 : faces == 4 && count[10] == 1 ? 11 : points;

    Hand sorted = hand;
    Hand grouped = hand;
    // GetOxCard must run before GetCardTypeNiuManual, which rates the order it leaves.
    return CGameLogic::GetCardTypeOx(sorted) == byOx && CGameLogic::GetCardTypeNiu(hand) == byNiu &&
           CGameLogic::GetOxCard(grouped) == (points > 0) && CGameLogic::GetCardTypeNiuManual(grouped) == byNiu;
}

// Split by the first card's place modulo 4, so that the parts run side by side.
struct OxRulesOverAllHands : testing::TestWithParam<int> {};

TEST_P(OxRulesOverAllHands, AgreeWithBruteForce) {
    const auto& deck = CGameLogic::m_cbCardListData;
    for (int a = GetParam(); a < 52; a += 4)
        for (int b = 0; b < a; ++b)
            for (int c = 0; c < b; ++c)
                for (int d = 0; d < c; ++d)
                    for (int e = 0; e < d; ++e)
                        if (const Hand hand{deck[a], deck[b], deck[c], deck[d], deck[e]}; !isRatedRightly(hand))
                            FAIL() << testing::PrintToString(hand);
}

INSTANTIATE_TEST_SUITE_P(Quarters, OxRulesOverAllHands, testing::Range(0, 4));

TEST(OxRules, SortAndGroupInTheOrderThatGoesOnTheWire) {
    Hand cards{0x05, 0x1A, 0x35, 0x0A, 0x3A};
    CGameLogic::SortCardList(cards);
    EXPECT_EQ(cards, (Hand{0x3A, 0x1A, 0x0A, 0x35, 0x05}));
    CGameLogic::GetOxCard(cards);
    EXPECT_EQ(cards, (Hand{0x0A, 0x35, 0x05, 0x3A, 0x1A}));

    // The first three cards as they lie decide: 7+7+6 is 20 and leaves 14, so 4 despite the four
    // sevens. Below, 4+5+10 is 19, so 0, although 10+7+3 would fit.
    EXPECT_EQ(CGameLogic::GetCardTypeOxManual({0x07, 0x17, 0x06, 0x27, 0x37}), 4);
    EXPECT_EQ(CGameLogic::GetCardTypeOxManual({0x04, 0x05, 0x0A, 0x07, 0x03}), 0);
}

} // namespace
