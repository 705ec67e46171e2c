#include "PokerScreen.h"
#include "base/Saturating.h"
#include "protocol/Common.h"
#include "support/ScriptedTable.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr const char* kOpen = "Button_1";
constexpr const char* kRaise2 = "Button_2";
constexpr const char* kRaise5 = "Button_3";
constexpr const char* kRaise10 = "Button_4";
constexpr const char* kFollow = "Button_5";
constexpr const char* kGiveUp = "Button_6";
constexpr const char* kCompare = "Button_7";
constexpr const char* kLook = "Button_8";
constexpr unsigned kNobody = 0xFFFF;

/// The player sits on chair 1, so views 0 to 3 show chairs 3, 0, 1 and 2. The cell is 100, comparing starts after
/// round 1 and the betting ends after round 5.
struct Zajinhua : Test, ScriptedTable {
    Zajinhua() : ScriptedTable(KIND_ZAJINHUA) {
        seat({{.chair = 1, .status = 5},
              {.id = 900, .chair = 0, .status = 5, .nickname = "阿强"},
              {.id = 902, .chair = 2, .status = 5, .nickname = "一个很长的名字", .gender = 2},
              {.id = 903, .chair = 3, .status = 5, .nickname = "老王"}});
        sendFreeScene();
    }

    void sendFreeScene() { sendScene(0, RawRecord(77).i64(16, -70).i64(48, 910).raw(72, {5, 1, 8, 15, 4})); }
    void startRound(unsigned banker, unsigned first, std::int64_t cell = 100) {
        sendGame(100, RawRecord(37).i64(8, cell).i64(16, 1).u8(32, 1).u16(33, banker).u16(35, first));
        wait(1);
    }
    void stake(unsigned chair, unsigned next, std::int64_t amount, std::int64_t times, unsigned round) {
        sendGame(101, RawRecord(24).u16(0, next).u16(2, chair).i64(6, amount).i64(14, times).u8(23, round));
    }
    void compare(unsigned next, unsigned asker, unsigned target, unsigned loser) {
        sendGame(105, RawRecord(8).u16(0, next).u16(2, asker).u16(4, target).u16(6, loser));
    }
    /// Chair c holds 2, 3 and 4 of colour c, and nobody has compared.
    static RawRecord endRecord(std::array<std::int64_t, 4> scores) {
        RawRecord end(279);
        for (unsigned chair = 0; chair < 4; ++chair) {
            end.i64(8 + 8 * chair, scores[chair]).i64(116 + 8 * chair, -1);
            for (unsigned card = 0; card < 3; ++card)
                end.u8(104 + 3 * chair + card, 16 * chair + 2 + card);
        }
        return end;
    }
    static RawRecord playingScene(unsigned current) {
        RawRecord scene(149);
        scene.i64(8, 100).i64(16, 5).i64(40, 33).i64(72, 44).u16(96, 2).u16(98, current);
        scene.raw(100, {1, 1, 0, 0}).raw(104, {1, 1, 0, 1}).i64(108, 600).i64(116, 500).i64(124, 100).i64(132, 300);
        return scene.raw(140, {0x05, 0x31, 0x99}).raw(144, {5, 1, 8, 15, 4});
    }

    std::vector<int> cards() const { return cardsShown(*this, "pic_ZajinhuaCard"); }
    Texts chips() const { return picturesLike("m_Game6_Jetton_"); }
    Texts enabledButtons() const {
        Texts names = {kOpen, kRaise2, kRaise5, kRaise10, kFollow, kGiveUp, kCompare, kLook};
        std::erase_if(names, [this](const std::string& name) { return !canPress(*this, name); });
        return names;
    }
    std::optional<RawRecord> sentBy(std::string_view button, std::uint16_t sub) {
        press(button);
        return takeGame(sub);
    }
    void tapCardsOfView(std::size_t view) {
        driver().tap(findAll("Image_Card2").at(view).box.centre());
        wait();
    }
};

TEST_F(Zajinhua, StakesFollowTheTimesAndDoubleAfterLooking) {
    EXPECT_TRUE(game.take(100, 2)) << "ready without being asked";
    sendStatus(903, 2);
    startRound(0, 1);
    EXPECT_THAT(cards(), AllOf(SizeIs(9), Each(54))) << "only playing users are dealt in";
    EXPECT_THAT(chips(), AllOf(SizeIs(3), Each("m_Game6_Jetton_4")));
    EXPECT_THAT(enabledButtons(), ElementsAre(kRaise2, kRaise5, kRaise10, kGiveUp, kLook));
    EXPECT_EQ(sentBy(kRaise2, 1), stakeOf(200, 1));
    stake(1, 2, 200, 2, 1);
    EXPECT_THAT(enabledButtons(), IsEmpty());

    sendGame(106, RawRecord(5).u16(0, 2));
    stake(0, 1, 516, 5, 2);
    EXPECT_THAT(Texts(chips()), IsSupersetOf({"m_Game6_Jetton_5", "m_Game6_Jetton_2", "m_Game6_Jetton_1"}));
    EXPECT_THAT(enabledButtons(), ElementsAre(kRaise10, kFollow, kGiveUp, kCompare, kLook));
    EXPECT_EQ(sentBy(kFollow, 1), stakeOf(500, 0));
    EXPECT_TRUE(sentBy(kLook, 4));
    sendGame(106, RawRecord(5).u16(0, 1).raw(2, {0x02, 0x31, 0x1D}));
    EXPECT_THAT(cards(), ElementsAre(54, 54, 54, 39, 25, 1, 58, 58, 58));
    EXPECT_EQ(sentBy(kFollow, 1), stakeOf(1000, 0));
    EXPECT_EQ(sentBy(kRaise10, 1), stakeOf(2000, 1));
    EXPECT_EQ(textOf(*this, "Text_Total"), "1016");
    EXPECT_EQ(textOf(*this, "Text_Me"), "300");
    snapshot("zjh-turn");

    EXPECT_TRUE(sentBy(kGiveUp, 2));
    sendGame(102, chairRecord(1));
    EXPECT_THAT(cards(), ElementsAre(54, 54, 54, 55, 55, 55, 58, 58, 58));
    EXPECT_FALSE(sees(kFollow) || sees("Panel_Clock"));
    takeSounds();
    sendGame(104, endRecord({400, -300, -100, 0}));
    EXPECT_THAT(cards(), ElementsAre(54, 54, 54, 16, 15, 14, 58, 58, 58)) << "the own cards, which were looked at";
    EXPECT_EQ(textOf(*this, "TextEnd_Win"), ".400");
    EXPECT_THAT(findAll("TextEnd_Lose"), SizeIs(2));
    EXPECT_THAT(takeSounds(), ElementsAre("sound/game/GAME_LOST.mp3"));
    wait(0.3);
    EXPECT_THAT(chips(), IsEmpty());
}

TEST_F(Zajinhua, ComparesByChoiceByTheClockAndStraightAwayBetweenTwo) {
    startRound(0, 0);
    stake(0, 1, 200, 2, 2);
    EXPECT_EQ(sentBy(kCompare, 1), stakeOf(400, 2));
    EXPECT_TRUE(takeGame(6));
    tapCardsOfView(0);
    sendGame(110, chairRecord(1));
    stake(1, 1, 400, 2, 2);
    EXPECT_THAT(findAll("Image_PK"), SizeIs(3)) << "a late echo of the stake does not end the choice";
    snapshot("zjh-choose");
    tapCardsOfView(2);
    EXPECT_FALSE(takeGame(3)) << "neither too early nor with oneself";
    tapCardsOfView(0);
    EXPECT_EQ(takeGame(3), chairRecord(3));

    compare(1, 1, 3, 3);
    wait(1.1);
    EXPECT_GT(find("Image_x2").value().box.centre().x, 400) << "the stroke hits the second hand";
    EXPECT_FALSE(sees(kCompare));
    snapshot("zjh-duel");
    wait(1);
    EXPECT_THAT(cards(), ElementsAre(56, 56, 56, 54, 54, 54, 54, 54, 54, 54, 54, 54));

    sendGame(102, chairRecord(0));
    sendGame(110, chairRecord(1));
    wait(4.1);
    EXPECT_EQ(takeGame(3), chairRecord(2)) << "the previous chair that still plays";
    EXPECT_EQ(sentBy(kCompare, 3), chairRecord(2));
    EXPECT_FALSE(takeGame(6));
    compare(kNobody, 1, 2, 2);
    wait(1.8);
    EXPECT_FALSE(takeGame(7));
    wait(0.4);
    EXPECT_TRUE(takeGame(7));

    sendGame(104, endRecord({-300, 12000, -100, -100}).i64(80, 1500).u16(124, 3).u16(126, 2).u16(128, 4).u8(150, 1));
    EXPECT_THAT(cards(), ElementsAre(42, 41, 40, 55, 55, 55, 16, 15, 14, 29, 28, 27));
    EXPECT_EQ(textOf(*this, "TextEnd_Win"), ".1/3500");
    wait(1.05);
    EXPECT_EQ(textOf(*this, "Atlas_Xijin"), "4");
    press("Button_His");
    EXPECT_EQ(textOf(*this, "Text_total2"), "14410");
    snapshot("zjh-end");
    wait(1.2);
    EXPECT_FALSE(sees("Atlas_Xijin"));
}

TEST_F(Zajinhua, BooksTheEndOfARoundThatThePlayerHasLostByComparing) {
    startRound(0, 1);
    compare(2, 1, 0, 1);
    wait(2.1);
    sendGame(104, endRecord({300, -300, 0, 0}));
    press("Button_His");
    EXPECT_EQ(textOf(*this, "Text_last2") + " " + textOf(*this, "Text_total2"), "-300 610");
}

TEST_F(Zajinhua, PlaysAutomaticallyAndOpensAfterTheLastRound) {
    startRound(0, 1);
    press("Button_9");
    wait(1);
    EXPECT_EQ(takeGame(1), stakeOf(200, 0));
    press("Button_11");
    EXPECT_TRUE(sees("Button_9") && sees("Button_12"));
    wait(1);
    EXPECT_TRUE(takeGame(2));

    stake(0, 1, 600, 2, 6);
    EXPECT_THAT(enabledButtons(), ElementsAre(kOpen));
    wait(2.5);
    EXPECT_TRUE(takeGame(5));
    EXPECT_FALSE(takeGame(5) || takeGame(2));
    sendGame(109, RawRecord(8).u16(0, 0));
    wait(1);
    snapshot("zjh-flash");
    EXPECT_FALSE(takeGame(7));
    wait(1.3);
    EXPECT_TRUE(takeGame(7));
    EXPECT_THAT(cards(), ElementsAre(56, 56, 56, 54, 54, 54, 56, 56, 56, 56, 56, 56));

    sendGame(104, endRecord({1, -100, 1, 1}).u16(148, 1));
    EXPECT_THAT(cards(), Each(Lt(52)));
    EXPECT_THAT(chips(), AllOf(SizeIs(9), Each("m_Game6_Jetton_4"))) << "1000 among three is 300 each";
}

TEST_F(Zajinhua, MakesNoAutomaticMoveForATurnFromBeforeTheBackground) {
    startRound(0, 1);
    press("Button_9");
    driver().background();
    driver().foreground();
    wait(2);
    EXPECT_EQ(game.connectionCount(), 2);
    EXPECT_FALSE(takeGame(1));
}

TEST_F(Zajinhua, RestoresARoundFromItsScene) {
    sendScene(100, playingScene(1));
    EXPECT_THAT(cards(), ElementsAre(54, 54, 54, 58, 58, 58, 39, 64, 4));
    EXPECT_THAT(chips(), ElementsAre("m_Game6_Jetton_6", "m_Game6_Jetton_5"));
    EXPECT_THAT(enabledButtons(), ElementsAre(kRaise10, kFollow, kGiveUp));
    EXPECT_EQ(textOf(*this, "AtlasLabel_1"), "15");
    EXPECT_GT(find("Image_Bank").value().box.centre().x, 600);
    EXPECT_EQ(sentBy(kFollow, 1), stakeOf(1000, 0));
    press("Button_His");
    EXPECT_EQ(textOf(*this, "Text_last2") + " " + textOf(*this, "Text_total2"), "33 44");

    sendScene(100, playingScene(1).u8(143, 1));
    wait();
    EXPECT_TRUE(takeGame(6));
    sendScene(100, playingScene(3).u8(143, 1));
    EXPECT_EQ(textOf(*this, "AtlasLabel_1"), "4");
    EXPECT_THAT(chips(), SizeIs(2));

    press("Button_Return");
    pressOk();
    EXPECT_TRUE(game.take(3, 4)) << "stands up";
    EXPECT_TRUE(isInRoomList());
}

TEST_F(Zajinhua, TheReadyClockEndsTheVisitUnlessASceneComes) {
    startRound(0, 0);
    sendGame(104, endRecord({}));
    EXPECT_THAT(chips(), SizeIs(4)) << "nobody has won them";
    press("Button_ChangeTable");
    EXPECT_TRUE(game.take(3, 10) && game.take(100, 1));
    sendFreeScene();
    wait(10);
    ASSERT_FALSE(isInRoomList());

    startRound(0, 0);
    sendGame(104, endRecord({}));
    wait(8.2);
    EXPECT_TRUE(isInRoomList());
}

TEST_F(Zajinhua, DropsOrCapsWhatNoServerShouldSend) {
    startRound(0, 1, 0);
    log().clear();
    stake(4, 2, 500, 2, 1);
    sendGame(106, RawRecord(5).u16(0, 4));
    sendGame(102, chairRecord(4));
    compare(0, 4, 1, 1);
    compare(0, 0, 1, 4);
    EXPECT_THAT(log().assertions(), SizeIs(5));
    EXPECT_THAT(cards(), AllOf(SizeIs(12), Each(54)));
    EXPECT_TRUE(sees(kGiveUp));

    for (unsigned turn = 0; turn < 8; ++turn)
        stake(turn % 4, 1, base::kLargestAmount, base::kLargestAmount, 2);
    EXPECT_THAT(chips(), SizeIs(200));
    for (unsigned chair = 0; chair < 4; ++chair)
        sendGame(102, chairRecord(chair));
    stake(0, 1, 0, base::kLargestAmount, 2);
    EXPECT_TRUE(sentBy(kCompare, 1)) << "although nobody plays";
    sendGame(104, endRecord({base::kLargestAmount, 1, base::kLowestAmount, 0}).i64(72, 1));
    wait(0.3);
    EXPECT_THAT(chips(), IsEmpty());
}

} // namespace
