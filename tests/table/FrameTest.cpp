// The table frame and the shared widgets, as the two-seat ox table shows them.
#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/HostLookup.h"
#include "Table/ChatLayer.h"
#include "Table/GameAudioLayer.h"
#include "Table/PictureNumber.h"
#include "Table/SeatedTable.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "net/NetUtil.h"
#include "support/HangingResolver.h"
#include "support/ScriptedTable.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr std::uint32_t kOtherID = 9002;
constexpr const char* kBack = "gameres/bt_BackN.png";
constexpr const char* kOverlay = "loading/bg_Connect.png";
// The whole payload of the table's request for the scene (100, 1); the tests compare it byte for
// byte.
const RawRecord kOption = RawRecord().raw(0, {1, 3, 0, 6, 6, 1, 0, 0, 1});

// Test fixture and player in one. The base constructor has already entered the room, so a test
// begins with the table's log-on sent and not yet answered.
struct Frame : Test, ScriptedTable {
    explicit Frame(unsigned serverType = SERVER_TYPE_ORDINARY) : ScriptedTable(KIND_NIUNIU, serverType) {}

    // The own user, with the default id, takes chair 1 and comes first; the opponent sits in chair
    // 0.
    void seatBoth() {
        seat({{.chair = 1}, {.id = kOtherID, .chair = 0, .score = 50000, .nickname = "对手", .gender = 0, .face = 17}});
    }
    void setClock(unsigned chair, unsigned id, std::uint32_t seconds) {
        sendGame(111, RawRecord(10).u16(0, chair).u16(2, id).u32(6, seconds));
    }
    void beginRound() { sendGame(100, RawRecord(12).raw(10, {1, 1})); }

    std::string clockDigits() {
        std::string digits;
        for (const std::string& picture : picturesLike("pic_TimerNum_"))
            digits += picture.substr(13);
        return digits;
    }

    // Relies on the table being the first child of the running scene; the cast throws when
    // something else stands there.
    static SeatedTable& table() {
        return dynamic_cast<SeatedTable&>(*engine::director().getRunningScene()->getChildren()[0].get());
    }
};

struct MatchFrame : Frame {
    MatchFrame() : Frame(SERVER_TYPE_MATCH) {}
};

TEST_F(Frame, LogsOnWithItsCheckTextAndAsksForTheScene) {
    const std::string password = NetUtil::md5(machineId());
    RawRecord expected(152);
    expected.raw(0, {1, 0, 1, 0, 0, 1, 0x10, 1, 0x10, 1, 0}).u32(11, kUserID).text(15, password).text(48, machineId());
    // The digest covers the user id in decimal, the hashed password, the machine id and the
    // ticket, in this order. Another order gives another digest, and the comparison of the whole
    // record fails.
    expected.text(81, kTicket)
        .text(114, NetUtil::md5("7001" + password + machineId() + kTicket))
        .raw(147, {127, 0, 0, 1, 3});
    EXPECT_EQ(game.take(1, 2), expected);
    // The scene is asked for once the log-on has been answered.
    send(1, 102);
    EXPECT_EQ(game.take(100, 1), kOption);
}

TEST_F(Frame, SeatsFollowTheUsersAndTakeNobodyFromOutsideTheTable) {
    seatBoth();
    EXPECT_EQ(find("小明")->box.centre(), engine::Vec2(55, 42));
    EXPECT_EQ(find("对手")->box.centre(), engine::Vec2(265, 385));
    // Chair 2 does not exist at a table for two, and the user with status 4 names a chair that is
    // taken. Neither may be shown, and the later statuses of user 3 may not bring up a ready sign.
    sendUser({.id = 3, .chair = 2, .nickname = "桌外"});
    sendUser({.id = 4, .chair = 0, .status = 4, .nickname = "旁观"});
    sendStatus(3, 3);
    sendStatus(3, 0);
    EXPECT_FALSE(sees("桌外") || sees("旁观") || sees("gameres/pic_Ready.png"));

    sendStatus(kOtherID, 6);
    EXPECT_TRUE(sees("pic_SFaceGray_1"));
    // The length 4 counts the GBK bytes of the two characters; the sender stands at 6 and the text
    // at 14.
    send(100, 10, RawRecord(14).u16(0, 4).u32(6, kOtherID).text(14, gbk("你好")));
    EXPECT_TRUE(sees("你好"));
    snapshot("table-chat-bubble");
    wait(3.1);
    EXPECT_FALSE(sees("你好"));
    // Status 1 takes the opponent off the table, name and all.
    sendStatus(kOtherID, 1);
    EXPECT_FALSE(sees("对手"));

    // A new record of the own user updates the score in the session. It carries no insure amount,
    // so the one from the hall's log-on must survive.
    sendUser({.chair = 1, .score = 42});
    EXPECT_EQ(session().m_UserData.lScore, 42);
    EXPECT_EQ(session().m_UserData.lInsure, kInsure);
}

TEST_F(Frame, ANewClockCountsAllItsOwnTicksAndWarnsOfTheLastFive) {
    seatBoth();
    setClock(0, 200, 2);
    wait(1.5);
    setClock(0, 200, 12);
    wait(0.8); // the old clock would have ticked by now
    EXPECT_EQ(clockDigits(), "12");
    takeSounds();
    // The new clock has now run 0.8 + 2.2 = 3 seconds, so 12 has become 9. Nine seconds more bring
    // it to its end, and the digits go.
    wait(2.2);
    EXPECT_EQ(clockDigits(), "9");
    wait(9);
    EXPECT_EQ(clockDigits(), "");
    // The sounds from before were taken above, so these are the warnings of the second clock
    // alone.
    EXPECT_THAT(takeSounds(), AllOf(SizeIs(5), Each("sound/game/GAME_WARN.wav")));

    setClock(0, 200, 250);
    // The clock has two digits, so 250 seconds show as 99.
    EXPECT_EQ(clockDigits(), "99");
    setClock(0, 201, 2); // somebody else's time to get ready
    wait(3);
    EXPECT_FALSE(isInRoomList());
}

TEST_F(Frame, EveryWayOfLeavingEndsInTheRoomList) {
    // Wraps an event that ends in a message box: checks the text and presses OK, which is what
    // leaves the table. The inner function copies `event` and `text`, since it runs after this
    // call has returned.
    const auto okAfter = [this](const std::function<void()>& event, std::string text) {
        return [=, this] {
            event();
            wait();
            EXPECT_EQ(message(), text);
            pressOk();
        };
    };
    // The map runs the ways in the order of their names, not as they stand here. They share one
    // client, so each of them also shows that the one before left nothing behind.
    const std::map<std::string, std::function<void()>> ways = {
        {"back button", [this] { press(kBack); }},
        {"back key", [this] { driver().back(); }},
        {"own status", [this] { sendStatus(kUserID, 1); }},
        {"start clock", [this] { setClock(1, 201, 1), wait(1); }},
        {"closed", okAfter([this] { game.close(); }, chinese("SocketIoClosed"))},
        {"reset", okAfter([this] { game.reset(); }, chinese("SocketIoClosed"))},
        {"log-on failure", okAfter([this] { send(1, 101, RawRecord(4).text(4, "no")), game.close(); }, "no")},
        {"update", okAfter([this] { send(1, 200); }, "Update Notify")},
        {"room closes", okAfter([this] { sendSystemMessage(0x0102, "维护"); }, "维护")},
        {"low coins",
         [this] { send(3, 103, RawRecord(4).u32(0, 2).text(4, "poor")), press("common/bt_DlgLowGetN.png"); }},
        {"three ways in one frame",
         [this] {
             // Sent on `game` itself, since this class's send would wait and let the client leave
             // before the key and the button come. The three must add up to a single departure.
             game.send(3, 102, RawRecord(49).u32(0, kUserID));
             engine::input().releaseKey(engine::KeyCode::Back);
             press(kBack);
         }},
    };
    for (const auto& [name, leave] : ways) {
        seatBoth();
        leave();
        wait();
        // Stops the test on failure, because enterRoom can only go on from the room list.
        ASSERT_TRUE(isInRoomList()) << name;
        // Leaving has to drop the connection too, not only change the screen.
        EXPECT_FALSE(game.isConnected()) << name;
        enterRoom();
    }
}

TEST_F(Frame, AFarewellThatALaterBoxHidesComesBackAndStillLeaves) {
    send(1, 101, RawRecord(4).text(4, gbk("账号已在别处登录")));
    sendSystemMessage(0x0002, "公告");
    // The lost line would have a message of its own, but the table is already saying farewell.
    // After the two boxes there must be no third.
    game.close();
    wait();
    EXPECT_EQ(message(), "公告");
    pressOk();
    EXPECT_EQ(message(), "账号已在别处登录");
    pressOk();
    EXPECT_TRUE(isInRoomList());
    EXPECT_EQ(message(), std::nullopt);
}

/// At the room list of a table whose game server refuses every connection, with the resolver taking its time.
struct RefusedTable : ScriptedHall {
    explicit RefusedTable(std::uint16_t kind = KIND_NIUNIU) {
        serve(game);
        start({}, kind);
        logOn({room(kind, 1, "测试房", game.port())});
        // The listener closes only now, when its port stands in the room list; a connect to that
        // port is then refused.
        game.stopListening();
    }

    /// Enters, and waits out every time-out but the check's own while the network is checked.
    void enterAndWait() {
        press("room/bt_RoomEnterN.png");
        // Stops one second short of the check's limit, so that the callers can see the state on
        // either side of it.
        wait(HostLookup::kMostSeconds - 1);
        EXPECT_THAT(resolver.held(), ElementsAre(option("ProbeHost")));
    }

    bool isInRoomList() const { return sees("room/bg_Room.png"); }

    ScriptedPeer game;
    HangingResolver resolver;
};

// Telling a dead network from a dead server may take the resolver seconds, which the table spends behind the overlay.
TEST(TableConnection, ARefusalIsBlamedOnTheNetworkOnlyWhenTheNetworkIsDown) {
    // Each case gets a fresh player: when the resolver answers, the server is to blame, and when
    // it fails, the connection.
    for (const auto& [networkUp, textKey] : {std::pair(true, "ServerUnreachable"), {false, "ConnectException"}}) {
        RefusedTable player;
        player.enterAndWait();
        // Until the resolver has answered, the player sees the overlay and no message, since the
        // reason is still open.
        EXPECT_TRUE(player.sees(kOverlay)) << textKey;
        EXPECT_EQ(player.message(), std::nullopt) << textKey;
        player.snapshot("table-refused-checking");
        player.resolver.answer(networkUp);
        player.wait();
        EXPECT_EQ(player.message(), chinese(textKey));
        EXPECT_FALSE(player.sees(kOverlay)) << textKey;
        player.snapshot(fmt::format("table-refused-{}", textKey));
        player.pressOk();
        EXPECT_TRUE(player.isInRoomList()) << textKey;
    }
}

// A resolver that never answers is what a dead network looks like, and no table keeps the player behind the overlay
// for it: those whose back key and buttons wait behind it too let the player go.
TEST(TableConnection, ACheckThatIsNeverAnsweredCountsAsADeadNetworkAtEveryTable) {
    for (const std::uint16_t kind :
         {KIND_NIUNIU, KIND_TWOCARD, KIND_REDNINE100, KIND_OXBATTLE, KIND_ZAJINHUA, KIND_GANGWU}) {
        RefusedTable player(kind);
        player.enterAndWait();
        EXPECT_TRUE(player.sees(kOverlay)) << kind;
        EXPECT_EQ(player.message(), std::nullopt) << kind;
        // Together with enterAndWait this is half a second past the check's limit, with no answer
        // from the resolver.
        player.wait(1.5);
        EXPECT_EQ(player.message(), chinese("ConnectException")) << kind;
        EXPECT_FALSE(player.sees(kOverlay)) << kind;
        player.snapshot(fmt::format("table-{}-unanswered-check", kind));
        player.pressOk();
        EXPECT_TRUE(player.isInRoomList()) << kind;
    }
}

/// A way in which a table that has been refused makes a new attempt.
struct NewAttempt {
    const char* name;
    std::function<void(RefusedTable&)> make;
};

// The table connects again, back from the background or for a request such as a betting table's, and the server takes
// it this time. The check of the refused attempt says nothing about this one, even when it answers before the new
// log-on has.
TEST(TableConnection, ANewAttemptCallsOffTheCheckOfTheOneBefore) {
    const NewAttempt attempts[] = {
        {"back from the background",
         [](RefusedTable& player) {
             player.driver().background();
             player.wait();
             player.driver().foreground();
         }},
        {"a request",
         [](RefusedTable&) {
             auto& table = dynamic_cast<TableFrame&>(*engine::director().getRunningScene()->getChildren()[0].get());
             // False says that the connection is not ready yet; the call itself starts the attempt
             // that is awaited below.
             EXPECT_FALSE(table.ensureConnected());
         }},
    };
    for (const auto& [name, make] : attempts) {
        // Declared before the player, so that it is destroyed after it: the function given to
        // serve refers to this variable.
        std::optional<ScriptedPeer> server;
        RefusedTable player;
        player.serve([&server] {
            // There is no server until the refusal has happened, so the function has to bear an
            // empty one.
            if (server)
                server->poll();
        });
        player.enterAndWait();
        // Takes over the port of the closed listener, to which the room entry still points.
        server.emplace("127.0.0.1", player.game.port());
        make(player);
        ASSERT_TRUE(player.waitUntil([&server] { return server->take(1, 2).has_value(); }, 2)) << name;
        // The late answer belongs to the refused attempt. It may neither bring up
        // "ServerUnreachable" nor take away the overlay of the new log-on.
        player.resolver.answer(true);
        player.wait();
        EXPECT_EQ(player.message(), std::nullopt) << name;
        EXPECT_TRUE(player.sees(kOverlay)) << name << ": the new log-on is awaited";

        // The log-on's answer and the own user's record together complete the entry, and only then
        // must the overlay be gone.
        server->send(1, 102);
        server->send(3, 100, ScriptedTable::userRecord({}));
        player.wait();
        EXPECT_FALSE(player.sees(kOverlay)) << name;
        EXPECT_EQ(player.message(), std::nullopt) << name;
        EXPECT_FALSE(player.isInRoomList()) << name;
        EXPECT_TRUE(server->isConnected()) << name;
    }
}

// Back from the background the table connects again behind the overlay that the check of the refused attempt put up.
// That log-on is bound like a request's: a server that takes it and says nothing does not keep the player there.
TEST(TableConnection, ALogOnOnComingBackToARefusedTableEndsWithAMessageWhenTheServerIsSilent) {
    for (const std::uint16_t kind : {KIND_NIUNIU, KIND_OX, KIND_LAND}) {
        // Outlives the player, whose serve function refers to it.
        std::optional<ScriptedPeer> server;
        RefusedTable player(kind);
        player.serve([&server] {
            if (server)
                server->poll();
        });
        player.enterAndWait();
        server.emplace("127.0.0.1", player.game.port());
        player.driver().background();
        player.wait();
        player.driver().foreground();
        ASSERT_TRUE(player.waitUntil([&server] { return server->take(1, 2).has_value(); }, 2)) << kind;
        // The log-on has already reached the server, so this wait ends inside the reply limit and
        // the further second below goes past it.
        player.wait(kHallReplySeconds - 1);
        EXPECT_TRUE(player.sees(kOverlay)) << kind;
        EXPECT_EQ(player.message(), std::nullopt) << kind;

        player.wait(1);
        EXPECT_EQ(player.message(), chinese("ReplyTimeout")) << kind;
        EXPECT_FALSE(player.sees(kOverlay)) << kind;
        player.snapshot(fmt::format("table-{}-silent-after-background", kind));
        player.wait();
        // After the time-out the client hangs up by itself, so a late answer has no connection to
        // come on.
        EXPECT_FALSE(server->isConnected()) << kind;
        player.pressOk();
        player.driver().back();
        EXPECT_TRUE(player.isInRoomList()) << kind;
    }
}

TEST(TableConnection, AnAnswerThatComesAfterTheTableHasGoneIsDropped) {
    RefusedTable player;
    player.enterAndWait();
    player.driver().back();
    ASSERT_TRUE(player.isInRoomList());
    // At the table this answer would lead to "ConnectException"; with the table gone it must not
    // reach anything.
    player.resolver.answer(false);
    player.wait();
    EXPECT_EQ(player.message(), std::nullopt);
    EXPECT_TRUE(player.isInRoomList());
}

/// A box at one kind of table that leaves the player there, and the button that closes it.
struct PlainBox {
    // Also the test's name and a part of the snapshot's, so it may hold only characters that
    // GoogleTest allows in a test name.
    const char* table;
    std::uint16_t kind;
    /// Brings the box up, and gives its text.
    std::function<std::string(ScriptedTable&)> show;
    // A box that asks whether to leave needs its cancel button here, since its OK would take the
    // player away from the table.
    const char* answer = "common/bt_DlgOkN.png";

    // Lets GoogleTest name the case in its output; without this it would print the bytes of the
    // struct.
    friend std::ostream& operator<<(std::ostream& out, const PlainBox& box) { return out << box.table; }
};

struct LineCutUnderABox : TestWithParam<PlainBox> {};

// The box that is open when the line is cut must stay with its text. The news of the cut waits
// behind it, and the OK of that second box leads to the room list.
TEST_P(LineCutUnderABox, IsToldOnceTheBoxIsClosedAndItsOkLeaves) {
    const PlainBox& box = GetParam();
    ScriptedTable player(box.kind);
    const std::string text = box.show(player);
    ASSERT_EQ(player.message(), text);
    player.game.close();
    player.wait();
    EXPECT_EQ(player.message(), text);
    player.press(box.answer);
    EXPECT_EQ(player.message(), chinese("SocketIoClosed"));
    player.snapshot(fmt::format("{}-line-cut-under-a-box", box.table));
    player.pressOk();
    EXPECT_TRUE(player.isInRoomList());
}

// Unlike the 0x0102 of a closing room, type 0x0002 gives a box whose OK leaves the player at the
// table.
std::string showNotice(ScriptedTable& player) {
    player.seat({{.chair = 1}});
    player.sendSystemMessage(0x0002, "公告");
    return "公告";
}

std::string showBankResult(ScriptedTable& player) {
    player.seat({{.chair = 2, .status = 5}});
    player.send(5, 101, RawRecord(17).i64(1, 51'000).i64(9, 7));
    return " 操作成功 ";
}

// A round has to be running, with both users in status 5, or the return button would leave without
// asking.
std::string askToLeaveARound(ScriptedTable& player) {
    player.seat({{.chair = 1, .status = 5}, {.id = kOtherID, .chair = 0, .status = 5}});
    player.sendGame(100, RawRecord(37).i64(8, 100).i64(16, 1).u8(32, 1).u16(33, 0).u16(35, 0));
    player.press("Button_Return");
    return chinese("GoBack");
}

std::string showMatchText(ScriptedTable& player) {
    player.seat({{.chair = 1}});
    player.send(7, 1000, RawRecord(4).text(4, gbk("比赛即将开始")));
    return "比赛即将开始";
}

INSTANTIATE_TEST_SUITE_P(Tables, LineCutUnderABox,
                         Values(PlainBox{"ox", KIND_OX, showNotice}, PlainBox{"betting", KIND_OXBATTLE, showBankResult},
                                PlainBox{"poker", KIND_ZAJINHUA, askToLeaveARound, "common/bt_DlgCancelN.png"},
                                PlainBox{"fishing", KIND_QISK, showMatchText}),
                         [](const TestParamInfo<PlainBox>& tested) { return std::string(tested.param.table); });

// Cancel keeps the player at the table, and a second try asks again. Only the OK sends the message
// to stand up, with table 3 and chair 1 as the own user's record gave them.
TEST_F(Frame, LeavingDuringARoundAsksAndThenStandsUp) {
    seatBoth();
    beginRound();
    driver().back();
    EXPECT_EQ(message(), chinese("GoBackScore"));
    press("common/bt_DlgCancelN.png");
    EXPECT_FALSE(isInRoomList());
    press(kBack);
    pressOk();
    EXPECT_TRUE(isInRoomList());
    EXPECT_EQ(game.take(3, 4), RawRecord(9).u16(0, 3).u16(2, 1).u8(4, 1).u32(5, kUserID));
}

TEST_F(Frame, SystemMessagesDriftAskOrWaitForTheEndOfTheRound) {
    seatBoth();
    // The message announces 9 bytes of text but carries 5, so it must be dropped without a box.
    send(1000, 1, RawRecord(4).u16(0, 2).u16(2, 9).text(4, "short"));
    EXPECT_EQ(message(), std::nullopt);
    sendSystemMessage(0x0042, "公告");
    // The text is there twice, once in the box and once drifting over the table. After the OK and
    // seven seconds both are gone, and the player still sits there.
    EXPECT_THAT(findAll("公告"), SizeIs(2));
    pressOk();
    wait(7);
    EXPECT_FALSE(sees("公告") || isInRoomList());

    sendScene(0, RawRecord(76).u8(72, 30));
    beginRound();
    // During the round this notice is held back. It comes after message 104 has ended the round,
    // with no button for a new start, and its OK leaves.
    sendSystemMessage(0x0203, "本局后关闭");
    EXPECT_EQ(message(), std::nullopt);
    sendGame(104, RawRecord(45).raw(32, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_TRUE(waitFor("本局后关闭", 6));
    EXPECT_FALSE(sees("gameres/bt_StartN.png"));
    pressOk();
    EXPECT_TRUE(isInRoomList());
}

TEST_F(MatchFrame, BeingMovedOffAMatchTableWaitsForTheNextSeat) {
    seatBoth();
    // Empties the queue, so that the check below sees only what the move itself makes the client
    // send.
    game.received().clear();
    sendScene(0, RawRecord(76));
    // At an ordinary table this status leads to the room list; here the player stays, the opponent
    // disappears and nothing is sent.
    sendStatus(kUserID, 1);
    EXPECT_FALSE(isInRoomList() || sees("对手") || sees("gameres/bt_SwitchTableN.png"));
    EXPECT_THAT(game.received(), IsEmpty());
    // The same seat comes twice, but the scene may be asked for only once.
    sendUser({.chair = 0});
    sendUser({.chair = 0});
    EXPECT_EQ(game.take(100, 1), kOption);
    EXPECT_THAT(game.received(), IsEmpty());

    beginRound();
    sendGame(104, RawRecord(45)); // nobody has cards
    // After the round a match table sends (3, 10) by itself, without a press of the player.
    EXPECT_TRUE(waitUntil([this] { return game.take(3, 10).has_value(); }, 6.2));
}

TEST_F(Frame, TheChatPanelSendsAPhraseOrALineAndCloses) {
    seatBoth();
    // Finds the panel by its type among the table's children and shows it directly, since it
    // closes after each message.
    const auto openPanel = [] {
        for (engine::Node* child : table().getChildren())
            if (dynamic_cast<ChatLayer*>(child))
                child->setVisible(true);
    };
    openPanel();
    snapshot("table-chat-panel");
    press(chinese("TipMessage2"));
    const std::string phrase = gbk(chinese("TipMessage2"));
    // The phrase goes out twice: as a game message with the chair, the phrase's number and the
    // text, and as a chat message. In the latter the first number is 128, the size of the text
    // field, and not the length of the phrase.
    EXPECT_EQ(takeGame(7), RawRecord(70).u16(0, 1).u32(2, 2).text(6, phrase));
    EXPECT_EQ(game.take(100, 10), RawRecord(138).u16(0, 128).text(10, phrase));

    openPanel();
    std::string line;
    for (int character = 0; character < 40; ++character)
        line += "好";
    typeAt({354, 342}, line);
    press("gameres/bt_SendChatN.png");
    // Forty characters are 80 bytes in GBK, and the line is cut to 64, which is 32 whole
    // characters.
    EXPECT_EQ(game.take(100, 10), RawRecord(138).u16(0, 128).text(10, gbk(line).substr(0, 64)));

    openPanel();
    // Pulls far beyond the end of the list, which may report the bottom once only and must not
    // count as a tap on a phrase.
    drag({400, 130}, {400, 3000});
    EXPECT_THAT(log().linesWith("SCROLL_TO_"), ElementsAre(HasSubstr("SCROLL_TO_BOTTOM")));
    EXPECT_FALSE(takeGame(7));
    // With the panel open the back button closes just the panel; the player stays at the table.
    press(kBack);
    EXPECT_FALSE(sees("gameres/bg_Chat.png") || isInRoomList());
}

TEST_F(Frame, TheSoundButtonsAndTheSoundPanelSetTheVolumes) {
    press("gameres/bt_SoundN.png");
    // Neither volume is below zero, so a sum of 0 means that both are off.
    EXPECT_EQ(engine::audio().getEffectsVolume() + engine::audio().getBackgroundMusicVolume(), 0);
    press("gameres/bt_NoSoundN.png");
    table().add(GameAudioLayer::Create(), {}, 50)->setVisible(true);
    // A press lands in the middle of the slider and so sets the effects to one half. The music
    // must stay at 1, where the sound button has put it back.
    press("Slider_1");
    snapshot("table-sound-panel");
    EXPECT_NEAR(engine::audio().getEffectsVolume(), 0.5, 0.01);
    EXPECT_EQ(engine::audio().getBackgroundMusicVolume(), 1);
    press("Button_Close");
    EXPECT_FALSE(sees("Slider_1"));
}

TEST_F(Frame, PictureNumbersStandAsTheirAlignmentSays) {
    const float width = engine::Sprite::create("pic_WinScore_1")->getContentSize().width;
    // The gap between digits is 4. With pictures 20 wide, the left edges are 0, 24 and 48 for
    // Left, and -34, -10 and 14 for Centre, which puts the middle digit on the origin.
    const std::pair<NumberAlign, std::array<float, 3>> leftEdges[] = {
        {NumberAlign::Left, {0, width + 4, 2 * width + 8}},
        {NumberAlign::Right, {-3 * width - 4, -2 * width, -width}},
        {NumberAlign::Centre, {-1.5f * width - 4, -0.5f * width, 0.5f * width + 4}}};
    for (const auto& [align, edges] : leftEdges) {
        // The digits of 120 all differ, so each picture can be found by its name.
        engine::Node* number = table().add(numberChangeToImage(120, 4, "pic_WinScore_", align));
        for (std::size_t index = 0; index < edges.size(); ++index)
            EXPECT_EQ(find(fmt::format("pic_WinScore_{}", "120"[index]))->box.origin.x, edges[index]);
        // Otherwise the next round would find the digits of two numbers under the same names.
        number->removeFromParent();
    }
}

} // namespace
