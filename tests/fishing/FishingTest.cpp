// The fishing table against a scripted server, whose records are written byte by byte.
#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/HostLookup.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Sprite.h"
#include "support/HangingResolver.h"
#include "support/ScriptedTable.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <filesystem>

using namespace testing;
using engine::Vec2;

namespace {

// Sub-commands under which a test takes what the client has sent. The server's own numbers, 100 to
// 117, stand as literals where a test sends them. The type matches the std::uint16_t that
// takeUnscrambled expects.
enum ClientSub : std::uint16_t {
    kShot = 2,
    kHit = 3,
    kSweep = 4,
    kBossHit = 5,
    kLeave = 12,
    kAnswer = 13,
    kExchange = 14
};

// The server's field is 1366 by 768 and the screen 800 by 480, so x = 638 in the field is about
// 373.6 on the screen. The top seat used further down is at 637 instead, which gives about 373.1.
constexpr float kSeatX = 638 * 800 / 1366.f;
// Lies straight above the cannon of chair 1, so a tap here must give a heading of pi.
constexpr Vec2 kAhead{kSeatX, 300};

// Makes a path of two points which starts at a place given in screen coordinates and runs level to
// x = 1400, just past the right edge of the field. The points take eight bytes each from offset 0,
// and their number stands at 40, which leaves room for five. Tests overwrite single values of the
// finished record to get longer or unsound paths.
RawRecord pathRecord(unsigned kind, unsigned id, Vec2 from) {
    RawRecord path(56);
    // The y axis is scaled but not turned over: 300 on the screen becomes 480 in the field.
    const float y = from.y * 768 / 480;
    return path.f32(0, from.x * 1366 / 800).f32(4, y).f32(8, 1400).f32(12, y).u32(40, 2).u32(44, kind).u32(48, id);
}

// The layout is the scene, the count, 300 kinds from offset 8 and 300 ids from 1208, which makes 8
// + 1200 + 1200 = 2408 bytes. The kinds stay 0 unless a test sets them. The count is not limited
// here, because some tests need one that does not fit.
RawRecord formation(unsigned scene, unsigned count) {
    RawRecord record = RawRecord(2408).u32(0, scene).u32(4, count);
    // The ids run from 1000 to 1299 whatever the count is, and so stay clear of the small ids that
    // the tests give to single fish.
    for (unsigned index = 0; index < 300; ++index)
        record.u32(1208 + 4 * index, 1000 + index);
    return record;
}

// The server's word that a shot has been accepted, by default fired straight up from chair 1 at a
// multiple of 100. The change is what the shot does to the score, so it is negative. Tests write a
// fish's id at offset 20 to lock the bullet on it, and other chairs at 8.
RawRecord echo(unsigned id, std::int64_t change = -100) {
    return RawRecord(32)
        .u32(0, 1)
        .u32(4, id)
        .u16(8, 1)
        .u16(10, 0xFFFF)
        .f32(12, engine::kPi)
        .u32(16, 100)
        .i64(24, change);
}

/// Shows the menu item with that picture, which the table keeps hidden, in place of the others.
void offerMenuItem(std::string_view picture, engine::Node* parent = engine::director().getRunningScene()) {
    // The default parent is looked up anew at each outer call, so the search starts from whichever
    // scene is running then.
    for (engine::Node* node : parent->getChildren()) {
        // The prefix is case-sensitive and ends in an underscore, so buttons such as btup.png,
        // btLock.png and Bt_X.png keep their visibility.
        if (const std::string shown = node->describe().picture; shown.starts_with("qisk/gui/bt_"))
            node->setVisible(shown == picture);
        // Goes on below hidden nodes too, since the wanted item may itself be hidden or lie under
        // one that is.
        offerMenuItem(picture, node);
    }
}

/// On chair 1, with multiples from 100 to 200 and slow fish whose boxes are 120 by 60 on the screen. Kind 5 has no
/// speed.
struct FishingTable : ScriptedTable {
    // Seats the player before the game records go out, as the score and the chair come from the
    // user record and not from the configuration. When the constructor returns, the table is ready
    // to be tapped.
    explicit FishingTable(std::int64_t score = 5000, unsigned fishScoreRatio = 1, unsigned maxMultiple = 200)
        : ScriptedTable(58) {
        seat({{.chair = 1, .score = score}});
        startGame(fishScoreRatio, maxMultiple);
    }

    // Sends the configuration, then the scene record, then gives the table 0.3 s. Tests call it
    // again after a change of table or a new log-on, where the client has to be told everything
    // afresh.
    void startGame(unsigned fishScoreRatio = 1, unsigned maxMultiple = 200) {
        RawRecord config =
            RawRecord(892).u32(0, 1).u32(4, fishScoreRatio).u32(12, 100).u32(16, maxMultiple).u32(20, 400).u32(24, 400);
        // There are 40 kinds with one speed, width and height each, in arrays 160 bytes apart. A
        // box of 200 by 100 in the field comes to about 117 by 62 on the screen. The last array
        // has only eight places, so kind % 8 writes the same 40 into each of them five times.
        for (unsigned kind = 0; kind < 40; ++kind)
            config.u32(188 + 4 * kind, kind != 5)
                .u32(348 + 4 * kind, 200)
                .u32(508 + 4 * kind, 100)
                .u32(828 + kind % 8 * 4, 40);
        sendGame(100, config);
        sendSceneRecord();
        wait(0.3);
    }

    // Tests also send this in the middle of a game, where it ends a freeze, forgets shots that
    // were not echoed and puts off the idle countdown.
    void sendSceneRecord() { sendScene(100, RawRecord(102).u32(0, 30)); }
    // Waits after sending, so the fish is already there when the test next taps or locks.
    void addFish(unsigned kind, unsigned id, Vec2 at) {
        sendGame(101, pathRecord(kind, id, at));
        wait();
    }
    // Always books the catch for chair 1; a catch by another chair has to be written out by the
    // test. The id comes before the kind in the record, the reverse of the parameters. The byte at
    // 10 stays 0, since a 1 there would start the ion bullets. Nothing is waited for, so the
    // caller must wait before it looks at the score.
    void catchFish(unsigned kind, unsigned id, std::int64_t score) {
        sendGame(104, RawRecord(19).u16(0, 1).u32(2, id).u32(6, kind).i64(11, score));
    }
    // Gives the places in the order in which the driver lists the nodes. Tests that index the
    // result rely on that order, and must first check that there are enough fish.
    std::vector<Vec2> fishPlaces() {
        std::vector<Vec2> places;
        for (const ShownNode& node : driver().nodes())
            if (node.picture.starts_with("fish"))
                places.push_back(node.box.centre());
        return places;
    }
    // Applies the key byte by byte with exclusive or, starting it again whenever it runs out. The
    // same step scrambles and unscrambles. The key begins anew with each record, so only a whole
    // record can be read, not a part cut from its middle.
    static RawRecord unscrambled(RawRecord record) {
        const std::string key = "7001" + option("FishKeySuffix");
        for (std::size_t at = 0; at < record.size(); ++at)
            record.u8(at, record.bytes()[at] ^ key[at % key.size()]);
        return record;
    }
    // Throws when no such record has been sent, which fails the test at once instead of comparing
    // an empty record.
    RawRecord takeUnscrambled(std::uint16_t sub) { return unscrambled(takeGame(sub).value()); }
    /// Of the shots sent so far.
    std::vector<float> takeHeadings() {
        std::vector<float> headings;
        // The wait stands in the loop's first clause and so runs once, to let shots on their way
        // arrive. The loop then empties the queue: each call tells only of shots since the last
        // one, and some tests call it merely to discard what was fired before.
        for (wait(0.05); const auto shot = takeGame(kShot);)
            headings.push_back(unscrambled(*shot).at<float>(4));
        return headings;
    }
    // Takes the shots out of the queue as it counts them, so a second call straight afterwards
    // gives 0.
    int takeShots() { return static_cast<int>(takeHeadings().size()); }
    // Reads the text of chair 1 only. A test that moves the player to another chair has to look
    // for that chair's own score.
    std::string score() const { return find("score1").value().text; }
};

} // namespace

TEST(Fishing, AShotAndItsHitOnTheFirstOfTwoFishAreReportedScrambled) {
    FishingTable table;
    // The same number as kExchange: on entering, the client asks for a buy-in without any tap.
    EXPECT_EQ(table.takeGame(14), RawRecord().u8(0, 1));
    // Both fish lie on the same spot, so the bullet touches them together and the report has to
    // settle for one. The one added first, 41, is expected.
    table.addFish(3, 41, kAhead);
    table.addFish(4, 42, kAhead);
    table.driver().tap({kSeatX, 400});
    table.wait();
    const RawRecord shot = table.takeUnscrambled(kShot);
    EXPECT_NEAR(shot.at<float>(4), engine::kPi, 1e-3);
    // The heading is calculated and need not be pi to the last bit. It is checked with a tolerance
    // above and then copied into the expected record, so that all the other bytes can be compared
    // exactly.
    EXPECT_EQ(shot, RawRecord(16).u32(0, 1).f32(4, shot.at<float>(4)).u32(8, 100));
    // The client draws no bullet for its own tap. One appears only with the server's echo, which
    // also brings the id 77 that the hit must name.
    EXPECT_THAT(table.picturesLike("bullet"), IsEmpty());

    table.sendGame(103, echo(77));
    table.wait(0.5);
    EXPECT_EQ(table.takeUnscrambled(kHit), RawRecord(22).u16(0, 1).u32(2, 41).u32(6, 1).u32(10, 77).u32(14, 100));
    EXPECT_FALSE(table.takeGame(kHit));
    table.catchFish(3, 41, 400);
    table.wait(1.2);
    // 5000 less the 100 of the echoed shot plus the 400 of the catch.
    EXPECT_EQ(table.score(), "5300");
    EXPECT_THAT(table.fishPlaces(), SizeIs(1));
}

TEST(Fishing, ALockedBulletPassesOtherFishAndReportsTheBossFirst) {
    FishingTable table;
    // Three fish with different parts: kind 3 is in the bullet's way higher up and must be left
    // alone, 20 is the first to be locked, and 15 takes over the lock when 20 is caught.
    table.addFish(3, 1, {kSeatX, 150});
    table.addFish(20, 2, {kSeatX, 380});
    table.addFish(15, 3, {100, 300});
    table.press("qisk/gui/btLock.png");
    EXPECT_TRUE(table.sees("lock_flag_20"));
    // Offset 20 names fish 2 as the bullet's target, and the multiple of 200 replaces the default.
    table.sendGame(103, echo(1).u32(16, 200).u32(20, 2));
    table.wait(0.8);
    // Drops everything but the two kinds of hit report, so that the first entry left shows which
    // of them was sent first. The boss report is compared as it stands, while the ordinary hit has
    // to be unscrambled.
    std::erase_if(table.game.received(), [](const auto& sent) { return sent.sub != kHit && sent.sub != kBossHit; });
    EXPECT_EQ(table.game.received().at(0).data, RawRecord().u32(0, 2));
    EXPECT_EQ(table.takeUnscrambled(kHit).at<int>(2), 2);
    table.catchFish(20, 2, 8000);
    EXPECT_TRUE(table.sees("lock_flag_15"));
}

TEST(Fishing, TheMultipleGoesRoundItsRangeAndIonBulletsLastUntilTheirEnd) {
    FishingTable table;
    // Fires once and gives the bullet kind and the multiple of that shot. The wait lets the cannon
    // reload, so the next call's tap is not swallowed.
    const auto nextShot = [&table] {
        table.driver().tap(kAhead);
        table.wait(0.3);
        const RawRecord shot = table.takeUnscrambled(kShot);
        return std::pair(shot.at<int>(0), shot.at<int>(8));
    };
    // The multiples are 100 and 200 and the table starts at 100. Lowering from 100 goes round to
    // 200 and then down to 100; raising goes to 200 and then round to 100.
    for (const auto& [button, multiple] : {std::pair("red", 200), {"red", 100}, {"add", 200}, {"add", 100}}) {
        table.press(fmt::format("qisk/cannon/bt{}1.png", button));
        EXPECT_THAT(nextShot(), Pair(1, multiple));
    }
    // The 1 at offset 10 switches the shots from bullet kind 1 to kind 5, although this catch
    // names no fish and brings no score. Record 105 switches back, and the multiple is kept
    // throughout.
    table.sendGame(104, RawRecord(19).u16(0, 1).u8(10, 1));
    EXPECT_THAT(nextShot(), Pair(5, 100));
    table.sendGame(105, RawRecord().u16(0, 1));
    EXPECT_THAT(nextShot(), Pair(1, 100));
}

TEST(Fishing, AChangeOfTableCanLeadToATopSeatWhichFiresDownwards) {
    FishingTable table;
    table.press("qisk/gui/btup.png");
    offerMenuItem("qisk/gui/bt_SwitchTable.png");
    table.press("qisk/gui/bt_SwitchTable.png");
    EXPECT_EQ(table.message(), chinese("GoBack"));
    // Forgets what was sent at the old table, so that the two records taken below can only come
    // from the confirmation.
    table.game.received().clear();
    table.pressOk();
    EXPECT_TRUE(table.game.take(3, 10));
    EXPECT_TRUE(table.game.take(100, 1));

    table.sendUser({.chair = 4, .score = 3000});
    table.sendUser({.id = 9, .chair = 3, .nickname = "对面的捕鱼人"});
    // The new table knows nothing of the first one's configuration, and chair 4 has just been
    // given to the player.
    table.startGame();
    const ShownNode score = table.find("score4").value();
    EXPECT_EQ(score.text, "3000");
    EXPECT_NEAR(score.box.centre().x, 637 * 800 / 1366.f + 130, 1);
    // At a top seat the name is the line nearer the screen's edge.
    EXPECT_NEAR(table.find("小明").value().box.centre().y - score.box.centre().y, 13, 0.5);
    table.addFish(20, 7, {kSeatX, 200});
    // This point is behind a cannon at the top edge, so the tap must not fire. For the same reason
    // the tap below goes to y = 100, which is ahead of it, and its heading is 0 where a bottom
    // seat would have pi.
    table.driver().tap({100, 478});
    EXPECT_EQ(table.takeShots(), 0);
    table.driver().tap({637 * 800 / 1366.f, 100});
    table.wait();
    EXPECT_NEAR(table.takeUnscrambled(kShot).at<float>(4), 0, 1e-3);
    table.sendGame(103, echo(5).u16(8, 4).f32(12, 0));
    table.wait(0.5);
    EXPECT_EQ(table.takeUnscrambled(kHit), RawRecord(22).u16(0, 4).u32(2, 7).u32(6, 1).u32(10, 5).u32(14, 100));

    table.addFish(16, 8, {150, 150});
    table.press("qisk/gui/btLock.png");
    // Written by hand because catchFish books for chair 1. The score becomes 3000 - 100 + 250000 =
    // 252900, and the lock must be on the other fish once this one is caught.
    table.sendGame(104, RawRecord(19).u16(0, 4).u32(2, 7).u32(6, 20).i64(11, 250'000));
    table.wait(0.3);
    table.snapshot("top-seat");
    EXPECT_EQ(table.find("score4").value().text, "252900");
    EXPECT_TRUE(table.sees("lock_flag_16"));
}

TEST(Fishing, EachSnapshotIsSavedAndNamedInTurn) {
    FishingTable table;
    offerMenuItem("qisk/gui/bt_Snapeshot.png");
    // Gives the first text on the screen that ends in .png, or an empty string when there is none,
    // which then fails the pattern below.
    const auto shownFile = [&table] {
        for (const ShownNode& node : table.driver().nodes())
            if (node.text.ends_with(".png"))
                return node.text;
        return std::string();
    };
    // The second between the presses keeps the two file names apart. Both pictures are taken
    // before either message is looked at, so the second message has to wait its turn.
    for (int count = 0; count < 2; ++count) {
        table.press("qisk/gui/btup.png");
        table.press("qisk/gui/bt_Snapeshot.png");
        table.wait(1);
    }
    table.snapshot("snapshot");
    std::set<std::string> files;
    // The two seconds in the loop's last clause let the message shown give way to the next, or at
    // the end to none.
    for (int count = 0; count < 2; ++count, table.wait(2)) {
        EXPECT_THAT(shownFile(), MatchesRegex(".*/qisk[0-9]{14}\\.png"));
        EXPECT_TRUE(std::filesystem::exists(shownFile()));
        files.insert(shownFile());
    }
    EXPECT_THAT(files, SizeIs(2));
    EXPECT_FALSE(table.sees("qisk/gui/message_bg.png"));
}

TEST(Fishing, ExtremeButFiniteValuesLeaveTheScreenSound) {
    FishingTable table;
    // Each value is finite, but the distance from FLT_MAX to -FLT_MAX is not: the subtraction
    // overflows to infinity, and a place calculated from it could become NaN.
    table.sendGame(101, pathRecord(0, 1, kAhead).f32(0, FLT_MAX).f32(8, -FLT_MAX));
    table.sendGame(101, pathRecord(0, 2, kAhead).f32(8, 1e30f).f32(16, -FLT_MAX).u32(40, 3));
    table.sendGame(101, pathRecord(20, 3, kAhead).f32(0, 1e18f));
    // Added to 5000 this exceeds the range of the score, which is expected to stop at INT64_MAX
    // and not to wrap to a negative number.
    table.catchFish(20, 3, INT64_MAX);
    // Starts at the largest float. Each round turns the sign and moves one float nearer to zero,
    // which gives twenty different huge headings to both sides. The echoes are for chair 2, so
    // their cost does not touch the player's score.
    float heading = FLT_MAX;
    for (unsigned id = 0; id < 20; ++id, heading = -std::nextafter(heading, 0.f))
        table.sendGame(103, echo(id).u16(8, 2).f32(12, heading));
    table.snapshot("extreme");
    for (const ShownNode& node : table.driver().nodes())
        EXPECT_TRUE(std::isfinite(node.box.origin.x + node.box.origin.y)) << node.picture;
    EXPECT_EQ(table.score(), std::to_string(INT64_MAX));
}

TEST(Fishing, TheCheckCodeIsAnsweredFromTheSharedTable) {
    FishingTable table;
    // Three words are set to indices: 511 is the last the table has, while 512 and ~0u lie beyond
    // it.
    table.sendGame(117, RawRecord(44).u32(4, 511).u32(8, 512).u32(12, ~0u));
    const auto entry = [](std::size_t index) {
        // Each entry is eight hexadecimal digits in one long text, so entry 511 begins at
        // character 4088.
        return static_cast<std::uint32_t>(std::stoul(option("FishCheckTable").substr(8 * index, 8), nullptr, 16));
    };
    RawRecord expected(44);
    // Words 0 and 4 to 9 were sent as 0 and are answered with entry 0. Words 2 and 3 held indices
    // beyond the table and are answered with 0, and the last word stays 0 as well.
    for (const std::size_t word : {0, 4, 5, 6, 7, 8, 9})
        expected.u32(4 * word, entry(0));
    EXPECT_EQ(table.takeGame(kAnswer), expected.u32(4, entry(511)));
}

TEST(Fishing, TheCannonFiresWhileHeldOrOnAutoAndNeverBackwards) {
    FishingTable table;
    table.driver().tap({600, 5});
    EXPECT_EQ(table.takeShots(), 0);
    table.driver().down(kAhead);
    table.wait(1.1);
    // The touch ends without an up event, as when the system takes it away. The shots are counted
    // only after another second, so the four also prove that nothing was fired after the cancel.
    engine::input().cancelTouch();
    table.wait(1);
    EXPECT_EQ(table.takeShots(), 4);

    // This button turns automatic fire on, and 2_1.png below turns it off again. In both parts the
    // first count only discards shots fired before the second that is measured.
    table.press("qisk/cannon/1_1.png");
    table.driver().tap(kAhead);
    table.takeShots();
    table.wait(1);
    EXPECT_GE(table.takeShots(), 3);
    table.press("qisk/cannon/2_1.png");
    table.takeShots();
    table.wait(1);
    EXPECT_EQ(table.takeShots(), 0);
}

TEST(Fishing, TheTablesButtonsNeitherAimNorFireAndAutoFireKeepsTheAim) {
    FishingTable table;
    // Aims to one side on purpose. A heading other than pi makes it visible later if a button
    // press or the automatic fire has turned the cannon.
    table.driver().tap({kSeatX + 150, 300});
    const std::vector<float> aimed = table.takeHeadings();
    ASSERT_THAT(aimed, SizeIs(1));

    // Each press comes after the reload, so only the button can keep a shot back.
    for (const char* button :
         {"qisk/gui/btLock.png", "qisk/gui/btNLock.png", "qisk/gui/btup.png", "qisk/gui/bt_OptionSetting.png",
          "qisk/gui/Bt_X.png", "qisk/gui/btdown.png", "qisk/cannon/btadd1.png", "qisk/cannon/btred1.png"}) {
        table.wait(0.4);
        table.press(button);
        EXPECT_THAT(table.takeHeadings(), IsEmpty()) << button;
    }
    // Holding is tried as well as pressing, since a finger held on the sea would fire several
    // times in this second.
    table.driver().down(table.find("qisk/gui/btLock.png").value().box.centre());
    table.wait(1);
    table.driver().up(table.find("qisk/gui/btLock.png").value().box.centre());
    EXPECT_THAT(table.takeHeadings(), IsEmpty());

    table.press("qisk/cannon/1_1.png");
    table.wait(1);
    EXPECT_THAT(table.takeHeadings(), AllOf(SizeIs(Ge(3)), Each(FloatNear(aimed[0], 1e-4f))));
    table.press("qisk/cannon/2_1.png");
    table.takeHeadings();
    table.wait(1);
    EXPECT_THAT(table.takeHeadings(), IsEmpty());
    // Shows that the cannon still takes aim from a tap on the sea after all those buttons.
    table.driver().tap(kAhead);
    EXPECT_THAT(table.takeHeadings(), ElementsAre(FloatNear(engine::kPi, 1e-3f)));
}

TEST(Fishing, AShortCannonAsksForOneBuyInAtATimeAndNoFasterThanItFires) {
    // The cannon holds 1500 while the highest multiple is 1000, and the finger stays down from
    // here to the end of the test.
    FishingTable table(1500, 1, 1000);
    EXPECT_EQ(table.takeGame(kExchange), RawRecord().u8(0, 1));
    table.driver().down(kAhead);
    table.wait(3);
    // The request made on entering has had no answer yet, so the shooting must not lead to a
    // second one.
    EXPECT_FALSE(table.takeGame(kExchange));

    // The server answers the buy-in on entering, and each of the others at once.
    const RawRecord answer = RawRecord(18).u16(0, 1).i64(10, 1500);
    table.sendGame(102, answer);
    int buyIns = 0;
    // Sixty steps of 0.05 s make three seconds. Every request found in a step is answered at once,
    // so only the rhythm of the cannon is left to hold the requests back. A cannon that fires
    // about every 0.3 s gives around ten, and the limits leave some room on both sides.
    for (int step = 0; step < 60; ++step, table.wait(0.05))
        for (; table.takeGame(kExchange); ++buyIns)
            table.game.send(200, 102, answer);
    EXPECT_THAT(buyIns, AllOf(Ge(8), Le(11)));
}

TEST(Fishing, UnechoedShotsAndTheFreezeLastOnlyUntilTheNextSceneRecord) {
    FishingTable table(200, 0); // a ratio of 0 divides nothing
    table.addFish(0, 1, {100, 400});
    table.addFish(21, 2, {600, 400});
    // The catch of kind 21 freezes the remaining fish. It carries no score, so the 200 still pay
    // for exactly two shots of 100.
    table.catchFish(21, 2, 0);
    const Vec2 frozen = table.fishPlaces().at(0);
    table.driver().down(kAhead);
    table.wait(2);
    // None of the shots is echoed, so the client itself has to count them as spent and stop after
    // two, although the finger stays down.
    EXPECT_EQ(table.takeShots(), 2);
    EXPECT_THAT(table.picturesLike("ani_noscore_"), SizeIs(1));
    EXPECT_NEAR(table.fishPlaces().at(0).x, frozen.x, 0.01);

    table.sendUser({.chair = 1, .score = 200});
    // The user record restores the 200, and this record drops the two shots that were never
    // echoed. Two more can then be fired, and the fish swims on.
    table.sendSceneRecord();
    table.wait(2);
    EXPECT_EQ(table.takeShots(), 2);
    EXPECT_GT(table.fishPlaces().at(0).x, frozen.x + 20);
}

TEST(Fishing, EachSweeperListsItsOwnVictims) {
    FishingTable table;
    table.addFish(3, 1, {100, 200});
    table.addFish(4, 2, {500, 200});
    // Of the same kind as fish 1 but left of the screen, so no sweeper may list it.
    table.addFish(3, 3, {-300, 200});
    table.addFish(22, 4, {550, 250});
    table.addFish(33, 5, {100, 400});
    table.addFish(23, 6, {200, 400});
    // Fish 4, of kind 22, takes what is close to it, which is fish 2. Fish 5, of kind 33, takes
    // the visible fish of kind 3. Fish 6, of kind 23, takes everything on the screen except
    // itself.
    for (const auto& [sweeper, victims] :
         std::map<unsigned, std::vector<unsigned>>{{4, {2}}, {5, {1}}, {6, {1, 2, 4, 5}}}) {
        table.sendGame(107, RawRecord(6).u16(0, 1).u32(2, sweeper));
        // The record keeps its full length of 10 + 300 * 4 bytes however few the victims are.
        // Their number stands at 6, their ids follow from 10, and the rest is zero.
        RawRecord expected = RawRecord(1210).u16(0, 1).u32(2, sweeper).u32(6, static_cast<unsigned>(victims.size()));
        for (std::size_t index = 0; index < victims.size(); ++index)
            expected.u32(10 + 4 * index, victims[index]);
        EXPECT_EQ(table.takeGame(kSweep), expected);
    }
    // The server's answer has the score at 6, the number of victims at 14 and their ids from 18.
    // Fish 4 takes fish 2 with it, the score goes from 5000 to 5700, and the three digits of 700
    // are shown.
    table.sendGame(108, RawRecord(1218).u16(0, 1).u32(2, 4).i64(6, 700).u32(14, 1).u32(18, 2));
    table.wait(1.2);
    EXPECT_EQ(table.score(), "5700");
    EXPECT_THAT(table.picturesLike("fish5_"), IsEmpty());
    EXPECT_THAT(table.picturesLike("bingo_num_"), SizeIs(3));
}

TEST(Fishing, AnIdlePlayerIsWarnedAndLeavesWithTheCannonsScore) {
    FishingTable table;
    // No fish with id 9 was ever added, yet the score counts. The player must take these 5250 back
    // to the lobby.
    table.catchFish(0, 9, 250);
    // No warning after 59 seconds, a warning but no leave request after 68, and the request by 71.
    table.wait(59);
    EXPECT_FALSE(table.sees("qisk/cannon/m_piOneMinuteBack.png"));
    table.wait(9);
    EXPECT_TRUE(table.sees("qisk/cannon/m_piOneMinuteBack.png"));
    table.snapshot("idle");
    EXPECT_FALSE(table.takeGame(kLeave));
    table.wait(3);
    EXPECT_TRUE(table.takeGame(kLeave));
    table.sendStatus(table.kUserID, 1);
    EXPECT_TRUE(table.isInRoomList());
    EXPECT_EQ(session().m_UserData.lScore, 5250);
    EXPECT_EQ(session().m_UserData.lInsure, table.kInsure);
}

TEST(Fishing, AServerThatNeverAnswersTheLeaveRequestCannotKeepThePlayer) {
    FishingTable table;
    table.driver().back();
    EXPECT_TRUE(table.takeGame(kLeave));
    table.wait(kHallReplySeconds / 2);
    table.driver().back();
    EXPECT_TRUE(table.takeGame(kLeave)) << "asked again";
    EXPECT_FALSE(table.isInRoomList());
    // Half the time has passed before the second request. If that request started the time again,
    // the room list would come too late for this limit.
    ASSERT_TRUE(table.waitUntil([&] { return table.isInRoomList(); }, kHallReplySeconds / 2 + 0.5))
        << "the second request does not wait longer";
    table.wait();
    EXPECT_FALSE(table.game.isConnected());
}

TEST(Fishing, ARankingThatTheHallLeavesUnansweredEndsWithAMessageAndTheLobbyCanBeLeft) {
    ScriptedTable table(58, 4);
    table.send(7, 403, RawRecord(72).u32(0, 2)); // the match is over
    table.press("Button_Rank");
    EXPECT_TRUE(table.sees("loading/bg_Connect.png"));
    // The ranking comes from the hall, not from the table's server, so a new connection has to be
    // made before the request can arrive.
    ASSERT_TRUE(table.waitUntil([&] { return table.hall.take(3, 905) == RawRecord().u16(0, 501); }, 2));

    ASSERT_TRUE(table.waitUntil([&] { return table.message().has_value(); }, kHallReplySeconds));
    table.snapshot("unanswered-ranking");
    EXPECT_EQ(table.message(), chinese("ReplyTimeout"));
    EXPECT_FALSE(table.sees("loading/bg_Connect.png"));
    table.wait();
    EXPECT_FALSE(table.hall.isConnected());
    table.pressOk();
    table.press("ButtonCancel");
    EXPECT_TRUE(table.isInRoomList());
}

// The ranking has one address, and blames a refusal on the network only when the network is down or the resolver
// does not answer in time; then the lobby can be left.
TEST(Fishing, ARefusedRankingIsBlamedOnTheNetworkOnlyWhenTheNetworkIsDown) {
    // No value stands for a resolver that never answers, which must end like the answer that the
    // network is down.
    const std::pair<std::optional<bool>, const char*> answers[] = {
        {true, "ServerUnreachable"}, {false, "ConnectException"}, {std::nullopt, "ConnectException"}};
    for (const auto& [networkUp, textKey] : answers) {
        ScriptedTable table(58, 4);
        table.send(7, 403, RawRecord(72).u32(0, 2)); // the match is over
        table.hall.stopListening();
        HangingResolver resolver;
        table.press("Button_Rank");
        // Stops one second short of the resolver's limit, when the look-up is still held and
        // nothing may yet have been said. The two seconds allowed further down then reach past the
        // limit.
        table.wait(HostLookup::kMostSeconds - 1);
        EXPECT_THAT(resolver.held(), ElementsAre(option("ProbeHost"))) << textKey;
        EXPECT_TRUE(table.sees("loading/bg_Connect.png")) << textKey;
        EXPECT_EQ(table.message(), std::nullopt) << textKey;

        if (networkUp)
            resolver.answer(*networkUp);
        EXPECT_TRUE(table.waitUntil([&] { return table.message().has_value(); }, 2)) << textKey;
        EXPECT_EQ(table.message(), chinese(textKey));
        EXPECT_FALSE(table.sees("loading/bg_Connect.png")) << textKey;
        table.snapshot(fmt::format("refused-ranking-{}", networkUp ? textKey : "unanswered"));
        table.pressOk();
        table.press("ButtonCancel");
        EXPECT_TRUE(table.isInRoomList()) << textKey;
    }
}

// Of what the hall sends while the ranking is awaited, only whole rows and the ranking's end count: anything else
// between the rows is dropped, and the ten rows are shown at the end.
TEST(Fishing, TheRankingTakesOnlyItsRowsAndItsEnd) {
    ScriptedTable table(58, 4);
    table.send(7, 403, RawRecord(72).u32(0, 2)); // the match is over
    const struct {
        const char* what;
        std::uint16_t main, sub;
        RawRecord data;
    } strays[] = {{"a row cut short", 3, 906, RawRecord(48)},
                  {"a row too long", 3, 906, RawRecord(50)},
                  {"a bank summary", 3, 403, RawRecord(49)},
                  {"an end of another command", 2, 907, RawRecord()}};
    // One table serves all the cases, so each must close the ranking again before the next can ask
    // for it.
    for (const auto& [what, main, sub, data] : strays) {
        SCOPED_TRACE(what);
        table.press("Button_Rank");
        ASSERT_TRUE(table.waitUntil([&] { return table.hall.take(3, 905).has_value(); }, 2));
        for (int place = 1; place <= 10; ++place) {
            table.hall.send(3, 906, RawRecord(49).text(1, gbk(fmt::format("渔夫{}", place))));
            // The stray record falls between the fifth and sixth rows. Were it taken for the end,
            // the tenth name would be missing from the list.
            if (place == 5)
                table.hall.send(main, sub, data);
        }
        table.hall.send(3, 907);
        table.wait();
        EXPECT_TRUE(table.sees("qisk/match/bg_Rank.png"));
        EXPECT_TRUE(table.sees("渔夫10"));
        EXPECT_FALSE(table.hall.isConnected());
        table.snapshot("ranking");
        table.press("Button_2");
    }
}

TEST(Fishing, NeitherMatchPointsNorAnUnfilledCannonBecomeCoins) {
    for (const unsigned roomType : {1, 4}) {
        ScriptedTable table(58, roomType);
        table.send(7, 2, RawRecord(11));
        EXPECT_FALSE(table.message());
        table.send(7, 403, RawRecord(72).u32(0, 1));
        table.sendUser({.id = 9, .chair = 0xFFFF, .status = 1});
        table.sendStatus(9, 0); // somebody else leaves the lobby
        // In room type 4 the 77 are match points, which must not replace the coins in the session.
        // In type 1 the user record brings the coins themselves.
        table.seat({{.chair = 1, .score = roomType == 1 ? table.kScore : 77}});
        EXPECT_TRUE(table.game.take(100, 1));
        EXPECT_FALSE(table.game.take(100, 1));
        // Only the match gets a scene record. In the other room the cannon is still unfilled when
        // record 116 sends the player back, and its score must not be taken for the player's.
        if (roomType == 4)
            table.sendScene(100, RawRecord(102).u32(0, 30));
        table.sendGame(116);
        EXPECT_TRUE(table.isInRoomList());
        EXPECT_EQ(session().m_UserData.lScore, table.kScore);
    }
}

TEST(Fishing, UnsoundRecordsChangeNothing) {
    FishingTable table;
    const RawRecord path = pathRecord(0, 1, kAhead);
    // Each record breaks one rule: a path has two to five points, kinds end at 39, numbers are
    // finite, bullet kinds end at 7 and lists hold at most 300 entries. Writing at offset 56 makes
    // the path one byte too long.
    const std::pair<std::uint16_t, RawRecord> unsound[] = {{101, RawRecord(path).u32(40, 1)},
                                                           {101, RawRecord(path).u32(40, 6)},
                                                           {101, RawRecord(path).u32(44, 40)},
                                                           {101, RawRecord(path).f32(8, NAN)},
                                                           {101, RawRecord(path).u8(56, 0)},
                                                           {103, echo(1).u32(0, 8)},
                                                           {103, echo(1).f32(12, INFINITY)},
                                                           {103, echo(1).u16(8, 6)},
                                                           {108, RawRecord(1218).u16(0, 1).i64(6, 5).u32(14, 301)},
                                                           {110, formation(0, 301)},
                                                           {110, formation(0, ~0u)},
                                                           {110, formation(0, 1).u32(8, 40)}};
    for (const auto& [sub, record] : unsound)
        table.sendGame(sub, record);
    // This record is sound, but kind 5 has no speed. It therefore shows no fish and adds nothing
    // to the assertions counted next. Its wait also gives the table time to handle the records
    // sent before.
    table.addFish(5, 2, kAhead);
    EXPECT_THAT(table.log().assertions(), SizeIs(std::size(unsound)));
    for (const char* prefix : {"fish", "bullet", "wave_"})
        EXPECT_THAT(table.picturesLike(prefix), IsEmpty()) << prefix;
    EXPECT_EQ(table.score(), "5000");
}

TEST(Fishing, ACatchOfAnUnknownKindAndABossUpdateWithoutAChairStillCount) {
    FishingTable table;
    table.addFish(16, 1, kAhead);
    table.press("qisk/gui/btLock.png");
    EXPECT_TRUE(table.sees("lock_flag_16"));
    // The kind is far outside the 40 that exist, but the id is that of the locked fish. The fish
    // still goes and the 300 still count.
    table.catchFish(0x7FFF'FFFF, 1, 300);
    table.addFish(20, 2, {kSeatX, 150});
    // No player has chair 0xFFFF, so the number can only belong to the boss, fish 2. It is shown
    // as the three digits 3, 4 and 5.
    table.sendGame(109, RawRecord(10).u16(0, 0xFFFF).u32(2, 2).u32(6, 345));
    table.wait(1.2);
    EXPECT_EQ(table.score(), "5300");
    EXPECT_THAT(table.fishPlaces(), SizeIs(1));
    EXPECT_THAT(table.picturesLike("score_num_"), UnorderedElementsAre("score_num_3", "score_num_4", "score_num_5"));
    EXPECT_THAT(table.log().assertions(), IsEmpty());
}

TEST(Fishing, EachFormationHasItsSizeItsPlacesAndAnEnd) {
    // Each entry names how many fish are shown, which one is measured and where it must be. The
    // first moves 1130 to the left in 45 seconds, so after eight it is at 965 - 200.9 = 764.1.
    const struct {
        std::size_t size, fish;
        Vec2 afterEightSeconds;
    } formations[] = {{210, 209, {965 - 1130 * 8 / 45.f, 240}},
                      {214, 100, {7.9, 367.5}},
                      {242, 241, {-165 + 8 * 26.35f, 240}},
                      {64, 9, {105.7, 477.7}},
                      {236, 0, {377.5, 240}}};
    FishingTable table;
    unsigned scene = 0;
    for (const auto& expected : formations) {
        SCOPED_TRACE(scene);
        for (unsigned id = 1; id <= 20; ++id) // most of these still wait when the switch comes
            table.game.send(200, 101, pathRecord(9, id, kAhead));
        table.wait(0.05);
        table.sendGame(110, formation(4 - scene, 300)); // overtaken by the next while it is being released
        table.wait(1);
        // Offers 300 fish every time, though each formation takes only as many as it has places.
        // The fish start about six seconds after this record, so the 13.9 seconds waited in all
        // leave them nearly eight to swim.
        table.sendGame(110, formation(scene, 300));
        table.driver().tap(kAhead);
        table.wait(3);
        table.snapshot("wave");
        EXPECT_EQ(table.takeShots(), 0);
        table.wait(10.9);
        // The increment belongs to this check: scene 0 must show background 2, scene 1 background
        // 3 and scene 2 background 1. From here on scene is already the number of the next round.
        EXPECT_TRUE(table.sees(fmt::format("qisk/scene/bg{}.jpg", ++scene % 3 + 1)));
        table.snapshot(fmt::format("formation-{}", scene));
        const std::vector<Vec2> places = table.fishPlaces();
        // Ends the test when the number is wrong, because the next lines index the list.
        ASSERT_THAT(places, SizeIs(expected.size));
        EXPECT_NEAR(places[expected.fish].x, expected.afterEightSeconds.x, 5);
        EXPECT_NEAR(places[expected.fish].y, expected.afterEightSeconds.y, 8);
        for (int half = 0; half < 2; ++half) {
            table.sendSceneRecord(); // keeps the idle countdown away
            table.wait(40);
        }
        table.sendSceneRecord();
        EXPECT_THAT(table.fishPlaces(), IsEmpty());
    }
}

TEST(Fishing, AnUnknownFormationStillClearsTheLastOneAway) {
    FishingTable table;
    // Scene 5 follows the five known ones. It shows no fish of its own, but the ten of scene 0
    // must be gone.
    for (const auto& [scene, fish] : {std::pair(0, 10), {5, 0}}) {
        table.sendGame(110, formation(scene, 10));
        table.wait(6.1);
        EXPECT_THAT(table.fishPlaces(), SizeIs(fish));
    }
}

TEST(Fishing, ATripToTheBackgroundLeavesOnlyTheCannonsOfTheNewLogOn) {
    FishingTable table;
    table.sendUser({.id = 9, .chair = 3, .nickname = "对面的捕鱼人"});
    EXPECT_TRUE(table.find("cannon3"));
    table.driver().background();
    table.wait(1);
    table.driver().foreground();
    // The return opens a second connection, on which the player is seated and the game started as
    // if for the first time.
    ASSERT_TRUE(table.waitUntil([&] { return table.game.connectionCount() == 2; }, 2));
    // The other player has gone meanwhile, and the server names only the own user.
    table.seat({{.chair = 1, .score = 5000}});
    table.startGame();
    table.snapshot("after-background");
    EXPECT_FALSE(table.find("cannon3"));
    EXPECT_TRUE(table.find("cannon1"));
    EXPECT_EQ(table.score(), "5000");
}
