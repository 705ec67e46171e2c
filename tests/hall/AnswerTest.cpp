// A hall reply counts only as the answer to the request that it answers. Each case puts a request out, has the server
// answer it wrongly, and says how the request ends.
#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Hall/HallRequester.h"
#include "Hall/LoginScene.h"
#include "net/NetUtil.h"
#include "support/ScriptedHall.h"

#include <gmock/gmock.h>

using namespace testing;
using NetUtil::md5;

namespace {

// Table-driven tests of the hall client: a case plays the user until a request is sent, the
// scripted server gives wrong replies or none, and a check watches how the wait ends. The test
// body calls the case's ask method, records the session's figures and the overlay, sends the
// replies and calls the ends method, which can compare against that record. The ask methods build
// on one another, from log-on through the open bank to a single request, and leave m_sub and
// m_movesMoney behind for the endings. A case therefore needs an ending that fits its request.
constexpr const char* kOverlay = "loading/bg_Connect.png";
constexpr const char* kLobby = "login/bg_Lobby.png";
constexpr const char* kVisitor = "login/bt_YkLoginN.png";
constexpr engine::Vec2 kBankPasswordBox{400, 280};

using Message = ScriptedPeer::Message;

// Case holds pointers to members of Answers, while Answers derives from a template over Case.
// Declaring the name first breaks that circle.
struct Answers;

struct Case {
    // Becomes part of the test's name, so GoogleTest wants it unique and made of letters, digits
    // and underscores. Some endings also put it in a snapshot's name.
    const char* name;
    /// Puts the request out, and takes it from the server.
    void (Answers::*ask)();
    // Sent in this order with no wait in between. An empty list stands for a server that stays
    // silent.
    std::vector<Message> replies;
    /// What the replies have done, and how the request ends.
    void (Answers::*ends)();
};

// GoogleTest builds a new fixture for each case, so the client starts afresh and the members below
// return to their initial values.
struct Answers : TestWithParam<Case>, ScriptedHall {
    // The only other address is this server's own, so a log-on that fails over ends soon.
    Answers() { start({{"AddressList", "127.0.0.1"}}); }

    /// What a reply that answers nothing must leave as it is.
    using Figures = std::tuple<std::uint32_t, std::int64_t, std::int64_t, std::string, std::int64_t, std::int64_t>;
    // Returns copies, the nickname included, so that a record taken before the replies cannot
    // change along with the session.
    static Figures figures() {
        const tagUserData& user = session().m_UserData;
        return {user.dwUserID,
                user.lScore,
                user.lInsure,
                std::string(user.szNickName.view()),
                session().m_InsureInfo.lScore,
                session().m_InsureInfo.lInsure};
    }

    // ---- Requests

    void visitorLogOn() {
        press(kVisitor);
        m_sub = 3;
        hall.take(1, 3).value();
    }
    void accountLogOn() {
        press("login/bt_LoginN.png");
        typeAt({255, 340}, "player01");
        typeAt({255, 285}, "secret");
        press("login/m_loginOK1.png");
        hall.take(1, 2).value();
    }
    void registration() {
        press("login/bt_RegisterN.png");
        // The first entry fixes the element type, and the braced ones convert to it. Each number
        // is the height of a text box; the cast is needed because an int variable may not narrow
        // to float inside braces.
        for (const auto& [y, text] : {std::pair(366, "abcdef"), {308, "花"}, {251, "secret"}})
            typeAt({448, static_cast<float>(y)}, text);
        press("login/bt_RegOkN.png");
        hall.take(1, 3).value();
    }
    void weChatLogOn() {
        Login::GetInstance()->logOnByWeChat("wx-player", md5("wx"));
        wait();
        hall.take(1, 2).value();
    }
    // The success arrives here, before the test body records the figures, so the new session
    // counts as the state to keep. No lists follow it, which leaves the client still waiting.
    void logOnSucceeds() {
        visitorLogOn();
        hall.send(1, 100, logonSuccess());
        wait();
    }
    void loggedOn() {
        logOn();
        ASSERT_TRUE(sees(kLobby));
    }
    void bankLogOn() {
        loggedOn();
        press("login/bt_BankN.png");
        m_sub = 513;
        hall.take(3, 513).value();
    }
    // Plays the whole exchange: 514 accepts the bank log-on, the client then asks with 404, and
    // 403 brings the two amounts at offsets 6 and 14. Tab 3 needs no press, as deposit() and
    // withdrawal() find their buttons without one.
    void openBank(int tab) {
        bankLogOn();
        hall.send(3, 514);
        wait();
        hall.take(3, 404).value();
        hall.send(3, 403, RawRecord(30).i64(6, kScore).i64(14, kInsure));
        wait();
        if (tab != 3)
            press(fmt::format("res/Bank/hall/bt_Tab{}N.png", tab));
    }
    // Marks the request as one that must not go out twice. Both password changes come through here
    // too, although they move no money.
    void moneyRequest(std::uint16_t sub) {
        m_sub = sub;
        m_movesMoney = true;
        hall.take(3, sub).value();
    }
    void deposit() {
        openBank(3);
        press("Button1");
        press("Button_13");
        moneyRequest(400);
    }
    void withdrawal() {
        openBank(3);
        press("Button1");
        press("Button_13_0");
        moneyRequest(401);
    }
    void lookUp() {
        openBank(1);
        typeAt({320, 199}, "42");
        typeAt({560, 199}, "5");
        press("Button_send");
        m_sub = 407;
        hall.take(3, 407).value();
    }
    // The look-up has to be answered first: 408 names account 42, the number typed in lookUp(),
    // and confirming the box sends 402. That replaces the 407 which lookUp() left in m_sub.
    void transfer() {
        lookUp();
        hall.send(3, 408, RawRecord(36).u32(0, 42));
        wait();
        pressOk();
        moneyRequest(402);
    }
    void recordSearch() {
        openBank(2);
        press("Button_9");
        m_sub = 409;
        hall.take(3, 409).value();
    }
    void bankPasswordChange() {
        openBank(4);
        for (const auto& [y, text] : {std::pair(309, "old"), {247, "new"}, {184, "new"}})
            typeAt({400, static_cast<float>(y)}, text);
        press("Button_23");
        moneyRequest(102);
    }
    void centreQuery() {
        loggedOn();
        press("room/bt_LoginChangeYZ.png");
        m_sub = 302;
        hall.take(3, 302).value();
    }
    void logOnPasswordChange() {
        centreQuery();
        hall.send(3, 301, RawRecord(4));
        wait();
        press("usercenter/bt_ChangePassWordH.png");
        for (const auto& [y, text] : {std::pair(291, "old"), {228, "new"}, {165, "new"}})
            typeAt({400, static_cast<float>(y)}, text);
        press("usercenter/m_BaseInfoOkbtnN.png");
        moneyRequest(101);
    }
    // A refusal starting with 1 leads to the details form once its text is confirmed. The cases
    // that start with 2 or 3 expect the password box instead.
    void detailsForm() {
        bankLogOn();
        hall.send(3, 414, RawRecord(4).u32(0, 1).text(4, "details"));
        wait();
        pressOk();
        for (const auto& [y, text] : {std::pair(364, "Li"), {300, "11010519491231002X"}, {236, "138"}})
            typeAt({448, static_cast<float>(y)}, text);
        press("room/bt_ModifyInfoN.png");
        m_sub = 303;
        hall.take(3, 303).value();
    }

    // ---- Endings

    void changedNothing() {
        EXPECT_EQ(message(), std::nullopt);
        // Compared with the state before the replies, so a reply may neither remove the overlay
        // nor bring it up.
        EXPECT_EQ(sees(kOverlay), m_overlaid);
        EXPECT_EQ(figures(), m_figures);
    }
    /// Taps what a player might while the request waits.
    void pressAround() {
        // The names come from several pages; those not on screen are skipped.
        for (const char* what : {"Button_13", "Button_13_0", "Button_send", "Button_23", "common/bt_DlgOkN.png",
                                 "usercenter/m_BaseInfoOkbtnN.png"})
            if (const auto node = find(what))
                driver().tap(node->box.centre());
        wait();
    }
    /// The request ends as silence does, with this text.
    void endsAsSilence(const char* textKey) {
        changedNothing();
        // Runs to just past the reply time-out: if that were 10 seconds, there would be at most 12
        // steps of one second.
        for (double waited = 0; !message() && waited <= kHallReplySeconds + 1; waited += 1) {
            wait(1);
            // The message may have come up during the last second. It is checked again because a
            // tap on a dialog's OK could close it before its text is compared.
            if (m_movesMoney && !message())
                pressAround();
        }
        EXPECT_EQ(message(), chinese(textKey));
        EXPECT_FALSE(sees(kOverlay));
        wait();
        EXPECT_FALSE(hall.isConnected());
        snapshot(fmt::format("answer-{}", GetParam().name));
    }
    void endsWithReplyTimeout() { endsAsSilence("ReplyTimeout"); }
    void endsWithResultUnknown() {
        endsAsSilence("ResultUnknown");
        pressOk();
        // The first request was already taken, so anything found here would be a second one,
        // caused by the taps or by the client itself.
        EXPECT_FALSE(hall.take(3, m_sub)) << "sent again";
    }
    void endsWithFiguresAskedFor() {
        endsAsSilence("BankResultUnknown");
        pressOk();
        // Closing the message must make the client ask for the amounts again. The record has 38
        // bytes: 4 for the user, 33 for the hash with its terminator, and 1 at offset 37.
        EXPECT_EQ(hall.take(3, 404), RawRecord(38).u32(0, kUserID).text(4, md5(machineId())).u8(37, 3));
        hall.send(3, 403, RawRecord(30).i64(6, 4321).i64(14, 98'7654));
        wait();
        // The page groups digits by four, so 987654 appears as 98,7654. Finding it proves that the
        // new amount reached the screen.
        EXPECT_THAT(findAll("98,7654"), Not(IsEmpty()));
        EXPECT_FALSE(hall.take(3, m_sub)) << "sent again";
        // Reply 408 normally answers a look-up and leads to a transfer, so a withdrawal answered
        // by it must not end in a 402.
        EXPECT_FALSE(hall.take(3, 402)) << "a transfer nobody asked for";
    }
    void logOnFailsOver() {
        changedNothing();
        EXPECT_FALSE(sees("Button_13"));
        // Two addresses can each use up a time-out, and the limit of three leaves a margin.
        EXPECT_TRUE(waitUntil([this] { return message().has_value(); }, 3 * kHallTimeOutSeconds));
        EXPECT_EQ(message(), allServersFailedText());
        EXPECT_FALSE(sees(kOverlay));
        EXPECT_FALSE(sees("Button_13"));
    }
    void endsBackOnTheLogOnPage() {
        endsWithReplyTimeout();
        pressOk();
        EXPECT_FALSE(sees(kLobby));
        // Logging on again shows that the abandoned attempt left nothing behind that blocks a new
        // one.
        logOn();
        EXPECT_TRUE(sees(kLobby));
    }
    // Empty when no edit field covers the point, which keeps a missing box apart from a box
    // without text.
    std::optional<std::string> bankPasswordBox() {
        for (const ShownNode& node : driver().nodes())
            if (node.kind == "edit" && node.box.contains(kBankPasswordBox))
                return node.text;
        return std::nullopt;
    }
    // Here the refusal itself ends the request: the message is expected at once, without waiting
    // for the time-out.
    void endsWithThePasswordAskedFor() {
        EXPECT_EQ(message(), chinese("BankLogonRefused"));
        EXPECT_FALSE(hall.isConnected());
        snapshot(fmt::format("answer-{}", GetParam().name));
        pressOk();
        EXPECT_TRUE(sees("room/bg_BankPass.png"));
        EXPECT_EQ(bankPasswordBox(), "");
    }
    void endsWithTheLogOnHashForAnEmptyBox() {
        const auto bankLogon = [this](const std::string& hash) {
            return RawRecord(71).u32(0, kUserID).text(4, hash).text(37, machineId()).u8(70, 3);
        };
        EXPECT_EQ(message(), "系统繁忙");
        pressOk();
        EXPECT_EQ(bankPasswordBox(), "");
        pressOk();
        // OK on the empty box sends the hash of the machine id, whereas a typed password is sent
        // as its own hash, as the last check shows.
        EXPECT_EQ(hall.take(3, 513), bankLogon(md5(machineId())));
        hall.send(3, 414, RawRecord(4).u32(0, 3).text(4, gbk("密码错误")));
        wait();
        pressOk();
        typeAt(kBankPasswordBox, "vault");
        pressOk();
        EXPECT_EQ(hall.take(3, 513), bankLogon(md5("vault")));
    }
    /// Once it has given up, the form waits for nothing more.
    void endsWithTheFormLeftInPeace() {
        endsWithReplyTimeout();
        pressOk();
        press("common/bt_DlgCancelN.png");
        // Longer than the reply time-out, so a wait that outlived the form would show its message
        // by now.
        wait(kHallReplySeconds + 1);
        EXPECT_EQ(message(), std::nullopt);
        EXPECT_FALSE(hall.isConnected());
        EXPECT_TRUE(sees(kLobby));
    }

    // Sub-command of the latest request, which the endings use to look for a repeat.
    std::uint16_t m_sub = 0;
    // Makes endsAsSilence() tap around while it waits.
    bool m_movesMoney = false;
    bool m_overlaid = false;
    Figures m_figures;
};

// GoogleTest finds this through the namespace of Case, so it must stay beside it. Failures then
// show the case's name instead of raw bytes.
void PrintTo(const Case& test, std::ostream* out) {
    *out << test.name;
}

Message user(std::uint16_t sub, const RawRecord& data = RawRecord()) {
    return {3, sub, data};
}

// A valid log-on success with 4242 written at offset 2; if the client accepted it, the figures
// would no longer match.
RawRecord otherUser() {
    return RawRecord(ScriptedHall::logonSuccess()).u32(2, 4242);
}

// These records must stay above kCases, which copies them: globals in one file are initialised
// from top to bottom.
const RawRecord kTarget = RawRecord(36).u32(0, 42).text(4, "somebody");
const RawRecord kMoved = RawRecord(20).i64(4, 1).i64(12, 2).text(20, gbk("存款成功。"));
const RawRecord kTransferred = RawRecord(116).i64(8, 3);
const RawRecord kSummary = RawRecord(30).i64(6, 4321).i64(14, 9876);

// The replies cut short are one byte under the fixed part of the full record: 19 of 20, 115 of
// 116, 3 of 4.
const Case kCases[] = {
    // 1. Stuck for ever.
    {"SuccessWithoutLists", &Answers::logOnSucceeds, {}, &Answers::endsBackOnTheLogOnPage},
    {"SuccessWithoutTheListsEnd",
     &Answers::logOnSucceeds,
     {{2, 104, ScriptedHall::room(KIND_OX, 1, "房间")}},
     &Answers::endsBackOnTheLogOnPage},
    // 2. A transfer nobody asked for.
    {"TransferAnsweredByATarget", &Answers::transfer, {user(408, kTarget)}, &Answers::endsWithFiguresAskedFor},
    {"WithdrawalAnsweredByATarget", &Answers::withdrawal, {user(408, kTarget)}, &Answers::endsWithFiguresAskedFor},
    // 3. Wrong figures.
    {"DepositAnsweredByATransfer", &Answers::deposit, {user(417, kTransferred)}, &Answers::endsWithFiguresAskedFor},
    {"LookUpAnsweredByADeposit", &Answers::lookUp, {user(405, kMoved)}, &Answers::endsWithReplyTimeout},
    {"SearchAnsweredByADeposit", &Answers::recordSearch, {user(405, kMoved)}, &Answers::endsWithReplyTimeout},
    // 4. Told nothing, figures stale.
    {"DepositAnsweredCutShort", &Answers::deposit, {user(405, RawRecord(19))}, &Answers::endsWithFiguresAskedFor},
    {"WithdrawalAnsweredEmpty", &Answers::withdrawal, {user(405)}, &Answers::endsWithFiguresAskedFor},
    {"TransferAnsweredCutShort", &Answers::transfer, {user(417, RawRecord(115))}, &Answers::endsWithFiguresAskedFor},
    {"TransferAnsweredEmpty", &Answers::transfer, {user(417)}, &Answers::endsWithFiguresAskedFor},
    // 5. The bank over the log-on page.
    {"VisitorAnsweredByTheBank", &Answers::visitorLogOn, {user(403, kSummary)}, &Answers::logOnFailsOver},
    {"AccountAnsweredByTheBank", &Answers::accountLogOn, {user(403, kSummary)}, &Answers::logOnFailsOver},
    {"RegistrationAnsweredByTheBank", &Answers::registration, {user(403, kSummary)}, &Answers::logOnFailsOver},
    {"WeChatAnsweredByTheBank", &Answers::weChatLogOn, {user(403, kSummary)}, &Answers::logOnFailsOver},
    // 6. The session replaced.
    {"BankLogOnAnsweredByALogOn", &Answers::bankLogOn, {{1, 100, otherUser()}}, &Answers::endsWithReplyTimeout},
    // 7. A change that never happened.
    {"QueryAnsweredByASuccess", &Answers::centreQuery, {user(900, RawRecord(4))}, &Answers::endsWithReplyTimeout},
    // 8. A password change untold.
    {"LogOnPasswordAnsweredCutShort",
     &Answers::logOnPasswordChange,
     {user(900, RawRecord(3))},
     &Answers::endsWithResultUnknown},
    {"LogOnPasswordAnsweredEmpty", &Answers::logOnPasswordChange, {user(900)}, &Answers::endsWithResultUnknown},
    {"LogOnPasswordAnsweredByATarget",
     &Answers::logOnPasswordChange,
     {user(408, kTarget)},
     &Answers::endsWithResultUnknown},
    {"BankPasswordAnsweredCutShort",
     &Answers::bankPasswordChange,
     {user(900, RawRecord(3))},
     &Answers::endsWithResultUnknown},
    {"BankPasswordAnsweredByATarget",
     &Answers::bankPasswordChange,
     {user(408, kTarget)},
     &Answers::endsWithResultUnknown},
    // 9. A refusal without words.
    {"BankRefusalCutShort", &Answers::bankLogOn, {user(414, RawRecord(3))}, &Answers::endsWithThePasswordAskedFor},
    {"BankRefusalWithoutWords",
     &Answers::bankLogOn,
     {user(414, RawRecord(4).u32(0, 3))},
     &Answers::endsWithThePasswordAskedFor},
    // 10. A visitor locked out of the bank.
    {"VisitorRefusedByTheBank",
     &Answers::bankLogOn,
     {user(414, RawRecord(4).u32(0, 2).text(4, gbk("系统繁忙")))},
     &Answers::endsWithTheLogOnHashForAnEmptyBox},
    // 11. A box after the form has gone.
    {"DetailsAnsweredByNothingKnown",
     &Answers::detailsForm,
     {user(999, RawRecord(4))},
     &Answers::endsWithTheFormLeftInPeace},
};

TEST_P(Answers, AReplyCountsOnlyAsTheAnswerToItsOwnRequest) {
    const Case& test = GetParam();
    (this->*test.ask)();
    // Recorded after the request, because logging on and opening the bank change these values
    // themselves, and before the first reply.
    m_figures = figures();
    m_overlaid = sees(kOverlay);
    for (const Message& reply : test.replies)
        hall.send(reply.main, reply.sub, reply.data);
    wait();
    (this->*test.ends)();
}

INSTANTIATE_TEST_SUITE_P(Cases, Answers, ValuesIn(kCases), [](const auto& row) { return row.param.name; });

} // namespace
