/*
 * Plays a two-handed stud table against a scripted server and checks both what the screen shows
 * and what the player's buttons send. The fixture packs each server message at fixed byte offsets:
 * 100 starts a round, 101 is a stake, 102 a give-up, 103 further cards, 104 the end and 105 a
 * peek, while a scene restores the whole table. The player's answers are taken back as 1 for a
 * stake, 2 for giving up and 3 for a peek. Cards move over time, so tests wait before they look at
 * them, or look early on purpose.
 */
#include "PokerScreen.h"
#include "engine/Audio.h"
#include "protocol/Common.h"
#include "support/ScriptedTable.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr const char* kFollow = "Button_1";
constexpr const char* kRaise1 = "Button_2";
constexpr const char* kRaise2 = "Button_3";
constexpr const char* kRaise4 = "Button_4";
constexpr const char* kShowHand = "Button_5";
constexpr const char* kGiveUp = "Button_6";
// Stands for the next chair when nobody is to move, as at the end of a betting round.
constexpr unsigned kNobody = 0xFFFF;
constexpr int kBack = 54;

/// The player sits on chair 0, which is the second view. The cell is 100 and the highest total 5000.
struct Gangwu : Test, ScriptedTable {
    explicit Gangwu(unsigned serverType = 1) : ScriptedTable(KIND_GANGWU, serverType) {
        seat({{.chair = 0, .status = 5}, {.id = 900, .chair = 1, .status = 5, .nickname = "阿芳", .gender = 2}});
        sendScene(0, RawRecord(40).i64(0, 100));
        wait();
    }

    /// The player gets pictures 0 (hidden) and 1, the other chair 14.
    void startRound(unsigned first) {
        // A card byte holds the suit in its high half and the rank in its low half, and its
        // picture is suit * 13 + rank - 1: 0x12 gives 13 + 2 - 1 = 14.
        sendGame(100,
                 RawRecord(93).u8(0, 0x01).u16(1, first).i64(5, 400).i64(21, 100).raw(29, {2, 0x12}).i64(31, 5000));
    }
    void bet(unsigned chair, unsigned next, std::int64_t amount, bool showHand = false, bool playerActed = false) {
        RawRecord record(55);
        sendGame(101,
                 record.u16(0, chair).u16(2, next).i64(4, amount).i64(12, amount).raw(20, {showHand, playerActed}));
    }
    void deal(unsigned next, unsigned count, std::initializer_list<std::uint8_t> newCards, unsigned first = 1) {
        // The new cards come as two bytes for each chair, chair 0 first. With a count of 1, the
        // second byte of each pair is unused.
        sendGame(103, RawRecord(18).i64(0, 5000).u16(8, next).u16(10, first).u8(12, count).raw(13, newCards));
    }
    void endRound(std::int64_t result) {
        sendGame(104, RawRecord(42).i64(8, result).i64(16, -result).raw(24, {0x01, 0x11}));
    }
    static RawRecord playingScene() {
        RawRecord scene(113);
        // Bytes 4 and 5 count the cards of each chair, and five bytes for each chair follow. The
        // other's hidden card comes as 0 and is shown as a back.
        scene.raw(4, {3, 3}).raw(6, {0x01, 0x02, 0xEE}).raw(11, {0, 0x12, 0x13}).i64(16, 100).i64(24, 5000);
        return scene.i64(32, 400).i64(40, 200).i64(48, 1'000).i64(56, 400).i64(64, 12'000).i64(72, 5000);
    }

    /// The other chair's cards, then the player's with the cover as the second.
    std::vector<int> cards() const { return cardsShown(*this, "pic_GangwuCard"); }
    Texts enabledButtons() const {
        Texts names = {kFollow, kRaise1, kRaise2, kRaise4, kShowHand, kGiveUp};
        std::erase_if(names, [this](const std::string& name) { return !canPress(*this, name); });
        return names;
    }
    std::optional<RawRecord> betSentBy(std::string_view button) {
        press(button);
        return takeGame(1);
    }
};

TEST_F(Gangwu, ARoundGoesFromRaisesToAShowHand) {
    startRound(0);
    wait(1.1);
    EXPECT_THAT(cards(), ElementsAre(kBack, 14, 0, kBack, 1));
    EXPECT_THAT(enabledButtons(), ElementsAre(kFollow, kRaise1, kRaise2, kGiveUp));
    // Two cells of 100 on top of a stake of 0 make 200. The second value is 1 for a raise and 0
    // for following or a show hand.
    EXPECT_EQ(betSentBy(kRaise2), stakeOf(200, 1));
    bet(0, 1, 200, false, true);
    EXPECT_THAT(enabledButtons(), IsEmpty());
    bet(1, 0, 300, false, true);
    EXPECT_THAT(enabledButtons(), ElementsAre(kFollow, kGiveUp));
    EXPECT_EQ(betSentBy(kFollow), stakeOf(300, 0));
    bet(0, kNobody, 300);

    deal(0, 1, {0x03, 0, 0x13, 0});
    wait(0.7);
    // Each chair has put in 100 at the start and 300 in this betting round: 2 * 400 = 800. A show
    // hand then adds the rest up to the highest total, 5000 - 400 = 4600.
    EXPECT_EQ(textOf(*this, "AtlasLabel"), "800");
    EXPECT_THAT(enabledButtons(), SizeIs(6));
    snapshot("stud-turn");
    EXPECT_EQ(betSentBy(kShowHand), stakeOf(4600, 0));
    EXPECT_TRUE(sees("Image_Suoha"));
    bet(1, kNobody, 4600, true);
    deal(kNobody, 2, {0x04, 0x05, 0x14, 0x15});
    endRound(15000);
    EXPECT_TRUE(sees("Image_Hide")) << "until the deal is over";
    wait(1.1);
    EXPECT_THAT(cards(), ElementsAre(13, 14, 15, 16, 17, 0, 1, 2, 3, 4));
    EXPECT_EQ(textOf(*this, "AtlasLabel_Win"), ".1/5000");
    EXPECT_EQ(textOf(*this, "AtlasLabel"), "1.0000");
    snapshot("stud-end");

    startRound(0);
    endRound(0);
    EXPECT_THAT(findAll("AtlasLabel_Lose"), AllOf(SizeIs(2), Each(Field(&ShownNode::text, ".0"))));
    press("Button_His");
    EXPECT_EQ(textOf(*this, "Text_Tatol2"), "-1,5000");
    snapshot("stud-history");
    // The sum of results belongs to the user, not the chair: a newcomer on chair 1 starts at 0,
    // and the own sum stays.
    sendStatus(900, 1);
    sendUser({.id = 901, .chair = 1});
    EXPECT_EQ(textOf(*this, "Text_Tatol1") + " " + textOf(*this, "Text_Tatol2"), "1,5000 0");
}

TEST_F(Gangwu, CardsSentDuringTheDealQueueUpAndNoneOutlivesItsRound) {
    startRound(1);
    deal(1, 1, {0x03, 0, 0, 0});
    deal(1, 2, {0x04, 0x05, 0x13, 0x14});
    // A hand ends at five cards, so 0x06, the player's sixth, never appears. The other chair got a
    // 0 in the first deal, which adds no card, so its 0x15 still fits.
    deal(1, 1, {0x06, 0, 0x15, 0});
    wait(2.4);
    EXPECT_THAT(cards(), ElementsAre(kBack, 14, 15, 16, 17, 0, kBack, 1, 2, 3, 4));

    startRound(1);
    deal(1, 1, {0x03, 0, 0x13, 0});
    // The new round comes while 0x03 and 0x13 are still queued, and neither may turn up in it.
    startRound(1);
    wait(2.4);
    EXPECT_THAT(cards(), ElementsAre(kBack, 14, 0, kBack, 1));
}

TEST_F(Gangwu, GivingUpByButtonOrByTheClockKeepsTheCardsHidden) {
    startRound(1);
    wait(30);
    EXPECT_FALSE(takeGame(2)) << "the other's clock";
    bet(1, 0, 0);
    wait(30);
    EXPECT_TRUE(takeGame(2));

    startRound(0);
    press(kGiveUp);
    EXPECT_TRUE(takeGame(2));
    sendGame(102, RawRecord(10).u16(0, 0));
    endRound(-100);
    wait(1.2);
    EXPECT_TRUE(sees("Image_Hide"));
    EXPECT_THAT(cards(), Not(Contains(1))) << "the open card is turned down";
    press("Button_Return");
    EXPECT_TRUE(isInRoomList()) << "without a question";
}

TEST_F(Gangwu, RestoresARoundAndPeeks) {
    startRound(0);
    endRound(0);
    sendScene(100, playingScene());
    EXPECT_THAT(cards(), ElementsAre(kBack, 14, 15, 0, kBack, 1, 64));
    // The pot is the sum of both chairs' stakes in the scene, 1000 + 12000.
    EXPECT_EQ(textOf(*this, "AtlasLabel"), "1.3000");
    EXPECT_EQ(textOf(*this, "AtlasLabel_4"), "1.2000");
    EXPECT_EQ(textOf(*this, "Text_4"), "5000");
    EXPECT_FALSE(sees("Button_Start"));
    EXPECT_EQ(betSentBy(kRaise4), stakeOf(800, 1));

    press("Image_Hide");
    EXPECT_TRUE(takeGame(3));
    sendGame(105, RawRecord(7));
    wait(0.45);
    EXPECT_THAT(cards(), ElementsAre(kBack, 14, 15, 0, kBack));
    snapshot("stud-peek");
    sendGame(105, chairRecord(0));
    // The first peek is 0.45 seconds old here and over by 1.0. A restart would leave it only 0.55
    // seconds in when the cards are counted.
    wait(0.55);
    EXPECT_THAT(cards(), SizeIs(7)) << "the second peek has not started afresh";
}

// The same scene allows a raise when no stake came before it. Here the player has already raised
// to 200, and the scene must not wipe that out.
TEST_F(Gangwu, ASceneGivesNoSecondRaiseInOneBettingRound) {
    startRound(0);
    bet(0, 1, 200, false, true);
    sendScene(100, playingScene());
    EXPECT_THAT(enabledButtons(), ElementsAre(kFollow, kShowHand, kGiveUp));
}

TEST_F(Gangwu, DropsWhatNoServerShouldSend) {
    sendScene(100, playingScene());
    const std::vector<int> before = cards();
    log().clear();
    bet(2, 1, 900);
    bet(1, 2, 900);
    deal(1, 3, {4, 5, 6, 7});
    deal(2, 1, {4, 5, 6, 7});
    deal(1, 1, {4, 5, 6, 7}, 2);
    startRound(2);
    sendGame(102, RawRecord(10).u16(0, 2));
    sendGame(105, RawRecord(1));
    sendGame(105, chairRecord(2));
    wait(0.5);
    EXPECT_EQ(cards(), before);
    EXPECT_TRUE(sees("Panel_Clock"));
    EXPECT_EQ(betSentBy(kFollow), stakeOf(400, 0));
    // Six cards for chair 1 are more than a hand holds. This scene and the nine messages above
    // make the ten assertions.
    sendScene(100, playingScene().u8(5, 6));
    EXPECT_THAT(log().assertions(), SizeIs(10));
}

struct GangwuMatch : Gangwu {
    GangwuMatch() : Gangwu(SERVER_TYPE_MATCH) {}
};

TEST_F(GangwuMatch, WaitsForTheServerAndCanBeMuted) {
    EXPECT_FALSE(game.take(100, 2) || sees("Button_ChangeTable"));
    press("Button_Shengyin1");
    // Volumes are not negative, so a sum of 0 means that both are off.
    EXPECT_EQ(engine::audio().getEffectsVolume() + engine::audio().getBackgroundMusicVolume(), 0);
    press("Button_Shengyin2");
    EXPECT_FLOAT_EQ(engine::audio().getBackgroundMusicVolume(), 0.8f);
}

} // namespace
