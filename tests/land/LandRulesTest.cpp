// The card rules and the hint search.
#include "Land/HintSearch.h"
#include "LandCards.h"
#include "base/Random.h"

#include <gmock/gmock.h>

using namespace NsLand;
using Logic = NsLand::CGameLogic;

namespace {

// The type and comparison checks below take their cards in this order, highest value first.
CardList sorted(std::string_view text) {
    return Logic::SortedByValue(cardsOf(text));
}

std::string listOf(const tagSearchCardResult& hints) {
    std::string text;
    for (const CardList& hint : hints)
        text += (text.empty() ? "" : " ") + textOf(hint);
    return text;
}

// Each list stands under the type it must get. Where two readings are possible one wins:
// "333444555666" is four triples in line, not three with single cards. A 2 or a joker never
// extends a line, and "55556667" is not split into 555 666 with 5 and 7.
TEST(LandRules, TypesEachCombination) {
    const std::pair<CardType, std::vector<std::string_view>> cases[] = {
        {TYPE_SINGLE, {"3", "W"}},
        {TYPE_PAIR, {"22"}},
        {TYPE_THREE, {"222"}},
        {TYPE_SINGLE_LINE, {"TJQKA", "3456789TJQKA"}},
        {TYPE_PAIR_LINE, {"334455", "QQKKAA"}},
        {TYPE_THREE_LINE, {"333444", "333444555666"}},
        {TYPE_THREE_TAKE_ONE, {"222W", "33344499", "333444555wW2"}},
        {TYPE_THREE_TAKE_PAIR, {"333KK", "3334447799"}},
        {TYPE_FOUR_TAKE_TWO, {"555599", "5555wW"}},
        {TYPE_FOUR_TAKE_TWO_PAIRS, {"555533KK"}},
        {TYPE_BOMB, {"7777"}},
        {TYPE_ROCKET, {"wW"}},
        {TYPE_INVALID,
         {"", "34", "3344", "3456", "JQKA2", "34568", "345677", "KKAA22", "334466", "AAA222", "333wW", "33334",
          "33334444", "55556667", "999555444333", "333444567", "33333", "333333", "77777777777777777777"}}};
    for (const auto& [type, lists] : cases)
        for (const std::string_view list : lists)
            EXPECT_EQ(Logic::GetCardType(sorted(list)), type) << list;

    using Bytes = std::vector<std::uint8_t>;
    // The high half of a byte is the colour, the low half the face. Refused are a rocket with the
    // small joker first, a zero byte, a joker of colour 0, an ace of colour 4, a colour 5, and a
    // list far longer than a hand.
    for (const Bytes& odd :
         {Bytes{0x4E, 0x4F}, Bytes{0x00}, Bytes{0x0E}, Bytes{0x41}, Bytes{0x53, 0x03}, Bytes(255, 3)})
        EXPECT_EQ(Logic::GetCardType(odd), TYPE_INVALID) << testing::PrintToString(odd);
}

TEST(LandRules, ComparesPlays) {
    using Pair = std::pair<std::string_view, std::string_view>;
    // The second of each pair beats the first, and the reverse is checked too. Side cards do not
    // count: "4445" beats "333A". A bomb beats four with two, whatever its value.
    for (const auto& [lower, higher] :
         {Pair{"K", "A"}, Pair{"A", "2"}, Pair{"2", "w"}, Pair{"w", "W"}, Pair{"34567", "45678"}, Pair{"333A", "4445"},
          Pair{"333444AA22", "4445556677"}, Pair{"3333AK", "444456"}, Pair{"AAAA22", "3333"}, Pair{"AAAA", "2222"},
          Pair{"2222", "wW"}}) {
        EXPECT_TRUE(Logic::CompareCard(sorted(lower), sorted(higher))) << higher;
        EXPECT_FALSE(Logic::CompareCard(sorted(higher), sorted(lower))) << lower;
    }
    // None of these beats the first: equal value, another length, another type, or no combination
    // at all.
    for (const auto& [first, next] : {Pair{"9", "9"}, Pair{"3", "44"}, Pair{"34567", "456789"},
                                      Pair{"3334", "55566678"}, Pair{"333444", "556677"}, Pair{"33", "45"}})
        EXPECT_FALSE(Logic::CompareCard(sorted(first), sorted(next))) << next;
}

TEST(LandRules, SortsAndRemovesCards) {
    CardList hand(cardsOf("35K353"));
    Logic::SortCardList(hand, SORT_BY_VALUE);
    // Equal values go by falling colour, so the order of the bytes is fixed and not only that of
    // the faces.
    EXPECT_THAT(std::vector(hand.begin(), hand.end()), testing::ElementsAre(0x0D, 0x15, 0x05, 0x23, 0x13, 0x03));
    Logic::SortCardList(hand, SORT_BY_COUNT);
    EXPECT_EQ(textOf(hand), "33355K");
    // The hand holds one K, so the removal fails as a whole and neither the 3 nor the K is taken.
    EXPECT_FALSE(Logic::RemoveCardList(cardsOf("3KK"), hand));
    EXPECT_EQ(textOf(hand), "33355K");
    EXPECT_TRUE(Logic::RemoveCardList(cardsOf("533"), hand));
    EXPECT_EQ(textOf(hand), "35K");
}

TEST(LandHints, ComeInTheirOrder) {
    const struct {
        // The hints are listed in the order in which the button offers them. Against "3", the hand
        // "4558889" gives the single 4 and 9 first, then the 5 out of a pair, then the 8 out of a
        // triple. Bombs and the rocket come last.
        std::string_view hand, turn, hints;
    } cases[] = {{"33KKK", "", "KKK33 33 3 KKK KKK3 KKK33"},
                 {"345677788899TTTTwW", "", "3 99 777 7773 77799 3456789T 778899TT 777888 TTTT Ww"},
                 {"4558889", "3", "4 9 5 8"},
                 {"45566668889", "3", "4 9 5 8 6 6666"},
                 {"456789T", "34567", "45678 56789 6789T"},
                 {"9TJQKA2", "89TJQ", "9TJQK TJQKA"},
                 {"9999TJQKA2wW", "TJQKA", "9999 Ww"},
                 {"QQKKAAA22", "JJQQKK", "QQKKAA"},
                 {"wW", "2", "w W Ww"},
                 {"33339999wW", "5555", "9999 Ww"},
                 {"2222AAAA", "wW", ""},
                 {"444999KK3", "555AA", "999KK"},
                 {"8888335J", "6666AK", "88885J 8888"},
                 {"555666789", "65444333", "55566687"},
                 {"5556667788", "33344499TT", "5556668877"},
                 {"55556667", "33344489", "5555"},
                 {"555566679", "333444JQ", "55566697 5555"},
                 {"3333456", "79", "3333"}};
    for (const auto& [hand, turn, hints] : cases)
        EXPECT_EQ(listOf(SearchOutCard(cardsOf(hand), cardsOf(turn))), hints) << hand << " against " << turn;

    // Three triples would need three wings, but only 99 is left. So the upper two triples are
    // used, and 333 lends cards for the wings.
    EXPECT_EQ(listOf(SearchThreeTwoLine(cardsOf("33344455599"))), "4445559933 44455533");
}

// The turns are the leads of other hands, and planes; a small deck makes the long combinations common.
TEST(LandHints, AreHeldValidAndBeatTheTurn) {
    base::Random random(8);
    std::set<CardType> answered;
    for (int deal = 0; deal < 600; ++deal) {
        std::vector deck(Logic::m_cbCardData.begin(), Logic::m_cbCardData.end());
        if (deal % 2)
            deck = cardsOf("3333444455556666777788889999wW");
        // Each draw shuffles the whole deck and takes 1 to 20 cards, so the two hands are
        // independent and may share cards.
        const auto draw = [&] {
            std::ranges::shuffle(deck, random);
            return CardList(Cards(deck).first(1 + random.below(20)));
        };
        const CardList other = draw();
        const CardList hand = draw();
        tagSearchCardResult turns = SearchOutCard(other, {});
        turns.append(SearchThreeTwoLine(other));
        turns.append(SearchTakeCardType(other, 0, 4, 1 + random.below(2)));
        // An empty turn asks for a lead.
        turns.push_back({});
        ASSERT_FALSE(SearchOutCard(hand, {}).empty());

        for (const CardList& turn : turns)
            for (const CardList& hint : SearchOutCard(hand, turn)) {
                // Hints list their main cards first, while the type and comparison checks want
                // value order.
                const CardList play = Logic::SortedByValue(hint);
                CardList rest = hand;
                // Removing the hint from a copy of the hand proves that every card of it is held,
                // duplicates included.
                ASSERT_TRUE(Logic::RemoveCardList(hint, rest) && Logic::GetCardType(play) != TYPE_INVALID &&
                            (turn.empty() || Logic::CompareCard(Logic::SortedByValue(turn), play)))
                    << textOf(hint) << " from " << textOf(hand) << " against " << textOf(turn);
                answered.insert(Logic::GetCardType(play));
            }
    }
    // The types count from 1 up to the rocket, so this size means that each of them was hinted at
    // least once.
    EXPECT_THAT(answered, testing::SizeIs(TYPE_ROCKET));
}

} // namespace
