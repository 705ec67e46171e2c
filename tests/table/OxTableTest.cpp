/*
 * Runs the tables of the two ox games on scripted server messages, and then in practice rounds,
 * judging them by what the player sees and what the client sends. The offsets and sizes in kGames
 * let the same tests build either game's records, which OxTable fills and sends. A scripted test
 * sets the table up with a scene or startRound, moves the clock with wait and then checks
 * pictures, texts, sounds and sent messages. FourSeats covers reveals and a restored special hand
 * at the four-chair table, and PracticeOx plays whole rounds by pressing what is on screen.
 */
#include "Core/Helpers.h"
#include "protocol/Common.h"
#include "support/PracticePlayer.h"
#include "support/ScriptedTable.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr const char* kCall = "gameres/bt_CallBankerN.png";
constexpr const char* kDecline = "gameres/bt_CallNoBankerN.png";
constexpr const char* kBet = "gameres/bt_ScoreJettonN.png";
constexpr const char* kPrompt = "gameres/bt_PromptN.png";
constexpr const char* kOpen = "gameres/bt_OpenN.png";
constexpr const char* kStart = "gameres/bt_StartN.png";

// 10, 7 and 3 make the ox; 5 and 4 are its nine points.
constexpr std::initializer_list<std::uint8_t> kOxNine = {0x04, 0x07, 0x0A, 0x05, 0x03};
// With the king as 10 these count 1, 3, 5, 8 and 10, of which no three sum to 10 or 20.
constexpr std::initializer_list<std::uint8_t> kNoOx = {0x11, 0x13, 0x15, 0x18, 0x1D};

/// Where the two games' scene records keep the same things.
struct SceneOffsets {
    // Byte offsets into one scene record. The arrays start at chair 0, with eight bytes a chair
    // for last, total and bets, five for cards and one for playing and opened. An offset of 0 can
    // also mean that the scene lacks the field, so use just those that the scene has.
    std::size_t size, times, last, total, playing = 0, caller = 0, highest = 0, bets = 0, banker = 0, cards = 0,
                                          opened = 0;
};

/// The records of a game whose form differs between the games, beside the scenes.
struct GameRecords {
    std::size_t callSize;
    /// The deal is everybody's hand, five cards a chair, rather than the own one alone.
    bool dealsEveryHand;
    std::size_t endSize;
    /// Where the end keeps the player's score (chair 1), in each of its arrays that holds it.
    std::vector<std::size_t> endScoresAt;
};

struct Game {
    /// Names the game in the tests' names and pictures.
    const char* name;
    std::uint16_t kind;
    unsigned chairs;
    std::array<SceneOffsets, 4> scenes;
    GameRecords records;
    // Fractions of 100, rounded down: NiuNiu divides by 1, 2, 3 and 4, Ox by 1, 2, 4 and 8.
    std::vector<std::string> betsOfHundred;
    /// The table logs each user who comes in.
    bool logsArrivals;
};

// The scenes stand in the order free, call, bet, play, which is the index scene() takes.
// Neighbouring arrays must fit together: in the free scene of Ox, total at 12 plus four times
// eight bytes ends at 44, where last begins, and that ends at 76, the record's size.
const Game kGames[] = {{"NiuNiu",
                        KIND_NIUNIU,
                        2,
                        {{{76, 72, 8, 24},
                          {73, 69, 5, 21, 3, 0},
                          {97, 93, 61, 77, 0, 0, 3, 11, 27},
                          {109, 105, 41, 57, 0, 0, 3, 11, 27, 29, 39}}},
                        {5, false, 45, {24}},
                        {"100", "50", "33", "25"},
                        true},
                       {"Ox",
                        KIND_OX,
                        4,
                        {{{76, 8, 44, 12},
                          {74, 6, 42, 10, 2, 0},
                          {114, 46, 82, 50, 40, 0, 0, 8, 44},
                          {138, 46, 106, 74, 0, 0, 4, 12, 44, 50, 70}}},
                        {3, true, 258, {138, 202}},
                        {"100", "50", "25", "12"},
                        false}};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Game.
// PrintToString then gives the name, which the snapshots use too.
void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

/// The player sits on chair 1.
struct OxTable : ScriptedTable {
    explicit OxTable(const Game& played) : ScriptedTable(played.kind), rules(played) {
        std::vector<User> users = {{.chair = 1}};
        for (unsigned chair = 0; chair < rules.chairs; ++chair)
            if (chair != 1)
                users.push_back(
                    {.id = 100 + chair, .chair = chair, .nickname = fmt::format("牌友{}", chair), .gender = 0});
        seat(users);
    }

    RawRecord scene(std::size_t index) const {
        const SceneOffsets& at = rules.scenes[index];
        RawRecord record(at.size);
        // The bytes at times are clocks in seconds, among them 8 for the call, 9 for the bet and
        // 12 for the opening; the waits in the tests are measured against them. Adding 8 skips
        // chair 0, so the player's history reads -2,0001 and 3,0002.
        record.raw(at.times, {30, 8, 9, 12}).i64(at.last + 8, -20001).i64(at.total + 8, 30002);
        // The free scene has no playing array, and its offset of 0 would make this write over the
        // record's head.
        for (unsigned chair = 0; index > 0 && chair < rules.chairs; ++chair)
            record.u8(at.playing + chair, 1);
        return record;
    }

    // The free scene sent first puts the history back to -20001 and 30002 and the clocks to their
    // values, so rounds within one test do not add up. A highest bet of 0 goes with a player who
    // is banker and has nothing to bet.
    void startRound(std::int64_t highest, unsigned banker, bool playerPlays = true) {
        sendScene(0, scene(0));
        RawRecord start(10);
        for (unsigned chair = 0; chair < rules.chairs; ++chair)
            start.u8(10 + chair, chair != 1 || playerPlays);
        sendGame(100, start.i64(0, highest).u16(8, banker));
    }

    /// The player on chair 1 gets these cards, and chair 0 a hand without an ox where everybody's are dealt.
    void deal(std::initializer_list<std::uint8_t> cards) {
        sendGame(103, rules.records.dealsEveryHand ? RawRecord(5 * rules.chairs).raw(0, kNoOx).raw(5, cards)
                                                   : RawRecord().raw(0, cards));
    }

    /// Nobody had cards, and the player won so much.
    RawRecord roundEndWon(std::int64_t score) const {
        RawRecord end(rules.records.endSize);
        for (const std::size_t at : rules.records.endScoresAt)
            end.i64(at, score);
        return end;
    }

    RawRecord callTurn(unsigned chair) const { return RawRecord(rules.records.callSize).u16(0, chair); }

    void sendBet(unsigned chair, std::int64_t amount) { sendGame(101, RawRecord(10).u16(0, chair).i64(2, amount)); }

    /// The panel shows the figures as they were when it was opened.
    void reopenHistory() {
        if (sees("gameres/bt_HideHistoryN.png"))
            press("gameres/bt_HideHistoryN.png");
        press("gameres/bt_ShowHistoryN.png");
    }

    std::vector<std::string> betTitles() const {
        std::vector<std::string> titles;
        for (const ShownNode& button : findAll(kBet))
            titles.push_back(button.text);
        return titles;
    }

    // A reference, so the Game must outlive the table, as the test parameter and the entries of
    // kGames do.
    const Game& rules;
};

struct EachOxTable : TestWithParam<Game>, OxTable {
    EachOxTable() : OxTable(GetParam()) {}
};

TEST_P(EachOxTable, RestoreTheFreeScene) {
    // The free scene has 76 bytes in both games, so a write at byte 76 makes it one too long. Such
    // a record must not be answered with message 100/2, which the right one is.
    sendScene(0, scene(0).u8(76, 0));
    EXPECT_FALSE(game.take(100, 2));
    sendScene(0, scene(0));
    EXPECT_TRUE(game.take(100, 2));
    press("gameres/bt_ShowHistoryN.png");
    EXPECT_LT(find("-2,0001").value().box.origin.x, find("3,0002").value().box.origin.x);
    snapshot(PrintToString(GetParam()) + "-history");

    game.received().clear();
    press("gameres/bt_SwitchTableN.png");
    EXPECT_TRUE(game.take(3, 10) && game.take(100, 1));
}

TEST_P(EachOxTable, RestoreTheCallSceneAndDeclineWhenTimeIsUp) {
    sendScene(100, scene(1).u16(0, 1));
    EXPECT_TRUE(sees(kCall) && sees("pic_TimerNum_8"));
    wait(8);
    EXPECT_EQ(takeGame(1), RawRecord(1));
    EXPECT_FALSE(sees(kCall));
}

TEST_P(EachOxTable, PassTheCallFromSeatToSeatUntilTheRoundStarts) {
    const auto giveTurn = [this](unsigned chair) {
        sendGame(106, callTurn(chair));
        return std::array{sees(kCall), sees("gameres/pic_UserWaitCall.png"), sees("gameres/pic_WaitCall.png")};
    };
    // The three answers are the player's own buttons, UserWaitCall and WaitCall. WaitCall stays
    // when the turn comes back to chair 1, until the start clears it.
    sendScene(0, scene(0));
    EXPECT_THAT(giveTurn(1), ElementsAre(true, false, false));
    EXPECT_THAT(giveTurn(0), ElementsAre(false, true, true));
    EXPECT_THAT(giveTurn(1), ElementsAre(true, false, true));
    startRound(0, 1);
    // Longer than the call clock of 8 seconds: if it survived the start, a decline would go out
    // here.
    wait(10);
    EXPECT_FALSE(sees(kCall) || sees("gameres/pic_WaitCall.png") || takeGame(1));
    EXPECT_THAT(log().linesWith("用户进入"), SizeIs(rules.logsArrivals ? 2 : 0));
}

TEST_P(EachOxTable, OpenTheBestOxWhenTimeIsUpAndOfferOnlyAStartWhenNobodyShows) {
    startRound(0, 1);
    deal(kOxNine);
    // A single picked card must not spoil the automatic opening. Nothing is sent at 11.5 seconds;
    // at 12 goes a 1 for the ox, then 10, 7 and 3, then 5 and 4.
    press("pic_BigCard_5");
    wait(11.5);
    EXPECT_FALSE(takeGame(3));
    wait(0.5);
    EXPECT_EQ(takeGame(3), RawRecord().raw(0, {1, 0x0A, 0x07, 0x03, 0x05, 0x04}));

    sendGame(104, RawRecord(rules.records.endSize));
    EXPECT_TRUE(sees(kStart));
    EXPECT_FALSE(sees("gameres/bt_SwitchTableN.png"));
}

TEST_P(EachOxTable, CloseTheTableAfterARoundThatNobodyShows) {
    startRound(0, 1);
    // The notice is held back while the round is open, and the end shows it in place of the start
    // button.
    sendSystemMessage(0x0203, "本局后关闭");
    EXPECT_EQ(message(), std::nullopt);
    sendGame(104, RawRecord(rules.records.endSize));
    EXPECT_EQ(message(), "本局后关闭");
    EXPECT_FALSE(sees(kStart));
    snapshot(PrintToString(GetParam()) + "-closing");
    pressOk();
    EXPECT_TRUE(isInRoomList());
}

TEST_P(EachOxTable, DealNothingToOpenToAPlayerWhoWaitsForTheNextRound) {
    startRound(0, 0, false);
    deal(kOxNine);
    EXPECT_THAT(picturesLike("pic_BigCard"), IsEmpty());
    EXPECT_FALSE(sees(kOpen) || sees(kPrompt) || sees("gameres/pic_OxCount.png"));
    wait(13);
    EXPECT_FALSE(takeGame(3));
}

TEST_P(EachOxTable, RestoreTheBetSceneAndBetAnEighthWhenTimeIsUp) {
    const SceneOffsets& at = rules.scenes[2];
    sendScene(101, scene(2).i64(at.highest, 100).i64(at.bets, 777).u16(at.banker, 0));
    EXPECT_EQ(betTitles(), rules.betsOfHundred);
    EXPECT_TRUE(sees("777") && sees("gameres/pic_Banker.png"));
    // An eighth of 100 rounds down to 12 in both games, though NiuNiu has no button of that
    // amount.
    wait(9.1);
    EXPECT_EQ(takeGame(2), RawRecord().i64(0, 12));

    sendScene(101, scene(2).i64(at.highest, 100).i64(at.bets + 8, 12));
    EXPECT_FALSE(sees(kBet));
}

TEST_P(EachOxTable, RestoreThePlaySceneWithoutShowingOthersCards) {
    const SceneOffsets& at = rules.scenes[3];
    // In opened, 0xFF stands for a hand still closed, 0 for one opened without an ox and 1 for one
    // opened with it. Chair 0 has opened here, yet its cards stay face down as pic_SmallCard_0.
    RawRecord play = scene(3).raw(at.cards, kNoOx).raw(at.cards + 5, kOxNine).raw(at.opened, {0, 0xFF});
    sendScene(102, play);
    EXPECT_THAT(picturesLike("pic_BigCard"),
                ElementsAre("pic_BigCard_10", "pic_BigCard_7", "pic_BigCard_5", "pic_BigCard_4", "pic_BigCard_3"));
    EXPECT_THAT(picturesLike("pic_SmallCard"), AllOf(SizeIs(5 * (rules.chairs - 1)), Each("pic_SmallCard_0")));
    EXPECT_TRUE(sees("gameres/pic_OpenCard.png"));
    wait(15);
    EXPECT_FALSE(takeGame(3));

    sendScene(102, play.u8(at.opened + 1, 1));
    EXPECT_FALSE(sees(kOpen) || sees("pic_BigCard_10"));
    EXPECT_TRUE(sees("pic_SmallCard_10"));
}

TEST_P(EachOxTable, CountTheSelectionAndOpenWithTheOxFirst) {
    startRound(3, 0);
    // A share that rounds down to 0 is offered as 1: a quarter of 3 would be nothing.
    EXPECT_THAT(betTitles(), ElementsAre("3", "1", "1", "1"));
    press("3");
    EXPECT_EQ(takeGame(2), RawRecord().i64(0, 3));
    deal(kOxNine);

    // The hand lies as 10, 7, 5, 4, 3, so the drag picks the first three. Their sum of 22 shows as
    // two digits, and as it is no multiple of ten, no prompt appears.
    drag(find("pic_BigCard_10")->box.centre(), find("pic_BigCard_5")->box.centre());
    EXPECT_THAT(picturesLike("pic_OxPromt"), IsEmpty());
    EXPECT_THAT(findAll("pic_OxCountNum2"), SizeIs(2)); // 10 + 7 + 5
    driver().tap({400, 300});
    EXPECT_THAT(picturesLike("pic_OxCountNum"), IsEmpty());

    // Picking the two cards outside the ox works as well: the other three make 20, and 4 + 5 gives
    // the nine points.
    press("pic_BigCard_4");
    press("pic_BigCard_5");
    EXPECT_TRUE(sees("pic_OxPromt_9"));
    press(kOpen);
    EXPECT_EQ(takeGame(3), RawRecord().raw(0, {1, 0x0A, 0x07, 0x03, 0x05, 0x04}));
    // Opening by hand must stop the clock, or a second message would go out at 12 seconds.
    wait(13);
    EXPECT_FALSE(takeGame(3));
}

TEST_P(EachOxTable, OpenAHandWithoutAnOxAsItLiesAndASpecialOneAtOnce) {
    startRound(0, 1);
    EXPECT_FALSE(sees(kBet));
    deal(kNoOx);
    press(kPrompt);
    EXPECT_TRUE(sees("pic_OxPromt_0"));
    press(kOpen);
    EXPECT_EQ(takeGame(3), RawRecord().raw(0, {0, 0x1D, 0x18, 0x15, 0x13, 0x11}));
    EXPECT_FALSE(sees(kOpen) || sees(kPrompt)) << "a second press would open again";
    snapshot(PrintToString(GetParam()) + "-no-ox");

    // Five faces are special in both games, type 12, so this hand goes out without a press.
    deal({0x0B, 0x1C, 0x0D, 0x2B, 0x3D});
    EXPECT_EQ(takeGame(3), RawRecord().raw(0, {1, 0x3D, 0x0D, 0x1C, 0x2B, 0x0B}));
    EXPECT_TRUE(sees("gameres/pic_SpecialCard.png"));
    EXPECT_FALSE(sees(kOpen));
}

TEST_P(EachOxTable, DropMessagesAboutChairsThatDoNotExist) {
    startRound(100, 0);
    const auto before = picturesLike("");
    // Chairs count from 0, so rules.chairs is the first that does not exist. The five messages
    // must log one assertion each and leave the pictures as they were.
    sendGame(101, RawRecord(10).u16(0, rules.chairs).i64(2, 5));
    sendGame(102, RawRecord(2).u16(0, 0xFFFF));
    sendGame(105, RawRecord(3).u16(0, 200));
    sendGame(106, callTurn(rules.chairs));
    sendScene(101, scene(2).u16(rules.scenes[2].banker, 9));
    EXPECT_EQ(picturesLike(""), before);
    EXPECT_THAT(log().assertions(), SizeIs(5));
}

TEST_P(EachOxTable, BookEachRoundOnceAndNoRoundFromNothing) {
    startRound(0, 1);
    // 30002 + 300 is 30302; the second end finds no open round and must not make it 30602.
    sendGame(104, roundEndWon(300));
    sendGame(104, roundEndWon(300));
    reopenHistory();
    EXPECT_TRUE(sees("300") && sees("3,0302")) << "the end came twice";
    snapshot(PrintToString(GetParam()) + "-booked-once");

    sendScene(0, scene(0));
    sendGame(104, roundEndWon(300));
    reopenHistory();
    EXPECT_TRUE(sees("-2,0001") && sees("3,0002")) << "an end with no round begun";

    // The play scene counts as a round under way, so its end is booked, unlike one after a free
    // scene.
    sendScene(102, scene(3));
    sendGame(104, roundEndWon(300));
    reopenHistory();
    EXPECT_TRUE(sees("300") && sees("3,0302")) << "the end of a round that the player came back into";
}

TEST_P(EachOxTable, TakeBetsOnlyWhileTheyAreOpenAndFromPlayers) {
    // The phases use different amounts, so a figure on screen tells which bet was taken.
    const auto shownAfterBet = [this](std::int64_t amount) {
        sendBet(0, amount);
        return sees(std::to_string(amount));
    };
    sendScene(0, scene(0));
    sendGame(106, callTurn(1));
    EXPECT_FALSE(shownAfterBet(71)) << "while the banker is called";
    startRound(100, 1);
    EXPECT_FALSE(sees("71"));
    EXPECT_TRUE(shownAfterBet(72));
    deal(kOxNine);
    EXPECT_FALSE(shownAfterBet(73)) << "after the deal";
    sendGame(104, roundEndWon(0));
    EXPECT_FALSE(shownAfterBet(74)) << "after the end";
    startRound(100, 1);
    EXPECT_FALSE(sees("74"));
    snapshot(PrintToString(GetParam()) + "-next-bets");
    sendGame(102, RawRecord(2).u16(0, 0));
    EXPECT_FALSE(shownAfterBet(75)) << "from a chair that has left the round";
}

TEST_P(EachOxTable, MessagesOfARoundActOnlyWhileOneIsOpen) {
    constexpr const char* kOpenMark = "gameres/pic_OpenCard.png";
    // Each entry is sent twice: after the end, when nothing may change, and in the next round,
    // when acted must hold. Without the second part, a client that ignored the message altogether
    // would pass.
    const struct {
        const char* name;
        std::function<void()> send;
        /// What the message shows while a round is open.
        std::function<bool()> acted;
    } messages[] = {
        {"deal", [&] { deal(kOxNine); }, [&] { return !picturesLike("pic_BigCard").empty(); }},
        {"open-notice", [&] { sendGame(105, RawRecord(3).u16(0, 0).u8(2, 1)); }, [&] { return sees(kOpenMark); }},
        {"others-exits",
         [&] {
             // The banker on chair 0 is among those who leave, so the banker's mark must go.
             for (unsigned chair = 0; chair < rules.chairs; ++chair)
                 if (chair != 1)
                     sendGame(102, RawRecord(2).u16(0, chair));
         },
         [&] { return !sees("gameres/pic_Banker.png"); }}};
    for (const auto& [name, send, acted] : messages) {
        SCOPED_TRACE(name);
        startRound(100, 0);
        sendGame(104, roundEndWon(0));
        // Halfway through a second of the ready clock, so that one set anew would show.
        wait(2.5);
        const auto before = picturesLike("");
        takeSounds();
        game.received().clear();
        send();
        EXPECT_EQ(picturesLike(""), before);
        EXPECT_THAT(takeSounds(), IsEmpty());
        // Longer than the opening clock of 12 seconds: a late deal that started it would send a
        // hand here.
        wait(13);
        EXPECT_THAT(game.received(), IsEmpty());
        sendGame(104, roundEndWon(300));
        reopenHistory();
        EXPECT_TRUE(sees("3,0002")) << "the late message opened a round, whose end was booked";
        press("gameres/bt_HideHistoryN.png");

        press(kStart);
        startRound(100, 0);
        snapshot(fmt::format("{}-next-bets-after-late-{}", PrintToString(GetParam()), name));
        EXPECT_FALSE(sees(kOpenMark));
        EXPECT_THAT(betTitles(), rules.betsOfHundred);
        send();
        EXPECT_TRUE(acted()) << "in the next round";
        sendGame(104, roundEndWon(0));
    }
}

INSTANTIATE_TEST_SUITE_P(Scripted, EachOxTable, ValuesIn(kGames));

struct FourSeats : Test, OxTable {
    FourSeats() : OxTable(*std::ranges::find(kGames, KIND_OX, &Game::kind)) {}

    /// Chair 3 had no cards, and the player has four sevens.
    static RawRecord roundEnd() {
        RawRecord end(258);
        // Ox has two score arrays of eight bytes a chair: the one from 130 gives the 250 that the
        // table shows as won, the one from 194 the 199 that the history books. The bytes from 230
        // tell by chair whether the hand has an ox, and the cards start at 238, five a chair.
        end.i64(130 + 8, 250).i64(194 + 8, 199).raw(230, {0, 1, 1, 0});
        return end.raw(238, kNoOx).raw(243, {0x07, 0x17, 0x27, 0x37, 0x06}).raw(248, kOxNine);
    }
};

TEST_F(FourSeats, RevealFromTheSeatAfterTheBankerAndKeepASpecialHandSpecial) {
    startRound(0, 1);
    takeSounds();
    sendGame(104, roundEnd());
    ASSERT_TRUE(waitFor(kStart, 6));
    // With chair 1 as banker the order is 2, 3, 0, 1: nine points, silence for the chair without
    // cards, no ox, then the player's four sevens as type 11. As they lie, 7+7+7 is 21 and would
    // count as no ox.
    EXPECT_THAT(takeSounds(), ElementsAre("sound/game/GIRL_OX9.wav", "sound/game/GIRL_OX0.wav",
                                          "sound/game/BOY_OX11.wav", "sound/game/GAME_WIN.mp3"));
    EXPECT_TRUE(sees("pic_OxValue_11"));
    EXPECT_THAT(picturesLike("pic_WinScore_"),
                ElementsAre("pic_WinScore_+", "pic_WinScore_2", "pic_WinScore_5", "pic_WinScore_0"));
    press("gameres/bt_ShowHistoryN.png");
    EXPECT_TRUE(sees("199") && sees("3,0201"));
}

TEST_F(FourSeats, RestoreAnUnopenedSpecialHandAsItsTypeAndOpenIt) {
    const SceneOffsets& at = rules.scenes[3];
    // Card pictures are numbered by the card's byte in decimal, so 0x27 is pic_BigCard_39 below.
    sendScene(102, scene(3).raw(at.cards + 5, {0x07, 0x06, 0x27, 0x17, 0x37}).raw(at.opened, {0xFF, 0xFF, 0xFF, 0xFF}));
    // A scene opens nothing by itself.
    EXPECT_TRUE(sees(kOpen));
    wait(3);
    EXPECT_FALSE(game.take(200, 3));
    snapshot("Ox-restored-special-unopened");
    // The player picks 6, 7 and 7, an ox that would leave four points; the opening sends the four sevens as they lie.
    for (const char* card : {"pic_BigCard_6", "pic_BigCard_7", "pic_BigCard_39"})
        press(card);
    EXPECT_TRUE(sees("pic_OxPromt_4"));
    press(kOpen);
    EXPECT_EQ(takeGame(3), RawRecord().raw(0, {1, 0x37, 0x27, 0x17, 0x07, 0x06}));
    EXPECT_TRUE(sees("pic_OxValue_11") && sees("gameres/pic_SpecialCard.png"));
    EXPECT_FALSE(sees(kOpen) || sees("pic_OxValue_4"));
    snapshot("Ox-restored-special");
}

TEST_F(FourSeats, ARevealEndsWhenTheBankerHasGoneOrTheTableIsCleared) {
    // Chair 3 has no cards in roundEnd, so the banker's own hand is missing, and the reveal must
    // still reach the start button.
    startRound(0, 3);
    sendGame(104, roundEnd());
    EXPECT_TRUE(waitFor(kStart, 6));

    startRound(0, 3, false);
    sendGame(104, roundEnd());
    wait(0.6);
    press("gameres/bt_SwitchTableN.png");
    // Time enough for a leftover step of the reveal to put cards or the start button on the
    // cleared table.
    wait(6);
    EXPECT_THAT(picturesLike("pic_SmallCard"), IsEmpty());
    EXPECT_FALSE(sees(kStart));
}

struct PracticeOx : TestWithParam<Game>, PracticePlayer {
    PracticeOx() : PracticePlayer(GetParam().kind) {
        logOnAsVisitor();
        enterRoom();
    }

    void look(const char* phase) { snapshot(fmt::format("{}-{}", PrintToString(GetParam()), phase)); }

    /// Answers whether the player had to bet, which the banker does not.
    bool playByHand(bool call) {
        bool bet = false;
        // The condition does the playing: a call handles at most one of the buttons or verdicts on
        // screen, and the start button ends the wait. If that fails to come, the expectation fails
        // and the result so far is still returned.
        EXPECT_TRUE(waitUntil([&] {
            if (sees(kCall)) {
                look("call");
                press(call ? kCall : kDecline);
            } else if (sees(kBet)) {
                look("bet");
                bet = true;
                press(kBet);
            } else if (sees(kOpen)) {
                press(kPrompt);
                look("arrange");
                press(kOpen);
            } else if (sees("ani_Win_5") || sees("ani_Lost_5")) {
                look("verdict");
            }
            return sees(kStart);
        }));
        look("end");
        return bet;
    }
};

TEST_P(PracticeOx, RoundsAsBankerAndNotReachTheLobbysScore) {
    std::set<bool> roles;
    // Calling and declining alternate until the player has been both banker and bettor. The other
    // players have a say in who becomes banker, so twelve rounds are the limit, after which the
    // check on roles fails.
    for (int round = 0; round < 12 && roles.size() < 2; ++round) {
        if (round > 0)
            press(kStart);
        roles.insert(playByHand(round % 2 == 0));
        EXPECT_TRUE(sees(MakeString(account().score)));
    }
    EXPECT_THAT(roles, SizeIs(2));

    press("gameres/bt_SwitchTableN.png");
    playByHand(false);
    driver().back();
    driver().back();
    EXPECT_TRUE(sees("login/bg_Lobby.png"));
    // Shows that the rounds did change the score; otherwise the lobby could pass the next check
    // with the old figure.
    EXPECT_NE(account().score, practice::kStartingScore);
    EXPECT_TRUE(sees(MakeString(account().score)));
}

TEST_P(PracticeOx, ARoundPlaysItselfThroughATripToTheBackgroundAndThenTheIdlePlayerLeaves) {
    // The test presses nothing, so the round moves on by its clocks. The trip to the background
    // comes while a hand waits to be opened, and the round must still end. After that the start
    // button stays unpressed until the client returns to the room, within 31 seconds.
    ASSERT_TRUE(waitFor(kOpen));
    driver().background();
    wait(1);
    driver().foreground();
    EXPECT_TRUE(waitFor(kStart));
    EXPECT_TRUE(waitFor("room/bg_Room.png", 31));
}

INSTANTIATE_TEST_SUITE_P(Rounds, PracticeOx, ValuesIn(kGames));

} // namespace
