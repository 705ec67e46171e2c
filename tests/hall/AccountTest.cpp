/*
 * Drives the lobby's bank, personal centre and details form against a scripted hall server, and
 * compares what the client sends with records built by hand. Each test starts logged on in the
 * lobby; the fixture's helpers open a page, take the requests that belong to it and feed the
 * replies. Many tests then cut the line or keep silent, to see that a request which moves money or
 * changes a password goes out once, while a harmless one may be repeated. The address and the try
 * index in the global session decide where the next connection goes, so tests set them before a
 * press.
 */
#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Hall/HallRequester.h"
#include "base/Clock.h"
#include "net/NetUtil.h"
#include "support/HangingResolver.h"
#include "support/ScriptedHall.h"

#include <gmock/gmock.h>

#include <array>
#include <bit>

using namespace testing;
using NetUtil::md5;

namespace {

constexpr engine::Vec2 kAvatar{59, 420}, kCashBox{370, 281}, kTargetBox{320, 199}, kGiftBox{560, 199};
constexpr const char* kOverlay = "loading/bg_Connect.png";
// One button serves three pages. The page that is open decides whether a press sends the profile
// (103), the details (303) or the passwords (101).
constexpr const char* kSaveProfile = "usercenter/m_BaseInfoOkbtnN.png";

struct Account : Test, ScriptedHall {
    Account() {
        start();
        logOn({}, logonSuccess({1, 1, 1}));
    }

    // After the log-on this is also the bank password held in the session, which is why it stands
    // in so many of the expected requests.
    std::string hash() const { return md5(machineId()); }
    // Collects only boxes with something in them, so an empty result means that nothing typed is
    // left on the screen.
    std::vector<std::string> boxes() {
        std::vector<std::string> texts;
        for (const ShownNode& node : driver().nodes())
            if (node.kind == "edit" && !node.text.empty())
                texts.push_back(node.text);
        return texts;
    }
    // Closes the message and returns its text, or an empty string if there is none. A missing
    // message therefore fails the comparison in the test and not the press.
    std::string dismiss() {
        const auto text = message();
        if (text)
            pressOk();
        return text.value_or("");
    }
    // Waits after sending, so the client has dealt with the reply when this returns.
    void reply(std::uint16_t sub, const RawRecord& data = RawRecord()) {
        hall.send(3, sub, data);
        wait();
    }
    void switchAccounts() {
        press("login/bt_ExitRoomN.png");
        press("room/bt_SwitchAccountsN.png");
        logOn();
    }
    // The server answers the opening of the bank with 414, a wish for the player's details.
    // Confirming its message brings up the form in place of the bank.
    void askForDetails() {
        press("login/bt_BankN.png");
        reply(414, RawRecord(4).u32(0, 1).text(4, "details"));
        pressOk();
    }
    // Goes through the whole opening: 513 is answered with 514, after which the client asks for
    // the figures with 404 and gets them with 403. Both requests are taken out of the queue, so
    // that a test finds only its own. The bank opens on tab 3, which therefore needs no press.
    void openBank(int tab) {
        press("login/bt_BankN.png");
        hall.take(3, 513);
        reply(514);
        hall.take(3, 404);
        reply(403, RawRecord(30).i64(6, kScore).i64(14, kInsure));
        if (tab != 3)
            press(fmt::format("res/Bank/hall/bt_Tab{}N.png", tab));
    }
};

TEST_F(Account, DepositsAndWithdrawalsAreCheckedSpacedAndBooked) {
    openBank(3);
    typeAt(kCashBox, "-5");
    press("Button_13");
    EXPECT_EQ(dismiss(), " 存取款金额不能为零，请重新输入！ ");
    for (const char* button : {"Button7", "Button2", "Button2", "Button_13"})
        press(button);
    EXPECT_EQ(hall.take(3, 400), RawRecord(45).u32(0, kUserID).i64(4, 20'000'000).text(12, machineId()));
    // Brings the new figures, 70001 at hand and 9 in the bank. The screen groups digits by four,
    // so 70001 reads 7,0001.
    reply(405, RawRecord(20).i64(4, 70001).i64(12, 9));
    EXPECT_THAT(findAll("7,0001"), SizeIs(2));
    // Comes right after the deposit and is turned down without a request. The same press two
    // seconds later goes through.
    press("Button_13_0");
    EXPECT_EQ(dismiss(), " 您的点击频率太高，请稍侯再试！ ");
    wait(2);
    press("Button_13_0");
    EXPECT_EQ(hall.take(3, 401),
              RawRecord(79).u32(0, kUserID).i64(4, 20'000'000).text(12, hash()).text(45, machineId()).u8(78, 3));
    reply(406, RawRecord(4).text(4, gbk(chinese("BankGetOutError") + "！")));
    EXPECT_THAT(dismiss(), StartsWith(chinese("BankGetOutError")));
    press("ButtonCancel");
    // After the refused withdrawal the bank no longer opens straight away but asks for its
    // password first.
    press("login/bt_BankN.png");
    EXPECT_TRUE(sees("room/bg_BankPass.png"));
}

TEST_F(Account, ATransferIsConfirmedAndBearsItsCheckCode) {
    openBank(1);
    press("Button_send");
    EXPECT_EQ(dismiss(), " 昵称(或用户ID)不能为空 ");
    typeAt(kTargetBox, "小红");
    press("Button_send");
    EXPECT_EQ(dismiss(), " 请输入赠送金币数 ");
    // Twenty digits do not fit into 64 bits. The amount stops at INT64_MAX, which the question and
    // the record must then show alike.
    typeAt(kGiftBox, "99999999999999999999");
    press("Button4");
    press("Button_send");
    // The first byte is 1 for a look-up by name; a look-up by number has 0 there. The transfer
    // itself waits for the answer and for the player's consent.
    EXPECT_EQ(hall.take(3, 407), RawRecord(33).u8(0, 1).text(1, gbk("小红")));
    reply(408, RawRecord(36).u32(0, 42).text(4, gbk("小红")));
    EXPECT_EQ(dismiss(), " 您确定要给[小红] ID:42 赠送 9223372036854775807 游戏币? ");
    const RawRecord sent = hall.take(3, 402).value();
    // The client puts its own time into the record, which the test cannot know beforehand. It is
    // read out, checked to be at most 200 ms old and then used for both the check code and the
    // expected record.
    const auto time = sent.at<std::int64_t>(112);
    EXPECT_THAT(base::clock::milliseconds() - time, AllOf(Ge(0), Le(200)));
    // The code covers the same values as the record, joined by underscores, with the name in GBK
    // as it is sent. A change to one of those fields has to be made here too.
    const std::string check =
        md5(fmt::format("7001_1_9223372036854775807_{}_{}_{}_3_{}", hash(), gbk("小红"), machineId(), time));
    EXPECT_EQ(sent, RawRecord(186)
                        .u32(0, kUserID)
                        .u8(4, 1)
                        .i64(5, INT64_MAX)
                        .text(13, hash())
                        .text(46, gbk("小红"))
                        .text(78, machineId())
                        .u8(111, 3)
                        .i64(112, time)
                        .text(120, kTicket)
                        .text(153, check));
    reply(417, RawRecord(116).i64(8, 123));
    EXPECT_EQ(dismiss(), " 赠送成功 ");
    // Fills in the whole balance, so the box shows the 123 that the reply has just brought.
    press("Button5");
    EXPECT_THAT(boxes(), Contains("123"));
}

TEST_F(Account, ASearchFailsOverButAWrittenDepositIsNeverRepeatedAndTheFiguresAreAskedFor) {
    openBank(2);
    press("Button_9");
    hall.take(3, 409).value();
    hall.close();
    wait(0.3);
    // Without a chosen period the search starts on 1 January 1970, but the weekday in the record
    // is today's.
    const int weekDay = base::clock::localTime(base::clock::seconds()).tm_wday;
    EXPECT_EQ(hall.take(3, 409),
              RawRecord(21).u32(0, kGameID).u8(4, 1).u16(5, 1970).u16(7, 1).u16(9, weekDay).u16(11, 1));
    // Nine records at four to a page make three pages. The last page shows only the ninth, so each
    // text looked for below appears once.
    for (int amount = 1; amount <= 9; ++amount)
        hall.send(3, 410,
                  RawRecord(100)
                      .u32(8, kGameID)
                      .text(12, "giver")
                      .i64(76, amount)
                      .u16(86, 3)
                      .u16(90, 7)
                      .u16(92, 9)
                      .u16(94, 5));
    wait();
    // The list is still coming, and a deposit's answer could be taken for its end.
    press("res/Bank/hall/bt_Tab3N.png");
    press("Button1");
    wait(2);
    press("Button_13");
    EXPECT_FALSE(hall.take(3, 400));
    press("res/Bank/hall/bt_Tab2N.png");
    reply(411);
    // Two presses reach the last page; the third must leave it there.
    for (int turn = 0; turn < 3; ++turn)
        press("room/bt_NextN.png");
    for (const char* text : {"3/3", "giver", " 接收 ", "3-7 9:5", "9"})
        EXPECT_THAT(findAll(text), SizeIs(1)) << text;

    press("res/Bank/hall/bt_Tab3N.png");
    for (const auto cut : {&ScriptedPeer::close, &ScriptedPeer::reset}) {
        // Nobody listens at 127.0.0.9, so the deposit fails over before it is written.
        session().m_dwCurrentIP = 0x0900007F;
        session().m_nTryIndex = 0;
        wait(2);
        press("Button_13");
        ASSERT_TRUE(waitUntil([this] { return hall.take(3, 400).has_value(); }, 2));
        (hall.*cut)();
        wait(2);
        // The request had reached the server, so nobody can tell whether the deposit was booked.
        // Sending it again could book it twice.
        EXPECT_FALSE(hall.take(3, 400));
        EXPECT_FALSE(sees(kOverlay));
        EXPECT_EQ(dismiss(), chinese("BankResultUnknown"));
        // The figures on the screen may be out of date after the cut, so closing the message asks
        // for them without another press.
        EXPECT_EQ(hall.take(3, 404), RawRecord(38).u32(0, kUserID).text(4, hash()).u8(37, 3));
        reply(403, RawRecord(30).i64(6, 4321).i64(14, 98'7654));
        snapshot("bank-refreshed");
        EXPECT_THAT(findAll("98,7654"), Not(IsEmpty()));
        EXPECT_THAT(findAll("4321"), Not(IsEmpty()));
    }

    // Until the server has told the figures, the next press asks for them instead.
    wait(2);
    press("Button_13");
    hall.take(3, 400).value();
    hall.close();
    wait();
    session().m_dwCurrentIP = 0x0900007F;
    // With no further address left to try, the request for the figures fails as well, and the bank
    // still does not know them.
    session().m_nTryIndex = 2;
    pressOk();
    wait(2);
    EXPECT_EQ(dismiss(), allServersFailedText());
    session().m_dwCurrentIP = 0x0100007F;
    press("Button_13");
    EXPECT_TRUE(hall.take(3, 404));
    EXPECT_FALSE(hall.take(3, 400));
}

TEST_F(Account, ASilentServerIsLeftWithAMessageAndAMoneyRequestGoesOutOnce) {
    // What the screen says once it has given up, with the line closed and the overlay gone.
    const auto givenUp = [this](const std::string& shot) {
        EXPECT_TRUE(waitUntil([this] { return message().has_value(); }, 15));
        EXPECT_FALSE(sees(kOverlay));
        wait();
        EXPECT_FALSE(hall.isConnected());
        snapshot(shot);
        return dismiss();
    };
    press("room/bt_LoginChangeYZ.png");
    EXPECT_TRUE(hall.take(3, 302));
    EXPECT_EQ(givenUp("silent-personal-centre"), chinese("ReplyTimeout"));
    // A player who leaves stops the waiting: nothing is left to come up later.
    press(kSaveProfile);
    EXPECT_TRUE(hall.take(3, 103));
    driver().back();
    // Longer than the client would have waited for the reply, so a timer left running would show
    // itself here.
    wait(12);
    EXPECT_FALSE(message() || hall.isConnected() || sees(kOverlay));
    press("room/bt_LoginChangeYZ.png");
    EXPECT_TRUE(hall.take(3, 302));
    reply(301, RawRecord(4));
    EXPECT_FALSE(sees(kOverlay));
    driver().back();

    // So does a player who closes the bank while its records are still coming.
    openBank(2);
    press("Button_9");
    EXPECT_TRUE(hall.take(3, 409));
    reply(410, RawRecord(100));
    press("ButtonCancel");
    wait(12);
    EXPECT_FALSE(message() || hall.isConnected() || sees(kOverlay));

    openBank(3);
    press("res/Bank/hall/bt_Tab3N.png");
    press("Button1");
    press("Button_13");
    EXPECT_TRUE(hall.take(3, 400));
    EXPECT_EQ(givenUp("silent-bank"), chinese("BankResultUnknown"));
    EXPECT_TRUE(hall.take(3, 404));
    // The refresh has gone out, but the deposit must not have gone with it.
    EXPECT_FALSE(hall.take(3, 400));
}

TEST_F(Account, ABankThatTheServerNeverOpensLeavesTheLobbyWithAMessage) {
    press("login/bt_BankN.png");
    EXPECT_TRUE(hall.take(3, 513));
    EXPECT_TRUE(waitUntil([this] { return message().has_value(); }, 15));
    EXPECT_FALSE(sees(kOverlay));
    EXPECT_EQ(dismiss(), chinese("ReplyTimeout"));
    EXPECT_FALSE(hall.take(3, 513));
    // Nothing covers the lobby any more: the next press opens the bank.
    openBank(3);
    EXPECT_TRUE(sees("Button_13"));
}

TEST_F(Account, APasswordChangeOrATransferCutAfterItWasWrittenIsNotSentAgain) {
    // Types the old password and twice the new one into three boxes below each other: 291 with a
    // step of 63 gives 291, 228 and 165.
    const auto typePasswords = [this](float top, float step) {
        for (const auto& [row, text] : {std::pair(0, "old"), {1, "new"}, {2, "new"}})
            typeAt({400, top - step * static_cast<float>(row)}, text);
    };
    struct Case {
        std::function<void()> prepare;
        std::uint16_t sub;
        const char* text;
    };
    // The order matters, as each case starts on the screen that the one before has left. The
    // second first goes back out of the personal centre, and the third carries on in the bank that
    // the second opened.
    const Case cases[] = {
        {[&] {
             press("room/bt_LoginChangeYZ.png");
             reply(301, RawRecord(4));
             press("usercenter/bt_ChangePassWordH.png");
             typePasswords(291, 63);
             press(kSaveProfile);
         },
         101, "ResultUnknown"},
        {[&] {
             driver().back();
             openBank(4);
             typePasswords(309, 62.5f);
             press("Button_23");
         },
         102, "ResultUnknown"},
        {[&] {
             press("res/Bank/hall/bt_Tab1N.png");
             typeAt(kTargetBox, "42");
             typeAt(kGiftBox, "5");
             press("Button_send");
             reply(408, RawRecord(36).u32(0, 42));
             pressOk();
         },
         402, "BankResultUnknown"},
    };
    for (const Case& test : cases) {
        // The next address is this server's again, so a repeat would reach it.
        session().m_nTryIndex = 0;
        test.prepare();
        ASSERT_TRUE(hall.take(3, test.sub)) << test.sub;
        hall.close();
        wait(2);
        EXPECT_FALSE(hall.take(3, test.sub)) << test.sub;
        EXPECT_EQ(dismiss(), chinese(test.text)) << test.sub;
    }
}

TEST_F(Account, TheBanksOtherRequestsAreExactAndMalformedRepliesChangeNothing) {
    openBank(1);
    typeAt(kTargetBox, "name");
    // Switches the target from a name to a number. The box is emptied, from then on it drops
    // everything but digits, so 4x2 becomes 42, and the look-up starts with 0.
    driver().tap({437, 260});
    EXPECT_THAT(boxes(), IsEmpty());
    typeAt(kTargetBox, "4x2");
    press("Button1");
    // Most of these are one byte shorter than the records that other tests have accepted: 19 for
    // 20, 115 for 116, 35 for 36 and 3 for 4. The others are longer than the client takes for
    // their number.
    const std::pair<std::uint16_t, RawRecord> malformed[] = {{405, RawRecord(149)},
                                                             {405, RawRecord(19)},
                                                             {417, RawRecord(115)},
                                                             {408, RawRecord(35)},
                                                             {406, RawRecord(133).text(4, "x")},
                                                             {900, RawRecord(3)}};
    // None of them can be read as the look-up's answer, which is waited for as long as for silence.
    press("Button_send");
    EXPECT_EQ(hall.take(3, 407), RawRecord(33).text(1, "42"));
    for (const auto& [sub, data] : malformed) {
        reply(sub, data);
        EXPECT_FALSE(message()) << sub;
        EXPECT_TRUE(hall.isConnected()) << sub;
        EXPECT_EQ(session().m_UserData.lInsure, kInsure) << sub;
    }
    EXPECT_TRUE(waitUntil([this] { return message().has_value(); }, kHallReplySeconds));
    EXPECT_EQ(dismiss(), chinese("ReplyTimeout"));

    for (const char* button : {"res/Bank/hall/bt_Tab2N.png", "res/Bank/hall/bt_DaysN.png", "Button_4"})
        press(button);
    // This moment is 15 January 2027, so two days earlier is the 13th. Year and month can be
    // written out because they are the same in every time zone; the other values have to come from
    // the local time.
    base::clock::set(std::chrono::seconds(1'800'000'000));
    press("Button_9");
    const std::tm day = base::clock::localTime(1'800'000'000 - 2 * 86400);
    EXPECT_EQ(hall.take(3, 409), RawRecord(21)
                                     .u32(0, kGameID)
                                     .u16(5, 2027)
                                     .u16(7, 1)
                                     .u16(9, day.tm_wday)
                                     .u16(11, day.tm_mday)
                                     .u16(13, day.tm_hour)
                                     .u16(15, day.tm_min));
    reply(411);

    press("res/Bank/hall/bt_Tab4N.png");
    for (const auto& [y, text] : {std::pair(309, "old"), {247, "new"}, {184, "new"}})
        typeAt({400, y}, text);
    press("Button_23");
    // The new password comes before the old one, both as hashes.
    EXPECT_EQ(hall.take(3, 102), RawRecord(70).u32(0, kUserID).text(4, md5("new")).text(37, md5("old")));
    reply(900, RawRecord(4).u32(0, 1).text(4, "no"));
    EXPECT_EQ(dismiss(), "no");
    // The first word of the reply was 1, a refusal, so the session must keep the old password.
    EXPECT_EQ(session().m_UserData.szInsurePass.view(), hash());
}

TEST_F(Account, ThePersonalCentreSendsItsPagesAndKeepsNothingForTheNextAccount) {
    press("room/bt_LoginChangeYZ.png");
    EXPECT_EQ(hall.take(3, 302), RawRecord(37).u32(0, kUserID).text(4, hash()));
    // The client is given a real name as field 8 and a phone number as field 7. The details page
    // must send both back unchanged when it is saved without any typing.
    reply(301, RawRecord(4).field(8, gbk("张三")).field(7, "13800000000"));
    typeAt({400, 151}, "你好");
    press(kSaveProfile);
    EXPECT_EQ(hall.take(3, 103),
              RawRecord(75).u32(0, kUserID).u8(4, 1).text(5, gbk("小明")).text(37, hash()).text(70, gbk("你好")));
    hall.reset();
    wait();
    EXPECT_EQ(dismiss(), chinese("SocketIoClosed"));

    press("usercenter/bt_DetailInfoH.png");
    press(kSaveProfile);
    EXPECT_EQ(hall.take(3, 303),
              RawRecord(38).u8(0, 1).u32(1, kUserID).text(5, hash()).field(8, gbk("张三")).field(7, "13800000000"));
    reply(901, RawRecord(4).text(4, "no"));
    EXPECT_EQ(dismiss(), "no");
    typeAt({320, 165}, "+86-13x8");
    // The box takes digits, plus and minus, and drops the x.
    EXPECT_THAT(boxes(), Contains("+86-138"));

    press("usercenter/bt_ChangePassWordH.png");
    press(kSaveProfile);
    EXPECT_EQ(dismiss(), chinese("PasswordEmpty"));
    typeAt({400, 291}, "old");
    typeAt({400, 228}, "new");
    press(kSaveProfile);
    EXPECT_EQ(dismiss(), "两次输入的新保险柜密码不一致，请重新输入！");
    typeAt({400, 165}, "new");
    press(kSaveProfile);
    EXPECT_EQ(hall.take(3, 101), RawRecord(70).u32(0, kUserID).text(4, md5("new")).text(37, md5("old")));
    reply(900, RawRecord(4));
    EXPECT_EQ(dismiss(), "修改成功");
    openBank(3);
    press("Button1");
    press("ButtonCancel");

    switchAccounts();
    // The avatar opens the same page as the button used above. The new account's reply is empty,
    // so any text in the boxes would be left over from the old one.
    driver().tap(kAvatar);
    wait();
    reply(301, RawRecord(4));
    press("usercenter/bt_DetailInfoH.png");
    EXPECT_THAT(boxes(), IsEmpty());
    driver().back();
    openBank(3);
    EXPECT_THAT(boxes(), IsEmpty());
}

// The hall address refuses, and while the network is checked the player closes the personal centre with the back key.
// The check's answer then comes for a screen that the player has left: nothing is asked for it and nothing is said.
TEST_F(Account, AClosedPersonalCentreAsksNothingWhenItsNetworkCheckAnswers) {
    const int connections = hall.connectionCount();
    // Building the address from its bytes puts them in the same order in memory on any machine.
    session().m_dwCurrentIP = std::bit_cast<std::uint32_t>(std::array<std::uint8_t, 4>{127, 0, 0, 9});
    HangingResolver resolver;
    press("room/bt_LoginChangeYZ.png");
    ASSERT_THAT(resolver.held(), SizeIs(1));
    EXPECT_TRUE(sees(kOverlay));
    driver().back();
    EXPECT_FALSE(sees("usercenter/m_picUserInfoBack_0.png"));

    resolver.answer(true);
    // Gives a connection that should not have been started the time to fail and raise a message.
    // The unchanged count then shows that none was made.
    wait(kHallTimeOutSeconds);
    EXPECT_EQ(message(), std::nullopt);
    EXPECT_FALSE(sees(kOverlay));
    EXPECT_EQ(hall.connectionCount(), connections);
    EXPECT_THAT(hall.received(), IsEmpty());
}

TEST_F(Account, TheBankOpensOnceTheWantedDetailsAreGiven) {
    askForDetails();
    snapshot("modify-info");
    const std::pair<float, const char*> entries[] = {{364, "Li"}, {300, "11010519491231002X"}, {236, "138"}};
    // The boxes are checked from the top, and each press is made while the next one is still
    // empty. Every round must therefore bring a message, and only the press after the loop sends
    // the request.
    for (const auto& [y, text] : entries) {
        press("room/bt_ModifyInfoN.png");
        EXPECT_NE(dismiss(), "");
        typeAt({448, y}, text);
    }
    press("room/bt_ModifyInfoN.png");
    EXPECT_EQ(hall.take(3, 303), RawRecord(38)
                                     .u8(0, 1)
                                     .u32(1, kUserID)
                                     .text(5, hash())
                                     .field(8, "Li")
                                     .field(17, "11010519491231002X")
                                     .field(7, "138"));
    hall.close();
    wait();
    EXPECT_EQ(dismiss(), chinese("SocketIoClosed"));
    // The form is still open and filled in after the cut, so one more press is enough to send it
    // again.
    press("room/bt_ModifyInfoN.png");
    reply(900, RawRecord(4).text(4, "done"));
    pressOk();
    // Once the details are accepted, the opening that they interrupted goes on with the request
    // for the figures.
    EXPECT_TRUE(hall.take(3, 404));
    EXPECT_FALSE(sees("room/bg_ModifyInfo.png"));

    reply(403, RawRecord(30));
    press("ButtonCancel");
    switchAccounts();
    askForDetails();
    EXPECT_TRUE(sees("room/bg_ModifyInfo.png"));
    EXPECT_THAT(boxes(), IsEmpty());
}

TEST_F(Account, TheDetailsFormGivesUpOnASilentServerWithAMessage) {
    askForDetails();
    const std::pair<float, const char*> entries[] = {{364, "Li"}, {300, "11010519491231002X"}, {236, "138"}};
    for (const auto& [y, text] : entries)
        typeAt({448, y}, text);
    press("room/bt_ModifyInfoN.png");
    EXPECT_TRUE(hall.take(3, 303));
    EXPECT_TRUE(sees(kOverlay));
    EXPECT_TRUE(waitUntil([this] { return message().has_value(); }, kHallReplySeconds));
    EXPECT_FALSE(sees(kOverlay));
    wait();
    EXPECT_FALSE(hall.isConnected());
    snapshot("silent-details");
    EXPECT_EQ(dismiss(), chinese("ReplyTimeout"));

    // The form keeps what was typed, and once answered waits for nothing more.
    press("room/bt_ModifyInfoN.png");
    EXPECT_TRUE(hall.take(3, 303));
    reply(901, RawRecord(4).text(4, "no"));
    EXPECT_EQ(dismiss(), "no");
    // The refusal has ended the waiting. A timer still running from the second request would bring
    // the time-out message within this span.
    wait(kHallReplySeconds);
    EXPECT_EQ(message(), std::nullopt);
    EXPECT_TRUE(sees("room/bg_ModifyInfo.png"));
}

} // namespace
