// Whole landlord games against the practice server, and its rules and bots by themselves.
#include "LandCards.h"
#include "practice-server/games/LandBot.h"
#include "support/PracticePlayer.h"

#include <gmock/gmock.h>

using practice::LandRound;

namespace {

constexpr auto kStart = "Land/bt_StartN.png", kHint = "Land/bt_OutPromptN.png";

// Each test starts as a visitor who is already in a room of the practice server. Play goes through
// the buttons alone, and the outcome is read back from the screen and the account.
class LandPractice : public testing::Test, public PracticePlayer {
protected:
    LandPractice() : PracticePlayer(200) {
        logOnAsVisitor();
        enterRoom();
    }

    std::string hand() { return shownCards(*this, "pic_LandCard_"); }

    /// Answers the call with this button and plays every first hint. Gives the most cards that the hand has had.
    std::size_t playByHints(std::string_view call) {
        std::size_t most = 0;
        // 600 glances of half a second bound a round at 300 seconds; the start button ends it
        // sooner.
        for (int glance = 0; glance < 600 && !sees(kStart); ++glance) {
            wait(0.5);
            // Taken before any press, so the full hand is counted: 17 cards for a farmer, 20 once
            // the landlord has the three extra ones.
            most = std::max(most, hand().size());
            if (sees(call))
                press(call);
            if (sees(kHint))
                press(kHint);
            // A hint that finds nothing passes by itself and ends the turn, so the button is
            // looked for again before playing.
            if (sees(kHint))
                press("Land/bt_OutCardN.png");
            if (glance == 25)
                snapshot(fmt::format("land-practice-{}", most));
        }
        EXPECT_TRUE(sees(kStart));
        return most;
    }
};

TEST_F(LandPractice, PlaysAsLandlordAndAsFarmerByHints) {
    std::set<std::size_t> hands;
    // Calls three until a round was played with 20 cards, then declines to get one with 17. A bot
    // may call three first, hence up to ten rounds.
    for (int round = 0; round < 10 && hands.size() < 2; ++round) {
        const std::int64_t before = account().score;
        const std::size_t most = playByHints(hands.contains(20) ? "Land/bt_BuJiaoN.png" : "Land/bt_JiaoSanN.png");
        hands.insert(most);
        EXPECT_NE(account().score, before);
        // Without a flight, the player wins if "landlord wins" is shown exactly when he was the
        // landlord: a farmer with 17 cards and no such picture gives false == false, a win.
        const bool won = sees("Land/pic_PlayerFlee.png") || sees("Land/pic_BankWin.png") == (most == 20);
        EXPECT_EQ(account().score > before, won);
        snapshot(fmt::format("land-practice-end-{}", most));
        press(round % 2 ? kStart : "Land/bt_SwitchTableN.png");
    }
    EXPECT_THAT(hands, testing::ElementsAre(17, 20));
}

TEST_F(LandPractice, PlaysAGameUnderTrustee) {
    const std::int64_t before = account().score;
    press("Land/bt_TrusteeN.png");
    EXPECT_TRUE(sees("gameres/pic_TrusteeTip.png"));
    for (int second = 0; second < 300 && !sees(kStart); ++second)
        wait(1);
    wait();
    EXPECT_NE(account().score, before);
    EXPECT_LT(hand().size(), 17);
    EXPECT_FALSE(sees("gameres/pic_TrusteeTip.png"));
    press("Land/bt_ExitN.png");
    EXPECT_TRUE(sees("room/bg_Room.png"));
}

TEST_F(LandPractice, ComesBackToEachPhaseAndPaysForFleeing) {
    // A bot may call 3 before the player is asked.
    while (!waitFor("Land/bt_JiaoSanN.png", 8)) {
        // Plays the round out as a farmer and starts another, until the call of three is still
        // free.
        playByHints("Land/bt_BuJiaoN.png");
        press(kStart);
    }
    const std::int64_t before = account().score;
    // Leaves with the back key, which keeps the seat, and expects the same hand and button on
    // return. The ASSERT ends only this lambda, not the test.
    const auto dropAndReturn = [this](std::string_view button) {
        ASSERT_TRUE(waitFor(button));
        const std::string cards = hand();
        driver().back();
        pressOk();
        enterRoom();
        EXPECT_EQ(hand(), cards);
        EXPECT_TRUE(sees(button));
    };
    dropAndReturn("Land/bt_JiaoSanN.png");
    press("Land/bt_JiaoSanN.png");
    dropAndReturn(kHint);

    press("Land/bt_BackN.png");
    pressOk();
    // As much as a landlord loses at call three without doubling, by the sums of the next test: 3
    // * 100 to each of two farmers.
    EXPECT_EQ(account().score, before - 600);
}

TEST(LandRound, DoublesTheStakeForBombsAndSprings) {
    const auto scoresOf = [](std::string_view landlord, std::string_view farmer,
                             std::initializer_list<std::string_view> moves) {
        // Starts after the call, with chair 0 as landlord at call two. An empty move is a pass.
        LandRound round{.current = 0, .highestCall = 2, .landlord = 0};
        round.hands = {NsLand::CardList(cardsOf(landlord)), NsLand::CardList(cardsOf(farmer)),
                       NsLand::CardList(cardsOf("6"))};
        for (const std::string_view move : moves) {
            EXPECT_TRUE(move.empty() || round.canPlay(cardsOf(move))) << move;
            move.empty() ? round.pass() : round.play(cardsOf(move));
        }
        return round.scores();
    };
    using Scores = LandRound::Scores;
    EXPECT_EQ(scoresOf("3K", "45", {"3", "4", "", "K"}), (Scores{400, -200, -200}));
    // 200 a farmer, doubled for the rocket and again because no farmer played: 800 each.
    EXPECT_EQ(scoresOf("3wW", "45", {"wW", "3"}), (Scores{1600, -800, -800}));
    // The bomb doubles once, and the landlord's single play doubles again.
    EXPECT_EQ(scoresOf("3K", "44445", {"3", "4444", "", "", "5"}), (Scores{-1600, 800, 800}));
}

TEST(LandRound, BotsFinishEveryGameLegallyAndBothSidesWin) {
    base::Random random(5);
    int played = 0;
    int landlordWins = 0;
    while (played < 100) {
        LandRound round = LandRound::deal(random, 0);
        while (round.current != INVALID_CHAIR)
            round.call(practice::chooseCall(round));
        // Nobody called, so the deal is not counted as a game.
        if (round.highestCall == 0)
            continue;
        for (round.startPlay(); round.current != INVALID_CHAIR;) {
            const NsLand::CardList cards = practice::choosePlay(round);
            // Passing is legal only when there is a turn to beat; the leader has to play.
            ASSERT_TRUE(cards.empty() ? !round.turn.empty() : round.canPlay(cards)) << textOf(cards);
            cards.empty() ? round.pass() : round.play(cards);
        }
        ++played;
        landlordWins += round.scores()[round.landlord] > 0;
    }
    EXPECT_THAT(landlordWins, testing::AllOf(testing::Gt(25), testing::Lt(80)));
}

} // namespace
