// The fishing table against the practice server, played as a person would.
#include "support/PracticePlayer.h"

#include <gmock/gmock.h>

#include <set>

using namespace testing;

namespace {

// Logs on as a visitor and goes straight to a room of the list: 0 for ordinary play, 1 for the
// match.
struct Angler : PracticePlayer {
    explicit Angler(std::size_t room) : PracticePlayer(58) {
        logOnAsVisitor();
        enterRoom(room);
    }
    // Reads the score from the screen, so that tests can compare it with the account kept by the
    // server. Throws if chair 1 has no score or its text is not a number.
    std::int64_t cannonScore() const { return std::stoll(find("score1").value().text); }
};

} // namespace

TEST(PracticeFishing, AfterTenMinutesTheCannonHoldsWhatTheServerBookedAndNothingPilesUp) {
    Angler player(0);
    const int nodesAtStart = player.driver().stats().nodes;
    player.press("qisk/cannon/btred1.png"); // round to the highest multiple
    player.press("qisk/cannon/1_1.png");
    int fewestLateNodes = 100'000;
    std::set<std::int64_t> bookedScores;
    for (int second = 10; second <= 600; second += 10) {
        // Locks at every third step, 30, 60 and so on, and unlocks at the others.
        player.press(second % 30 ? "qisk/gui/btNLock.png" : "qisk/gui/btLock.png");
        // Moves the aim over the sea between x = 100 and 699: second 10 gives 230, second 20 gives
        // 360.
        player.driver().tap({100 + second * 13 % 600, 300});
        player.wait(9.9);
        player.snapshot(fmt::format("sea-{:03}", second));
        bookedScores.insert(player.account().score);
        // Twelve samples from the last two minutes count, and only the lowest of them. A burst of
        // coins or bullets may push single samples up, but nodes that are never removed raise the
        // lowest one as well.
        if (second > 480)
            fewestLateNodes = std::min(fewestLateNodes, player.driver().stats().nodes);
    }
    EXPECT_LT(fewestLateNodes, nodesAtStart + 300);
    EXPECT_THAT(player.takeSounds(), IsSupersetOf({"sound/effect/catch.mp3", "sound/effect/wave.mp3"}));

    // Without new shots, ten seconds are enough for those under way to be booked on both sides.
    // Only then can the two scores be compared.
    player.press("qisk/cannon/2_1.png");
    player.wait(10);
    // Makes sure that the comparison below means something, as the account must have changed often
    // during play.
    EXPECT_THAT(bookedScores, SizeIs(Ge(20)));
    EXPECT_EQ(player.cannonScore(), player.account().score);
}

TEST(PracticeFishing, PlayGoesOnAfterTheBackgroundAndTheMenuLeaves) {
    Angler player(0);
    for (int round = 0; round < 2; ++round) {
        // The finger is never lifted, so the client goes to the background in the middle of
        // firing.
        player.driver().down({400, 300});
        player.wait(8);
        player.driver().background();
        player.wait(5);
        player.driver().foreground();
        player.wait(1);
        EXPECT_EQ(player.cannonScore(), player.account().score);
    }
    player.press("qisk/gui/btup.png");
    player.press("qisk/gui/bt_OptionSetting.png");
    player.snapshot("menu");
    player.press("qisk/gui/bt_out.png");
    EXPECT_TRUE(player.waitFor("room/bg_Room.png", 1));
}

TEST(PracticeFishing, AMatchIsSignedUpForPlayedAndPaid) {
    Angler player(1);
    player.press("Button_Baoming");
    EXPECT_EQ(player.message(), " 报名成功，初始积分100000 ");
    player.pressOk();
    player.wait(0.5);
    // Signing up alone does not open the table. The button works only after the wait below.
    EXPECT_FALSE(player.find("Button_Enter").value().enabled);
    player.snapshot("match-lobby");
    player.wait(15);
    player.press("Button_Enter");
    player.wait(0.5);
    EXPECT_EQ(player.cannonScore(), 100'000);

    player.driver().down({400, 300});
    // Long enough to bring the match into its final countdown, with the finger held down
    // throughout.
    player.wait(66);
    EXPECT_THAT(player.picturesLike("ani_CountDown_"), SizeIs(1));
    ASSERT_TRUE(player.waitFor("qisk/gui/bg_MatchResult.png", 15));
    player.snapshot("match-result");
    EXPECT_THAT(player.findAll(std::to_string(player.cannonScore())), SizeIs(Ge(3)));
    player.press("room/bt_DialogCloseN.png");
    EXPECT_TRUE(player.waitFor("room/bg_Room.png", 1));
    // The match is played with its own 100000 points, so a higher account can only come from the
    // prize.
    EXPECT_GT(player.account().score, practice::kStartingScore);
}

TEST(PracticeFishing, WhoeverSitsAMatchOutSeesItsRankingAndCanGoBack) {
    Angler player(1);
    // Waits until the match is over without ever signing up or entering.
    player.wait(91);
    player.press("Button_Rank");
    ASSERT_TRUE(player.waitFor("RankPanel", 1));
    EXPECT_TRUE(player.sees("85000"));
    player.snapshot("match-ranking");
    player.driver().back();
    EXPECT_TRUE(player.waitFor("room/bg_Room.png", 1));
}
