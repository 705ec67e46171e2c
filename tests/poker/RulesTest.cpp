#include "PokerTable/CardPictures.h"
#include "Zajinhua/ZajinhuaLogic.h"
#include "practice-server/games/StudRules.h"

#include <gmock/gmock.h>

#include <map>

using namespace testing;

namespace {

using Logic = CZajinhuaGameLogic;
using Cards = std::vector<std::uint8_t>;

TEST(ThreeCardRules, AllHandsComeToTheKnownCounts) {
    const auto& deck = Logic::m_cbCardListData;
    std::map<int, int> counts;
    for (std::size_t a = 0; a < deck.size(); ++a)
        for (std::size_t b = 0; b < a; ++b)
            for (std::size_t c = 0; c < b; ++c) {
                std::array hand = {deck[a], deck[b], deck[c]};
                Logic::SortCardList(hand);
                ++counts[Logic::GetCardType(hand)];
            }
    EXPECT_THAT(counts, ElementsAre(Pair(1, 16'440 - 60), Pair(2, 3744), Pair(3, 720), Pair(4, 1096), Pair(5, 48),
                                    Pair(6, 52), Pair(7, 60)));
}

TEST(ThreeCardRules, HandsCompareByTypeThenValueAndNeverByColour) {
    const Cards k235 = {0x02, 0x13, 0x25};
    const struct {
        const char* what;
        Cards stronger, weaker;
    } cases[] = {{"three over straight flush", {0x02, 0x12, 0x22}, {0x31, 0x3D, 0x3C}},
                 {"straight flush over flush", {0x01, 0x02, 0x03}, {0x11, 0x1D, 0x1B}},
                 {"flush over straight", {0x02, 0x03, 0x05}, {0x11, 0x2D, 0x1C}},
                 {"A-2-3 is the lowest straight", {0x02, 0x13, 0x04}, {0x11, 0x22, 0x33}},
                 {"straight over pair", {0x11, 0x22, 0x33}, {0x01, 0x21, 0x0D}},
                 {"K-A-2 is no straight", {0x03, 0x13, 0x04}, {0x0D, 0x11, 0x22}},
                 {"the pair before the odd card", {0x09, 0x19, 0x02}, {0x08, 0x18, 0x01}},
                 {"then the odd card", {0x09, 0x19, 0x0A}, {0x29, 0x39, 0x08}},
                 {"single cards down to the last", {0x01, 0x19, 0x04}, {0x21, 0x39, 0x03}},
                 {"2-3-5 over three", k235, {0x01, 0x11, 0x21}},
                 {"pair over 2-3-5", {0x22, 0x32, 0x03}, k235},
                 {"single cards over 2-3-5", {0x12, 0x03, 0x06}, k235},
                 {"three over 2-3-5 of one colour", {0x04, 0x14, 0x24}, {0x02, 0x03, 0x05}}};
    for (const auto& each : cases) {
        EXPECT_EQ(Logic::CompareCard(each.stronger, each.weaker), 1) << each.what;
        EXPECT_EQ(Logic::CompareCard(each.weaker, each.stronger), 0) << each.what;
    }
    EXPECT_EQ(Logic::CompareCard(k235, Cards{0x35, 0x32, 0x03}), 2);
    EXPECT_EQ(Logic::CompareCard(Cards{0x09, 0x19, 0x0A}, Cards{0x29, 0x3A, 0x39}), 2);
}

TEST(ThreeCardRules, SortsAcesFirstAndDrawsNoCardTwice) {
    Cards hand = {0x3D, 0x01, 0x21};
    Logic::SortCardList(hand);
    EXPECT_THAT(hand, ElementsAre(0x21, 0x01, 0x3D));
    EXPECT_EQ(Logic::GetCardType(Cards{0x01, 0x11}), Logic::HAND_SINGLE);

    Cards drawn(52);
    Logic::RandCardList(drawn);
    EXPECT_THAT(drawn, UnorderedElementsAreArray(Logic::m_cbCardListData));
}

TEST(CardPictures, EveryByteHasAPicture) {
    const std::map<std::uint8_t, int> pictures = {{0, 54},    {0x01, 0},  {0x0D, 12}, {0x0E, 64}, {0x10, 64},
                                                  {0x11, 13}, {0x3D, 51}, {0x40, 64}, {0x41, 52}, {0x4C, 63},
                                                  {0x4D, 64}, {0x51, 64}, {0xFF, 64}};
    for (const auto& [card, picture] : pictures)
        EXPECT_EQ(cardImageIndex(card), picture) << int{card};
}

TEST(StudRules, EachHandBeatsTheOneBeforeIt) {
    const Cards rising[] = {
        {0x01, 0x1D, 0x0C, 0x0B, 0x09}, {0x31, 0x2D, 0x1C, 0x1B, 0x19}, // the same values: the ace's colour decides
        {0x08, 0x18, 0x01, 0x0D, 0x0C}, {0x09, 0x19, 0x08, 0x0A, 0x0B}, // pairs
        {0x0D, 0x1D, 0x0C, 0x1C, 0x0B}, {0x01, 0x11, 0x08, 0x18, 0x09}, // two pairs
        {0x08, 0x18, 0x28, 0x09, 0x0A},                                 // three
        {0x08, 0x19, 0x0A, 0x0B, 0x0C}, {0x0A, 0x1B, 0x0C, 0x0D, 0x01}, // straights
        {0x08, 0x09, 0x0A, 0x0B, 0x0D},                                 // flush
        {0x08, 0x18, 0x28, 0x01, 0x11}, {0x09, 0x19, 0x29, 0x0A, 0x1A}, // full houses
        {0x08, 0x18, 0x28, 0x38, 0x09}, {0x08, 0x09, 0x0A, 0x0B, 0x0C}};
    for (std::size_t index = 1; index < std::size(rising); ++index)
        EXPECT_TRUE(practice::rankStudHand(rising[index - 1]) < practice::rankStudHand(rising[index])) << index;
}

} // namespace
