// The landlord table in front of a scripted server. The player is on chair 2, so chair 0 is on the right.
#include "Land/CardControlLand.h"
#include "LandCards.h"
#include "support/ScriptedTable.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr unsigned kRight = 0, kLeft = 1, kMe = 2, kNobody = 0xFFFF;
// 17 cards in the order in which the screen shows them, highest value first.
constexpr std::string_view kDealt = "W2AKKJT9877655533";
constexpr auto kPlay = "Land/bt_OutCardN.png", kPass = "Land/bt_PassCardN.png", kHint = "Land/bt_OutPromptN.png",
               kStart = "Land/bt_StartN.png", kClock = "Land/pic_BgTimer.png";

// The tests play the server: the helpers build its messages byte by byte, send them, and then
// compare the screen, the sounds and the requests that the client sent back. Offsets and record
// sizes are part of what is tested.
class LandTable : public testing::Test, public ScriptedTable {
protected:
    explicit LandTable(unsigned serverType = 1) : ScriptedTable(200, serverType) {
        seat({{.chair = kMe}, {.id = 1, .chair = kRight, .nickname = "阿花", .gender = 0}, {.id = 2, .chair = kLeft}});
        // The times here and in the other scenes are the seconds that tests wait out below: 20 for
        // a play, 15 for a call, 12 for the next start.
        sendScene(0, RawRecord(59).u32(0, 50).raw(4, {20, 15, 12, 25}).u8(56 + kLeft, 1));
    }

    // The turn cards have 20 bytes from 17, the three extra cards follow at 37, and the own hand
    // has 20 bytes from 40. The card counts stand at 60 by chair: 9 on the right, 12 on the left,
    // then the player's own.
    static RawRecord playScene(std::string_view own, unsigned current, unsigned turnUser, std::string_view turn) {
        RawRecord scene(114);
        scene.raw(0, {20, 15, 12, 25}).u32(4, 50).u16(9, kLeft).u16(11, current).u8(13, 2).u16(14, turnUser);
        scene.u8(16, unsigned(turn.size())).raw(17, cardsOf(turn)).raw(37, cardsOf("4Qw")).raw(40, cardsOf(own));
        return scene.raw(60, {9, 12}).u8(62, unsigned(own.size()));
    }
    // Scores are in chair order. Bytes 28 and 29 flag the two kinds of spring, 30 holds the chair
    // that fled or nobody, and 32 the number shown beside the scores.
    static RawRecord result(std::int64_t right, std::int64_t left, std::int64_t own) {
        RawRecord end(190);
        return end.u32(0, 50).i64(4, right).i64(12, left).i64(20, own).u16(30, kNobody).u8(32, 2).text(94, gbk("阿花"));
    }
    static RawRecord request(std::initializer_list<std::uint8_t> bytes) { return RawRecord().raw(0, bytes); }

    // With the default arguments there is no turn to beat, so the current chair leads.
    void resume(std::string_view own, unsigned current, unsigned turnUser = kNobody, std::string_view turn = "") {
        sendScene(101, playScene(own, current, turnUser, turn));
    }
    void deal(unsigned first) { sendGame(100, RawRecord(27).u32(0, 50).u16(6, first).raw(10, cardsOf(kDealt))); }
    void makeLandlord(unsigned chair) {
        sendGame(102, RawRecord(8).u16(0, chair).u16(2, chair).u8(4, 3).raw(5, cardsOf("4Qw")));
    }
    // Five bytes of count, next chair and playing chair, then only as many cards as were played,
    // so the record's length varies.
    void plays(unsigned chair, wire::Bytes cards, unsigned next) {
        sendGame(103, RawRecord(5).u8(0, unsigned(cards.size())).u16(1, next).u16(3, chair).raw(5, cards));
    }
    void plays(unsigned chair, std::string_view cards, unsigned next) { plays(chair, cardsOf(cards), next); }
    void passes(unsigned chair, unsigned next, bool over) {
        sendGame(104, RawRecord(5).u8(0, over).u16(1, next).u16(3, chair));
    }

    std::string hand() { return shownCards(*this, "pic_LandCard_"); }
    // A card at rest has its lower edge at 20 or below, a raised one above it.
    std::string raised() { return shownCards(*this, "pic_LandCard_", 20); }
    std::string played() { return shownCards(*this, "pic_SmallCard_"); }
    // A point just inside the lower left corner of the card, counted from the left of the hand.
    engine::Vec2 cardPoint(std::size_t index) {
        auto nodes = driver().nodes();
        std::erase_if(nodes, [](const ShownNode& node) { return !node.picture.starts_with("pic_LandCard_"); });
        return nodes.at(index).box.origin + engine::Vec2{12, 50};
    }
    // The button must be seen first, because there is nothing to ask for its state otherwise.
    bool canPress(std::string_view button) { return sees(button) && find(button)->enabled; }
    /// The characters of the picture numbers with this prefix, from left to right.
    std::string digits(std::string_view prefix) {
        // The map sorts by horizontal place. Pictures at the same place would fall together into
        // one character.
        std::map<float, char> byPlace;
        for (const ShownNode& node : driver().nodes())
            if (node.picture.starts_with(prefix))
                byPlace[node.box.origin.x] = node.picture.back();
        std::string text;
        for (const auto& [place, character] : byPlace)
            text += character;
        return text;
    }
};

class LandMatchTable : public LandTable {
protected:
    LandMatchTable() : LandTable(4) {}
};

TEST_F(LandTable, FreeSceneMakesThePlayerReadyAndChatIsReachable) {
    // The scene that the constructor sent is enough to make the client report ready.
    EXPECT_TRUE(game.take(100, 2));
    EXPECT_FALSE(sees(kStart));
    EXPECT_EQ(find("Land/bt_SwitchTableN.png")->box.centre(), engine::Vec2(400, 110));
    EXPECT_LT(find("gameres/pic_Trustee.png")->box.centre().x, 100);
    snapshot("land-free");

    // With the player already in status 3, the same scene must not send a second ready.
    sendStatus(kUserID, 3);
    sendScene(0, RawRecord(59));
    EXPECT_FALSE(game.take(100, 2));

    press("Land/bt_MessageN.png");
    driver().tap(findAll("gameres/bt_ChatN.png").front().box.centre());
    wait();
    EXPECT_TRUE(game.take(100, 10));
}

TEST_F(LandTable, CallSceneOffersOnlyHigherCalls) {
    RawRecord scene(82);
    scene.raw(0, {20, 15, 12, 25})
        .u32(4, 50)
        .u16(8, kMe)
        .u8(10, 2)
        .raw(11, {2, 255})
        .raw(14, cardsOf("35W2AKKJT98776553"));
    // One byte longer than the 82 of a call scene, so nothing of it may be shown.
    sendScene(100, RawRecord(scene).u8(82, 0));
    EXPECT_EQ(hand(), "");
    sendScene(100, scene);
    snapshot("land-call");

    EXPECT_EQ(hand(), kDealt);
    // The extra cards lie face down until there is a landlord.
    EXPECT_EQ(shownCards(*this, "pic_SelectCard_"), "???");
    EXPECT_TRUE(sees("底分：50 叫分：2") && sees("Land/bt_SortCountN.png"));
    EXPECT_THAT(picturesLike("pic_CallScore_"), ElementsAre("pic_CallScore_255", "pic_CallScore_2"));
    // Two has been called, so only three is left to call.
    EXPECT_FALSE(canPress("Land/bt_JiaoYiN.png") || canPress("Land/bt_JiaoErN.png"));
    press("Land/bt_JiaoSanN.png");
    EXPECT_EQ(takeGame(1), request({3}));
    EXPECT_FALSE(sees("Land/bt_BuJiaoN.png"));

    deal(kRight);
    // The first chair is next to call, the second has just called one. That is chair 0, a girl,
    // whose voice is heard.
    sendGame(101, RawRecord(6).u16(0, kMe).u16(2, kRight).raw(4, {1, 1}));
    EXPECT_THAT(takeSounds(), Contains("sound/land/girl/SCORE_1.wav"));
    wait(15);
    // When the 15 seconds run out the client declines by itself; 255 stands for no call.
    EXPECT_EQ(takeGame(1), request({255}));
}

TEST_F(LandTable, LandlordPicksCardsByTapAndDrag) {
    deal(kMe);
    makeLandlord(kMe);
    snapshot("land-twenty");
    EXPECT_EQ(hand(), "Ww2AKKQJT98776555433");
    // The three cards that the landlord gets come up raised, to show which they are.
    EXPECT_EQ(raised(), "wQ4");
    // They form no combination, and the leader of a turn may not pass.
    EXPECT_FALSE(canPress(kPlay) || canPress(kPass));

    // A tap beside the cards lowers them all, so that the drag starts from nothing raised.
    driver().tap({400, 300});
    // Places 6 to 9 are Q, J, T and 9. Four in line are too few; the 8 at place 10 completes the
    // straight.
    drag(cardPoint(6), cardPoint(9));
    EXPECT_EQ(raised(), "QJT9");
    EXPECT_FALSE(canPress(kPlay));
    driver().tap(cardPoint(10));
    press(kPlay);
    EXPECT_EQ(takeGame(2), request({5, 12, 11, 10, 9, 8}));
    // The cards stay until the server confirms the play; only its message takes them out of the
    // hand.
    EXPECT_EQ(hand().size(), 20);

    plays(kMe, "QJT98", kRight);
    EXPECT_EQ(hand(), "Ww2AKK776555433");
    EXPECT_EQ(played(), "QJT98");
    EXPECT_THAT(takeSounds(), Contains("sound/land/boy/SINGLE_LINE.wav"));
    wait(0.3);
    plays(kRight, "AKQJT", kLeft);
    passes(kLeft, kMe, false);
    wait(0.3);
    snapshot("land-follow");
    EXPECT_THAT(log().assertions(), IsEmpty());
}

TEST_F(LandTable, PlaySceneCyclesHintsAgainstAnUnsortedTurn) {
    // The turn arrives with the side card in front, "K555", and must still be read as three with
    // one.
    resume("A99988833", kMe, kLeft, "K555");
    EXPECT_EQ(played(), "K555");
    EXPECT_EQ(shownCards(*this, "pic_SelectCard_"), "4Qw");
    EXPECT_THAT(picturesLike("pic_CardNumLand_"), ElementsAre("pic_CardNumLand_12", "pic_CardNumLand_9"));
    EXPECT_LT(find("Land/pic_Banker.png")->box.centre().x, 100);
    // There are two answers, and the third press begins again with the first.
    for (const char* hint : {"A888", "A999", "A888"}) {
        press(kHint);
        EXPECT_EQ(raised(), hint);
    }

    press("Land/bt_SortCountN.png");
    EXPECT_EQ(hand(), "99988833A");
    EXPECT_TRUE(sees("Land/bt_SortOrderN.png"));
    // The hint stays raised through the change of order. The request lists the cards as the hand
    // now shows them, the three 8s before the ace.
    press(kPlay);
    EXPECT_EQ(takeGame(2), request({4, 0x28, 0x18, 0x08, 0x01}));
    plays(kMe, "888A", kRight);
    EXPECT_EQ(hand(), "99933");

    // As a client that sorts by count sends it.
    resume("QQKKAA3", kLeft);
    plays(kLeft, "445566", kMe);
    press(kHint);
    EXPECT_EQ(raised(), "AAKKQQ");

    // The last play is the player's own, so nobody beat it and he leads: a hint is offered though
    // "A33" has nothing above "22".
    resume("A33", kMe, kMe, "22");
    press(kHint);
    EXPECT_TRUE(canPress(kPlay));
    EXPECT_THAT(log().assertions(), IsEmpty());
}

TEST_F(LandTable, PassesWithoutHintsAndAtOnceWithOneCard) {
    resume("43", kMe, kLeft, "K");
    // Nothing beats the king, so the hint button sends the pass itself, which has no content.
    press(kHint);
    EXPECT_EQ(takeGame(3), RawRecord());

    resume("W", kLeft);
    // One card can never answer a pair, so the client passes without showing the buttons.
    plays(kLeft, "33", kMe);
    wait();
    EXPECT_TRUE(takeGame(3));
    EXPECT_FALSE(sees(kHint));
}

TEST_F(LandTable, TheRoundGoesOnWithTheCardsOfAPlayerWhoLeft) {
    resume("A43", kLeft);
    sendStatus(2, 1);
    EXPECT_THAT(picturesLike("pic_CardNumLand_"), ElementsAre("pic_CardNumLand_9"));
    plays(kLeft, "5", kMe);
    // The count comes back with the play: 12 cards less the one just played.
    EXPECT_THAT(picturesLike("pic_CardNumLand_"), ElementsAre("pic_CardNumLand_11", "pic_CardNumLand_9"));
    EXPECT_TRUE(sees(kHint));
}

TEST_F(LandTable, UnbeatablePlayLeadsAgainAfterTwoSeconds) {
    resume("Ww43", kMe);
    plays(kMe, "Ww", kMe);
    // The rocket leaves two cards, so the warning for a short hand is heard too.
    EXPECT_THAT(takeSounds(), testing::IsSupersetOf({"sound/land/PLANE.wav", "sound/land/COUNT_WARN.wav"}));
    wait(1.8);
    // The others are shown as passing for two seconds before the table is cleared and the player
    // may lead: not yet at 1.8, but at 2.1.
    EXPECT_EQ(findAll("Land/pic_Pass.png").size(), 2);
    EXPECT_FALSE(sees(kHint));
    wait(0.3);
    EXPECT_EQ(played(), "");
    EXPECT_TRUE(sees(kHint) && !canPress(kPass));
}

TEST_F(LandTable, WhateverFollowsAnUnbeatablePlayStands) {
    // Sends a rocket whose player leads again, and the next message at once, while the two seconds
    // still run. The wait of 2.5 goes past their end, so a late clearing of the table would show
    // in the checks.
    const auto rocketThen = [this](const std::function<void()>& next) {
        resume("A43", kLeft);
        plays(kLeft, "Ww", kLeft);
        next();
        wait(2.5);
    };
    rocketThen([this] { plays(kLeft, "5", kMe); });
    EXPECT_EQ(played(), "5");
    press(kHint);
    EXPECT_TRUE(canPress(kPlay));
    rocketThen([this] { passes(kRight, kMe, true); });
    EXPECT_TRUE(sees(kHint));
    rocketThen([this] { resume("A43", kMe); });
    EXPECT_TRUE(sees(kHint));
    rocketThen([this] { deal(kMe); });
    EXPECT_EQ(find(kClock)->box.centre().y, 173);
    rocketThen([this] { sendGame(105, result(1, -2, 1)); });
    // After a result the last cards stay on the table.
    EXPECT_EQ(played(), "Ww");
}

TEST_F(LandTable, EachPlayHasItsSoundAndAnimation) {
    const struct {
        std::string_view turn, cards;
        std::string sound;
        std::string_view animation;
    } cases[] = {{"", "K", "girl/SINGLE_13.wav"},
                 {"", "W", "girl/SINGLE_15.wav"},
                 {"", "33", "girl/DOUBLE.wav"},
                 {"", "333", "girl/THREE.wav"},
                 {"", "333K", "girl/THREE_TAKE_ONE.wav"},
                 {"", "333KK", "girl/THREE_TAKE_TWO.wav"},
                 {"", "3333KA", "girl/FOUR_TAKE_ONE.wav"},
                 {"", "3333KKAA", "girl/FOUR_TAKE_TWO.wav"},
                 {"33", "44", "girl/OUT_CARD.mp3"},
                 {"", "445566", "girl/DOUBLE_LINE.wav", "ani_ShuanSun_"},
                 {"333444", "555666", "girl/THREE_LINE.wav", "ani_ShuanSun_"},
                 {"", "444555KA", "PLANE.wav", "Land/animation/pic_Plane.png"},
                 {"3", "4444", "BOMB.wav", "ani_Bomb_"},
                 {"3", "wW", "PLANE.wav", "ani_Rocket_"}};
    for (const auto& [turn, cards, sound, animation] : cases) {
        // The right player holds 17 cards instead of 9, so that even eight played cards leave
        // nine. With the usual 9 the warning for a short hand would join the one sound expected.
        sendScene(101, playScene("A43", kRight, kMe, turn).u8(60, 17));
        takeSounds();
        plays(kRight, cards, kLeft);
        // Exactly one sound: leading a pair names it, while following with one only says that
        // cards were played.
        EXPECT_THAT(takeSounds(), ElementsAre("sound/land/" + sound)) << cards;
        EXPECT_FALSE(!animation.empty() && picturesLike(animation).empty()) << cards;
        // Lets the animation end, so that the next case cannot find it.
        wait(1.5);
    }
}

TEST_F(LandTable, HandWidgetSelectsAndRearranges) {
    const engine::RefPtr row = engine::make<CCardControlLand>(CCardControlLand::Mode::OwnHand);
    row->SetCardData(cardsOf("2K9887653"));
    // A hand has at most 20 cards, so 21 are refused.
    EXPECT_FALSE(row->ShowOutCard(std::vector<std::uint8_t>(21, 3)));
    // No 4 is held, so only the run from 9 down to 5 can be raised.
    EXPECT_FALSE(row->SetShootOrderCard(3, 7) || row->SetShootOrderCard(5, 8));
    EXPECT_TRUE(row->SetShootOrderCard(5, 9));
    EXPECT_TRUE(row->MoveCardItem(1));
    // The raised 98765 moved as a block to place 1, behind the 2. The second 8 was not raised and
    // stays behind the K.
    EXPECT_EQ(textOf(row->GetCardData()), "298765K83");
    row->SwitchCardItem(0, 2);
    // The face counts and not the colour: this 8 is not held, yet both others are raised and
    // removed.
    row->SetShootSameCard(0x38);
    row->RemoveShootItem();
    EXPECT_EQ(textOf(row->GetCardData()), "92765K3");
}

TEST_F(LandTable, ThirdTimeOutAsksForAutomaticPlay) {
    resume("A954", kLeft);
    for (int turn = 1; turn <= 3; ++turn) {
        // Nothing may be asked before the third time-out in a row.
        EXPECT_FALSE(takeGame(4));
        plays(kLeft, "3", kMe);
        wait(20);
        EXPECT_TRUE(takeGame(3));
    }
    EXPECT_EQ(takeGame(4), request({kMe, 0, 1}));
    EXPECT_THAT(takeSounds(), Contains("sound/land/GAME_WARN.wav"));

    sendGame(108, request({kMe, 0, 1}));
    plays(kLeft, "6", kMe);
    snapshot("land-trustee");
    // Automatic play holds back for about two seconds, then gives the lowest card that beats the
    // 6, which is the 9.
    wait(1.5);
    EXPECT_FALSE(takeGame(2));
    wait(0.6);
    EXPECT_EQ(takeGame(2), request({1, 9}));

    // During automatic play the back key only switches it off; no question about leaving appears.
    driver().back();
    wait();
    EXPECT_EQ(takeGame(4), request({kMe, 0, 0}));
    EXPECT_FALSE(message());
}

TEST_F(LandTable, DropsImpossibleMessagesWhole) {
    deal(kMe);
    makeLandlord(kMe);
    plays(kMe, "555", kRight);
    wait(1);
    // Each entry breaks one rule: a second landlord in a round, a chair above 2, more cards than
    // the player holds or a hand can have, a count that does not fit the length, or an unknown
    // scene.
    const std::function<void()> faults[] = {[&] { makeLandlord(kMe); },
                                            [&] { makeLandlord(3); },
                                            [&] { deal(3); },
                                            [&] { plays(kRight, std::vector<std::uint8_t>(18, 3), kLeft); },
                                            [&] { plays(kRight, std::vector<std::uint8_t>(200, 3), kLeft); },
                                            [&] { plays(kNobody, "3", kLeft); },
                                            [&] { plays(kRight, "3", 3); },
                                            [&] { sendGame(103, RawRecord(7).u8(0, 1)); },
                                            [&] { passes(3, kMe, true); },
                                            [&] { sendGame(101, RawRecord(6).u16(2, 3)); },
                                            [&] {
                                                sendGame(108, request({3, 0, 1}));
                                            },
                                            [&] { sendGame(105, result(1, 1, 1).u16(30, 3)); },
                                            [&] { sendScene(101, playScene("3", kMe, 3, "4")); },
                                            [&] { sendScene(101, playScene("3", kMe, kLeft, "4").u8(16, 21)); },
                                            [&] { sendScene(101, playScene("3", kMe, kLeft, "4").u8(62, 21)); },
                                            [&] { sendScene(102, RawRecord(114)); }};
    const auto before = picturesLike("Land/");
    for (const auto& fault : faults) {
        // The distance from the start of the array names the entry that failed.
        SCOPED_TRACE(&fault - faults);
        log().clear();
        fault();
        // One complaint, with hand, table and pictures as before: a message is checked in full
        // before any of it is applied.
        EXPECT_EQ(log().assertions().size(), 1);
        EXPECT_EQ(hand() + " " + played(), "Ww2AKKQJT98776433 555");
        EXPECT_EQ(picturesLike("Land/"), before);
    }

    // Bytes that are no cards, and a call that is none, are safe to show.
    plays(kRight, std::vector<std::uint8_t>{0xFF, 0x7E, 0, 3, 3, 3, 3, 3, 3}, kMe);
    // The nine bytes form no combination, so only the rocket is offered against them.
    press(kHint);
    EXPECT_EQ(raised(), "Ww");
    sendGame(101, RawRecord(6).u16(0, kNobody).u8(5, 77));
}

TEST_F(LandTable, ShowsEachKindOfResult) {
    resume("A43", kLeft, kRight, "99");
    sendGame(105, result(-400, 800, -400));
    snapshot("land-result-win");
    EXPECT_TRUE(sees(kStart) && sees("Land/bt_ExitN.png"));
    // The left player is the landlord and gained 800, so the landlord's victory is shown although
    // the player lost.
    EXPECT_EQ(find("Land/pic_BankWin.png")->box.centre(), engine::Vec2(400, 265));
    const engine::Rect shade = find("common/pic_Shade.png")->box;
    EXPECT_TRUE(shade.contains({0, 0}) && shade.contains({800, 480}));
    // Gains are read first, then losses, then the number from byte 32 of the result.
    EXPECT_EQ(digits("pic_WinNum_") + digits("pic_LoseNum_") + digits("pic_ResultNum_"), "+800-400-400+2");
    EXPECT_THAT(takeSounds(), Contains("sound/land/GAME_LOSE.wav"));

    resume("A43", kLeft);
    sendGame(105, result(-200, 200, 0).u16(30, kRight));
    snapshot("land-result-flee");
    EXPECT_TRUE(sees("阿花  -200") && sees("Land/pic_PlayerFlee.png"));
    EXPECT_FALSE(sees("Land/pic_BankWin.png") || sees("Land/pic_Bomb.png"));
    EXPECT_THAT(takeSounds(), Contains("sound/land/GAME_CONCLUDE.wav"));

    for (const unsigned anti : {0, 1}) {
        // In a spring the player still has all 17 cards; in its reverse he has played them all.
        resume(anti ? "" : kDealt, kLeft);
        sendGame(105, (anti ? result(600, -1200, 600) : result(-600, 1200, -600)).u8(28 + anti, 1));
        wait(0.55);
        snapshot(fmt::format("land-spring-{}", anti));
        // The spring animation runs first: the buttons are still hidden after 0.55 seconds and
        // there after 0.75.
        EXPECT_FALSE(sees(kStart));
        wait(0.2);
        snapshot(fmt::format("land-result-spring-{}", anti));
        EXPECT_TRUE(sees(kStart) && sees(fmt::format("pic_ChunTian_{}", anti)));
        EXPECT_EQ(sees("Land/pic_BankLose.png"), anti);
    }

    // Nobody pressed start within the 12 seconds, so the client leaves the table by itself.
    wait(12);
    EXPECT_TRUE(isInRoomList());
}

TEST_F(LandTable, MessagesOfARoundActOnlyWhileOneIsOpen) {
    const struct {
        const char* name;
        std::function<void()> reach;
        // Whether a round is open, and so whether the messages below may act. "nothing-dealt"
        // prepares nothing, so it has to stay first, before the others change the table.
        bool open;
    } situations[] = {{"nothing-dealt", [] {}, false},
                      {"after-the-result",
                       [&] {
                           resume("A43", kLeft);
                           sendGame(105, result(-400, 800, -400));
                           // Halfway through a second of the ready clock, so that one set anew would show.
                           wait(2.5);
                       },
                       false},
                      {"in-the-call", [&] { deal(kLeft); }, true}};
    const struct {
        const char* name;
        std::function<void()> send;
    } messages[] = {{"result", [&] { sendGame(105, result(-400, 800, -400)); }},
                    {"call",
                     [&] {
                         sendGame(101, RawRecord(6).u16(0, kRight).u16(2, kMe).raw(4, {1, 1}));
                     }},
                    {"landlord", [&] { makeLandlord(kRight); }},
                    {"play", [&] { plays(kRight, "3", kMe); }},
                    {"pass", [&] { passes(kRight, kMe, false); }}};
    // Each message meets each situation afresh. The open one is the counter-check: the same five
    // messages must act there, so silence in the others is not due to how they are built.
    for (const auto& [situation, reach, open] : situations)
        for (const auto& [name, send] : messages) {
            SCOPED_TRACE(fmt::format("{} {}", situation, name));
            reach();
            // An empty prefix matches every picture, so any change on the screen counts.
            const auto before = picturesLike("");
            takeSounds();
            // Emptied after the preparation, so that only what the message itself causes is left
            // to find.
            game.received().clear();
            send();
            if (!open)
                snapshot(fmt::format("land-late-{}-{}", name, situation));
            EXPECT_EQ(picturesLike("") != before, open);
            EXPECT_EQ(takeSounds().empty(), !open);
            if (!open) {
                EXPECT_THAT(game.received(), IsEmpty());
            }
        }
}

TEST_F(LandTable, ChangingTableStopsTheReadyClock) {
    resume("A43", kLeft);
    sendGame(105, result(-400, 800, -400));
    EXPECT_TRUE(sees(kClock));
    press("Land/bt_SwitchTableN.png");
    EXPECT_TRUE(game.take(3, 10));
    EXPECT_FALSE(sees(kClock));
    sendUser({.chair = kMe});
    // Longer than the 12 seconds of the clock, which would have sent the player out had it gone
    // on.
    wait(13);
    EXPECT_FALSE(isInRoomList());
}

TEST_F(LandTable, TheOwnClockWarnsOnItsLastFiveSecondsAndAtZero) {
    deal(kMe);
    takeSounds();
    wait(14.5);
    EXPECT_FALSE(takeGame(1));
    // The call has 15 seconds, so after 14.5 the warnings for 5, 4, 3, 2 and 1 seconds left have
    // sounded. The one at zero comes with the automatic decline.
    EXPECT_EQ(std::ranges::count(takeSounds(), "sound/land/GAME_WARN.wav"), 5);
    wait(1);
    EXPECT_EQ(takeGame(1), request({255}));
    EXPECT_THAT(takeSounds(), Contains("sound/land/GAME_WARN.wav"));
}

TEST_F(LandTable, NewRoundCutsASpringShort) {
    resume("A43", kLeft);
    sendGame(105, result(-1, 2, -1).u8(28, 1));
    deal(kLeft);
    // Past the 0.75 seconds after which the result would have appeared, so a spring that still ran
    // would show it over the new round.
    wait(1);
    EXPECT_FALSE(sees(kStart) || sees("Land/pic_Bomb.png"));
}

TEST_F(LandTable, OnlyTheBackButtonGivesUpTheSeat) {
    for (const bool byButton : {true, false}) {
        deal(kLeft);
        byButton ? press("Land/bt_BackN.png") : driver().back();
        pressOk();
        EXPECT_TRUE(isInRoomList());
        // Both ways lead to the room list, but only the button tells the server to free the seat.
        EXPECT_EQ(game.take(3, 4).has_value(), byButton);
        enterRoom();
        seat({{.chair = kMe}});
    }
}

TEST_F(LandMatchTable, HidesNamesAndAsksForTheNextTable) {
    EXPECT_EQ(findAll("比赛玩家").size(), 3);
    EXPECT_FALSE(game.take(100, 2));
    resume("A43", kLeft);
    sendGame(105, result(1, -2, 1));
    EXPECT_FALSE(sees(kStart) || sees(kClock));
    // The request is repeated about every six seconds until a round begins; two in a row prove the
    // repetition.
    for (int asked = 0; asked < 2; ++asked)
        EXPECT_TRUE(waitUntil([this] { return game.take(3, 10).has_value(); }, 6.2));
    deal(kLeft);
    // Longer than one interval, so a repetition that went on after the deal would be caught.
    wait(7);
    EXPECT_FALSE(game.take(3, 10));
}

} // namespace
