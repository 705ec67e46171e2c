/*
 * Plays taps, drags and the back key against a scripted hall server and checks the lobby's pages,
 * the room list, the ranking and the way into a room. A test starts the program, logs on with the
 * room records it needs, then acts, waits and looks. Pictures and texts stand for what the player
 * sees, and a pair of numbers picks out a request. After a reply is sent, wait() must run before
 * the screen is read.
 */
#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Hall/HallRequester.h"
#include "Hall/RoomScene.h"
#include "engine/Director.h"
#include "support/ScriptedHall.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr const char* kRoomList = "room/bg_Room.png";

struct Hall : Test, ScriptedHall {
    engine::Vec2 placeOf(std::string_view what) { return find(what).value().box.centre(); }

    // One 3/906 record goes out for each place, then 3/907 ends the list. The first place has a
    // nine-character name and the largest 32-bit number, to test the cutting of names and the
    // unsigned display.
    void sendRanking(int places) {
        for (int place = 0; place < places; ++place)
            hall.send(
                3, 906,
                RawRecord(49).text(1, gbk(place == 0 ? "一二三四五六七八九" : "渔夫")).u32(33, 0xFFFFFFFF - place));
        hall.send(3, 907);
        wait();
    }
};

TEST_F(Hall, ADragFromAGameButtonTurnsThePageAndOpensNothing) {
    start();
    logOn();
    snapshot("lobby");
    const engine::Vec2 first = placeOf("login/bt_NiuNiuN.png");
    // The drag starts on a button and ends 40 to its left, so it must not count as a press.
    drag(placeOf("login/bt_OxN.png"), placeOf("login/bt_OxN.png") - engine::Vec2{40, 0});
    wait(0.5);
    EXPECT_FALSE(sees(kRoomList));
    EXPECT_EQ(placeOf("login/bt_RQDfiveCardN.png"), first);
    EXPECT_THAT(picturesLike("room/pic_PageIndex"), ElementsAre("room/pic_PageIndexN.png", "room/pic_PageIndexS.png"));
    snapshot("lobby-page-2");

    press("login/bt_ZajinhuaN.png");
    EXPECT_TRUE(sees("room/pic_RoomName_6.png"));
}

TEST_F(Hall, TheBackKeyClosesOneDialogAndThenOffersTheExit) {
    start();
    logOn();
    press("login/bt_WxBindN.png");
    snapshot("wechat-bind");
    // Drops the events gathered so far, so that the alert found below can come only from pressing
    // OK.
    driver().takeEvents();
    pressOk();
    EXPECT_THAT(driver().takeEvents(), Contains(DriverEvent{"alert", {" 未安装微信 ", " 温馨提示 "}}));
    driver().back();
    EXPECT_FALSE(sees("login/bg_WxBind.png"));
    EXPECT_FALSE(sees("room/bg_ExitDlg.png"));
    driver().back();
    press("room/bt_ExitN.png");
    EXPECT_TRUE(driver().hasEnded());
}

TEST_F(Hall, TheRoomListShowsItsKindInOrderWithFillLevelsAndPages) {
    start({}, KIND_OX);
    const auto filled = [](unsigned sortID, std::uint32_t online, std::uint32_t full) {
        return room(KIND_OX, sortID, fmt::format("房间{}", sortID))
            .u32(10, online)
            .u32(14, full)
            .i64(80, 1000 * sortID);
    };
    // The records arrive out of order and are read back as rooms 1 to 6: 39 of 100 gives level 1,
    // 40 and 89 give 2, 90 gives 3. Room 5 has a capacity of 0 and gets level 1 instead of a
    // division by zero. Room 6 has the largest 32-bit value for both numbers, where a percentage
    // worked out in 32 bits would overflow.
    logOn({filled(6, 0xFFFFFFFF, 0xFFFFFFFF), filled(2, 40, 100), room(KIND_NIUNIU, 0, "别的游戏"), filled(1, 39, 100),
           filled(3, 89, 100), filled(4, 90, 100), filled(5, 7, 0)});
    std::string levels;
    for (const std::string& picture : picturesLike("room/pic_RoomType"))
        levels += picture[picture.size() - 5];
    EXPECT_EQ(levels, "122313");
    EXPECT_FALSE(sees("别的游戏"));
    snapshot("rooms");

    const float top = placeOf("房间1").y;
    // Forty units are enough to bring room 6 up to the top. The longer drag after it moves
    // nothing, as the list has come to its end.
    drag({300, 100}, {300, 140});
    wait(0.5);
    EXPECT_EQ(placeOf("房间6").y, top + 4);
    drag({300, 100}, {300, 300});
    wait(0.5);
    EXPECT_EQ(placeOf("房间6").y, top + 4);
}

TEST_F(Hall, OnlyARankingOfExactlyTenIsShown) {
    start({}, KIND_QISK);
    logOn({room(KIND_QISK, 1, "捕鱼练习赛", 1, 4), room(KIND_QISK, 2, "浅海")});
    EXPECT_TRUE(sees("捕鱼练习赛（循环开赛）"));
    snapshot("rooms-fishing");
    // Ten comes last because the result then stays on the screen, where it would spoil the check
    // for 9 or 11.
    for (const int places : {9, 11, 10}) {
        press("room/bt_RoomMatchN.png");
        EXPECT_EQ(hall.take(3, 905), RawRecord(2).u16(0, 501));
        sendRanking(places);
        EXPECT_EQ(sees("room/bg_MatchResult.png"), places == 10);
        EXPECT_FALSE(hall.isConnected());
    }
    EXPECT_TRUE(sees("一二三四五六七..."));
    EXPECT_TRUE(sees("4294967295"));
    snapshot("ranking");
}

TEST_F(Hall, AnUnansweredRankingIsAskedForOnceAndEndsWithAMessage) {
    ScriptedPeer tableServer;
    serve(tableServer);
    start({}, KIND_QISK);
    logOn({room(KIND_QISK, 1, "捕鱼练习赛", tableServer.port(), 4)});
    press("room/bt_RoomMatchN.png");
    EXPECT_TRUE(hall.take(3, 905));
    // A second press while the first request is still open must not send another; the take after
    // the message proves it.
    press("room/bt_RoomMatchN.png");
    ASSERT_TRUE(waitUntil([this] { return message().has_value(); }, 15));
    snapshot("silent-ranking");
    EXPECT_EQ(message(), chinese("ReplyTimeout"));
    wait();
    EXPECT_FALSE(hall.take(3, 905) || hall.isConnected());
    EXPECT_FALSE(sees("loading/bg_Connect.png"));
    pressOk();

    // A room is entered without waiting for the ranking, which is given up: the time for its reply passes at the
    // table, whose server is silent too, without a word or a request to the hall.
    press("room/bt_RoomMatchN.png");
    EXPECT_TRUE(hall.take(3, 905));
    press("room/bt_RoomEnterN.png");
    ASSERT_TRUE(waitUntil([&] { return !tableServer.received().empty(); }, 2));
    EXPECT_FALSE(sees(kRoomList));
    // One second more than the reply time, so a time-out left over from the ranking would have
    // shown itself by now.
    wait(kHallReplySeconds + 1);
    EXPECT_EQ(message(), std::nullopt);
    EXPECT_THAT(hall.received(), IsEmpty());
    EXPECT_FALSE(hall.isConnected());
}

TEST_F(Hall, EnteringARoomTriesEveryHallAddressAndSaysWhenNoneAnswers) {
    start({}, KIND_OX);
    logOn({room(KIND_OX, 1, "房间")}, logonSuccess({7, 8, 9}));
    // The log-on has connected too, and its lines must not be counted among the three attempts.
    log().clear();
    press("room/bt_RoomEnterN.png");
    wait(5);
    EXPECT_EQ(message(), " 尝试了所有的服务器都无法成功连接服务器，请留意网站维护公告或稍后再试。3 ");
    for (const char* host : {"conn:127.0.0.7", "conn:127.0.0.8", "conn:127.0.0.9"})
        EXPECT_THAT(log().linesWith(host), SizeIs(1));
    driver().back();
    pressOk();
    EXPECT_TRUE(sees(kRoomList));
    EXPECT_FALSE(sees("loading/bg_Connect.png"));
}

TEST_F(Hall, OnlineCountsChangeTheFillLevels) {
    start({}, KIND_OX);
    logOn({room(KIND_OX, 1, "房间").u32(14, 100)});
    dynamic_cast<Room&>(*engine::director().getRunningScene()->getChildren()[0].get())
        .activeMission(Room::MISSION_ONLINE_COUNTS);
    wait();
    EXPECT_EQ(hall.take(2, 3), RawRecord().u16(0, 1).u16(2, 501));
    hall.send(2, 301, RawRecord().u16(0, 1).u16(2, 501).u32(4, 95));
    // This record differs in its first number and must be passed over: 50 of 100 would turn the
    // level 3 that 95 gives back into 2.
    hall.send(2, 301, RawRecord().u16(0, 2).u16(2, 501).u32(4, 50));
    hall.send(2, 302);
    wait();
    EXPECT_TRUE(sees("room/pic_RoomType3.png"));
}

} // namespace
