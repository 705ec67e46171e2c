/*
 * Runs the log-on screen, and the parts of the hall that depend on its password, against scripted
 * servers. An account logs on with 1/2, while a registration and a visitor share 1/3; the server
 * answers with 1/100 or 1/101, and acceptLogon plays a success through to the lobby. The tests
 * compare whole request records byte for byte, then look at the screen, the stored settings, the
 * session and the log. Calling start() again within a test stands for a restart, and the settings
 * stored before it are still there. Hashes of the password pass from the log-on to the settings
 * and, for a visitor, to the bank, so several tests follow one hash through all these places.
 */
#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "base/FileIo.h"
#include "engine/EditBox.h"
#include "net/NetUtil.h"
#include "support/HangingResolver.h"
#include "support/ScriptedHall.h"

#include <gmock/gmock.h>

using namespace testing;
using NetUtil::md5;

namespace {

constexpr const char* kSecretHash = "5EF50BDFAEBA5BE9DABDC9804099A663"; // of "secret"
constexpr const char* kLobby = "login/bg_Lobby.png";
constexpr const char* kAllServers = " 尝试了所有的服务器都无法成功连接服务器，请留意网站维护公告或稍后再试。 ";

struct Logon : Test, ScriptedHall {
    void fillAccountPage(std::string_view account, std::string_view password) {
        press("login/bt_LoginN.png");
        typeAt({255, 340}, account);
        typeAt({255, 285}, password);
    }

    // Kept apart from filling the page, so that a test can send again what the boxes already hold,
    // be it typed or remembered.
    void submitAccount() { press("login/m_loginOK1.png"); }

    /// A visitor's log-on succeeds, and the line is cut before the lists that a success promises.
    void cutVisitorAfterSuccess() {
        start();
        press("login/bt_YkLoginN.png");
        // A fatal failure leaves just this helper, not the test that called it, so callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(hall.take(1, 3));
        hall.send(1, 100, logonSuccess());
        hall.close();
        wait();
    }

    // Also presses the button, so each call is a complete attempt. Typing replaces what a box
    // held: an empty text clears it, and the table of refusals relies on that.
    void fillRegistration(std::string_view account, std::string_view nickname, std::string_view password) {
        typeAt({448, 366}, account);
        typeAt({448, 308}, nickname);
        typeAt({448, 251}, password);
        press("login/bt_RegOkN.png");
    }

    // A missing file reads as an empty string, so comparing with "" means that nothing has been
    // stored at all.
    std::string storedSettings() { return base::readFile(data() / "settings.json").value_or(""); }

    /// On the personal centre's password page, with the server's consent.
    void changePassword(std::string_view from, std::string_view to) {
        press("room/bt_LoginChangeYZ.png");
        hall.take(3, 302);
        hall.send(3, 301, RawRecord(4));
        wait();
        press("usercenter/bt_ChangePassWordH.png");
        // The boxes are filled from top to bottom: the old password, then the new one twice.
        for (const auto& [y, text] : {std::pair(291, from), {228, to}, {165, to}})
            typeAt({400, static_cast<float>(y)}, text);
        press("usercenter/m_BaseInfoOkbtnN.png");
        // The new password leaves as a hash. The reply that follows confirms the change, and the
        // settings may be rewritten only after that.
        ASSERT_EQ(hall.take(3, 101).value().textAt(4, 33), md5(to));
        hall.send(3, 900, RawRecord(4));
        wait();
        pressOk();
    }

    void switchAccounts() {
        press("login/bt_ExitRoomN.png");
        press("room/bt_SwitchAccountsN.png");
    }

    /// The stars in the bank password dialog's box.
    std::optional<std::string> bankPasswordBox() {
        // An empty box gives "", and no box at that place gives nullopt, so a test can tell an
        // emptied dialog from a closed one.
        for (const ShownNode& node : driver().nodes())
            if (node.kind == "edit" && node.box.contains({400, 280}))
                return node.text;
        return std::nullopt;
    }
};

TEST_F(Logon, AnAccountLogOnCarriesEveryFieldAndEndsInTheLobby) {
    start({{"PlazaID", "77"}});
    snapshot("logon-quick");
    fillAccountPage("玩家one", "secret");
    snapshot("logon-account");
    submitAccount();

    // The account travels in GBK, where the first two characters take these four bytes. A hex
    // escape runs on for as long as hex digits follow, so it ends here only because "o" is not
    // one.
    const std::string account = "\xCD\xE6\xBC\xD2one";
    RawRecord expected(503);
    expected.u32(0, 0x06060003).text(4, machineId()).text(37, kSecretHash).text(70, account);
    // The check value at 251 is the hash of the account in GBK, the password's hash, the machine's
    // id and the hash of that id, joined in this order. Changing any one of these fields changes
    // it too.
    expected.text(251, md5(account + kSecretHash + machineId() + md5(machineId())));
    expected.text(300 + 33, md5(machineId())).u8(498, 1).u32(499, 77);
    EXPECT_EQ(hall.take(1, 2), expected);

    acceptLogon(hall);
    // Amounts are grouped by four digits, not three, hence 123,4567.
    for (const char* shown : {kLobby, "小明", "88001", "123,4567", "pic_BFace_0"})
        EXPECT_TRUE(sees(shown)) << shown;
    EXPECT_THAT(takeSounds(), Contains("sound/lobby_music.mp3"));
    // Neither the password nor its hash, the ticket or the machine's id may appear in the log,
    // even though the request carries most of them.
    for (const std::string& secret :
         {std::string("secret"), std::string(kSecretHash), std::string(kTicket), machineId()})
        EXPECT_THAT(log().linesWith(secret), IsEmpty());
}

TEST_F(Logon, RegistrationChecksItsBoxesInOrderAndThenSendsEveryField) {
    start();
    press("login/bt_RegisterN.png");
    // Each row fails at one check and passes those before it. " ab" is also too short, but the
    // space is reported first. "abcde" is too short, while 玩家 gets through to the password check,
    // so the length is not counted in characters.
    const std::array<std::string, 4> refused[] = {
        {" ab", "", "", " 账号名不能存在空格 "},      {"", "", "", chinese("AccountEmpty")},
        {"abcde", "", "", chinese("AccountLength")},  {"abcdef", "a b", "", " 昵称中不能存在空格 "},
        {"abcdef", "", "", chinese("NicknameEmpty")}, {"玩家", "花", "", chinese("PasswordEmpty")}};
    for (const auto& [account, nickname, password, text] : refused) {
        fillRegistration(account, nickname, password);
        EXPECT_EQ(message(), text);
        pressOk();
    }
    // The agreement is accepted at the start, so this press takes the consent away and the same
    // press further down gives it back.
    press("login/chk_AgreementOff.png");
    fillRegistration("abcdef", "花", "secret");
    EXPECT_EQ(message(), chinese("SelectAgreeMent"));
    pressOk();
    // None of the refusals above may reach the network, not even as an opened connection.
    EXPECT_EQ(hall.connectionCount(), 0);

    press("login/chk_AgreementOff.png");
    driver().tap({441, 191}); // female
    snapshot("register");
    press("login/bt_RegOkN.png");
    RawRecord expected(799);
    expected.u32(0, 0x06060003).text(4, machineId()).text(37, kSecretHash).text(70, kSecretHash).u16(103, 18);
    // Seven slots of 33 bytes start at 527. The second, at 560, and the seventh, at 725, are
    // filled, and the check value at 758 follows directly, as 527 + 7 * 33 = 758.
    expected.text(106, "abcdef")
        .text(138, "\xBB\xA8")
        .text(527 + 33, md5(machineId()))
        .text(527 + 6 * 33, md5("desktop"));
    expected.text(758,
                  md5("abcdef\xBB\xA8" + machineId() + kSecretHash + kSecretHash + md5(machineId()) + md5("desktop")));
    EXPECT_EQ(hall.take(1, 3), expected.u32(791, 1).u32(795, 1));

    acceptLogon(hall);
    EXPECT_FALSE(sees("login/bg_Register.png"));
}

TEST_F(Logon, AVisitorIsTheMachineAndLeavesNothingStored) {
    start();
    press("login/bt_YkLoginN.png");
    const RawRecord request = hall.take(1, 3).value();
    // The visitor's account name is the machine's id and the password is that id's hash, so the
    // same computer comes back as the same visitor. The 3 at 791 sets this request apart from a
    // registration, which has 1 there.
    EXPECT_EQ(request.textAt(106, 32), machineId());
    EXPECT_EQ(request.textAt(37, 33), md5(machineId()));
    EXPECT_EQ(request.at<std::uint32_t>(791), 3u);
    acceptLogon(hall);
    EXPECT_EQ(storedSettings(), "");

    press("login/bt_BankN.png"); // no password is asked for
    // The log-on hash is used as the bank password here. The last byte is 3 for a visitor and 1
    // for an account.
    EXPECT_EQ(hall.take(3, 513),
              RawRecord(71).u32(0, kUserID).text(4, md5(machineId())).text(37, machineId()).u8(70, 3));
}

TEST_F(Logon, ARestartLogsOnWithTheRememberedHashUntilThePlayerTypesAnotherPassword) {
    start();
    fillAccountPage("player01", "secret");
    press("login/chk_RemenberOff.png");
    press("login/chk_AutoLoginOff.png");
    submitAccount();
    hall.take(1, 2);
    acceptLogon(hall);
    // The file holds the hash and not the password as it was typed.
    EXPECT_THAT(storedSettings(), AllOf(HasSubstr(kSecretHash), Not(HasSubstr("secret"))));

    start();
    // No button is pressed after this start: the automatic log-on ticked above must send the
    // request by itself.
    wait(0.3);
    EXPECT_EQ(hall.take(1, 2).value().textAt(37, 33), kSecretHash);
    acceptLogon(hall);

    press("login/bt_ExitRoomN.png");
    snapshot("exit");
    press("room/bt_SwitchAccountsN.png");
    // The box is full, so a key changes nothing, and the remembered hash still stands.
    press("login/bt_LoginN.png");
    driver().tap({255, 285});
    engine::EditBox::editing()->insert("x");
    submitAccount();
    EXPECT_EQ(hall.take(1, 2).value().textAt(37, 33), kSecretHash);
    acceptLogon(hall);

    press("login/bt_ExitRoomN.png");
    press("room/bt_SwitchAccountsN.png");
    // The hash's own text is typed as a password. It must be hashed once more, since whether a
    // text was typed decides this and not whether it looks like a hash.
    typeAt({255, 285}, kSecretHash);
    // This press takes the tick away again, so the log-on that follows must empty the stored
    // password.
    press("login/chk_RemenberOff.png");
    submitAccount();
    EXPECT_EQ(hall.take(1, 2).value().textAt(37, 33), md5(kSecretHash));
    acceptLogon(hall);
    EXPECT_THAT(storedSettings(), HasSubstr("\"Password\": \"\""));
}

TEST_F(Logon, APasswordChangedInTheHallIsRememberedInPlaceOfTheOldOne) {
    start();
    // The server finds accounts whatever their case, and names this one "player01".
    fillAccountPage("Player01", "secret");
    press("login/chk_RemenberOff.png");
    submitAccount();
    hall.take(1, 2);
    acceptLogon(hall);
    changePassword("secret", "better");
    EXPECT_THAT(storedSettings(), AllOf(HasSubstr(md5("better")), Not(HasSubstr(kSecretHash))));

    // Neither the next account nor the next run needs a key.
    switchAccounts();
    // The account page is still open after switching, so nothing needs to be opened or typed
    // first.
    submitAccount();
    const RawRecord again = hall.take(1, 2).value();
    EXPECT_EQ(again.textAt(37, 33), md5("better"));
    // The name stays as the player wrote it, although the server answers with its own spelling.
    EXPECT_EQ(again.textAt(70, 33), "Player01");
    acceptLogon(hall);
    start();
    press("login/bt_LoginN.png");
    submitAccount();
    EXPECT_EQ(hall.take(1, 2).value().textAt(37, 33), md5("better"));
    acceptLogon(hall);

    // A visitor's change leaves the remembered account as it is, and so does a password that is not remembered.
    const std::string remembered = storedSettings();
    // The comparison below would prove nothing if no account were remembered, so its starting
    // point is made certain first.
    ASSERT_THAT(remembered, AllOf(HasSubstr("\"PassCheck\": \"1\""), HasSubstr("\"UserName\": \"Player01\""),
                                  HasSubstr(md5("better"))));
    switchAccounts();
    press("login/m_loginCancel1.png");
    press("login/bt_YkLoginN.png");
    hall.take(1, 3);
    acceptLogon(hall);
    // The visitor's old password is the machine's id, in line with the hash sent at the log-on.
    changePassword(machineId(), "other");
    EXPECT_EQ(storedSettings(), remembered);

    switchAccounts();
    press("login/bt_LoginN.png");
    typeAt({255, 285}, "better");
    press("login/chk_RemenberOff.png");
    submitAccount();
    hall.take(1, 2);
    acceptLogon(hall);
    // Read after the log-on, which may itself have changed the file, so a difference can come only
    // from the password change.
    const std::string unremembered = storedSettings();
    changePassword("better", "best");
    EXPECT_EQ(storedSettings(), unremembered);
}

TEST_F(Logon, ASuccessThatIsTooShortChangesAndStoresNothing) {
    start();
    fillAccountPage("player01", "secret");
    submitAccount();
    // The fixed part of a success is 203 bytes long, so this one lacks its last byte and must be
    // refused as a whole, before the session or the settings are touched.
    hall.send(1, 100, logonSuccess().bytes().first(202));
    wait();
    EXPECT_EQ(storedSettings(), "");
    EXPECT_EQ(session().m_UserData.dwUserID, 0u);
}

TEST_F(Logon, AComputerThatCanKeepNothingSaysSoOnceAsTheLogOnScreenShows) {
    // An ordinary file takes the place of a folder on the path, so the data folder beneath it
    // cannot be created.
    data().write("a file", "");
    keepDataIn(data() / "a file/data");
    start();
    wait();
    EXPECT_EQ(message(), chinese("DataNotKept"));
    snapshot("data-not-kept");
    pressOk();

    // The account cannot be stored either, and the player knows that already.
    fillAccountPage("player01", "secret");
    press("login/chk_RemenberOff.png");
    submitAccount();
    ASSERT_TRUE(hall.take(1, 2));
    acceptLogon(hall);
    EXPECT_TRUE(sees(kLobby));
    EXPECT_EQ(message(), std::nullopt);
    // The log keeps both failures, the one at the start and the one at the save, though the player
    // is told once.
    EXPECT_THAT(log().linesWith("could not be stored"), SizeIs(2));
}

TEST_F(Logon, ASaveThatFailsIsToldToThePlayerOnce) {
    start();
    wait();
    EXPECT_EQ(message(), std::nullopt);
    // Writing beneath this name turns settings.json into a folder, so the start still goes well
    // and the later save fails.
    data().write("settings.json/what the player put in its way", "");
    fillAccountPage("player01", "secret");
    press("login/chk_RemenberOff.png");
    // The second round fails in the same way but must stay quiet on the screen. Its account page
    // is still open and filled from the first.
    for (const bool first : {true, false}) {
        submitAccount();
        ASSERT_TRUE(hall.take(1, 2));
        acceptLogon(hall);
        EXPECT_TRUE(sees(kLobby));
        EXPECT_EQ(message(), first ? std::optional(chinese("DataNotKept")) : std::nullopt);
        if (first) {
            snapshot("save-not-kept");
            pressOk();
        }
        switchAccounts();
    }
    EXPECT_THAT(log().linesWith("The settings could not be stored"), SizeIs(2));
}

TEST_F(Logon, OddFieldsOfASuccessAreCutOrSkipped) {
    start();
    std::string signature;
    // Each character takes three bytes in UTF-8, 192 in all. The 126 bytes expected below are 42
    // whole characters, so the cut must not fall inside one.
    for (int character = 0; character < 64; ++character)
        signature += "好";
    // The fixed part has room for ten addresses of four bytes, from 163 to 203, while the count
    // before them claims 4000 and must be held to 10. The ticket of 34 characters is too long and
    // is left out rather than cut, as half a ticket would be of no use. An unknown field and a
    // lone 500 at the end are passed over.
    RawRecord success(logonSuccess({1, 1}).bytes().first(203));
    success.u32(159, 4000).field(3, gbk(signature)).field(5, std::string(34, 'T')).field(9, "unknown");
    logOn({RawRecord(95)}, success.u16(success.size(), 500));
    EXPECT_EQ(session().m_UserData.szSignature.view(), signature.substr(0, 126));
    EXPECT_TRUE(session().m_UserData.szLogonTicket.empty());
    EXPECT_EQ(session().m_nServerIPCount, 10);
    EXPECT_EQ(session().GetGameServerCount(), 0u);
}

TEST_F(Logon, FailOverPassesARefusingASilentAndAClosingServerAndThenStartsAgain) {
    // The peers share the hall's port and differ in address, because the address list names hosts
    // without a port.
    ScriptedPeer silent("127.0.0.3", hall.port());
    ScriptedPeer closing("127.0.0.4", hall.port());
    serve(silent);
    serve(closing);
    start({{"LogonServer", "127.0.0.9"}, {"AddressList", "127.0.0.2|127.0.0.3|127.0.0.4"}});
    press("login/bt_YkLoginN.png");
    wait();
    EXPECT_TRUE(silent.take(1, 3));
    EXPECT_TRUE(sees("尝试连接服务器：1"));
    snapshot("connecting");
    // The silent server still has its time after 1.2 seconds and has lost it 0.4 seconds later. A
    // change to the time-out has to keep to this window.
    wait(1.2);
    EXPECT_EQ(closing.connectionCount(), 0);
    wait(0.4);
    EXPECT_TRUE(closing.take(1, 3));
    EXPECT_TRUE(sees("尝试连接服务器：2"));
    closing.close();
    wait(5);
    EXPECT_EQ(message(), kAllServers);
    // Each of the two was tried once: after the last address the round ends with the message and
    // does not begin again by itself.
    EXPECT_EQ(silent.connectionCount() + closing.connectionCount(), 2);
    snapshot("all-servers");

    pressOk();
    // With this server gone, the second attempt can succeed only if it starts from the front of
    // the list and reaches the silent one again.
    closing.stopListening();
    press("login/bt_YkLoginN.png");
    wait();
    EXPECT_TRUE(silent.take(1, 3));
    acceptLogon(silent);
    EXPECT_TRUE(sees(kLobby));
}

// Telling a dead network from a dead server may take the resolver seconds: no time-out moves the log-on on meanwhile,
// and the overlay stays.
TEST_F(Logon, ARefusalFailsOverOnlyWhenTheNetworkIsUp) {
    for (const bool networkUp : {false, true}) {
        start({{"LogonServer", "127.0.0.9"}});
        HangingResolver resolver;
        press("login/bt_YkLoginN.png");
        // Longer than a silent server is given, so a time-out still running during the check would
        // have moved the log-on by now.
        wait(3);
        EXPECT_THAT(resolver.held(), ElementsAre(option("ProbeHost")));
        EXPECT_TRUE(sees("loading/bg_Connect.png"));
        EXPECT_EQ(message(), std::nullopt);
        // The next address waits for the resolver: if the network is down, trying it would be
        // pointless.
        EXPECT_EQ(hall.connectionCount(), 0);
        snapshot("logon-checking-network");

        resolver.answer(networkUp);
        wait();
        if (networkUp) {
            EXPECT_TRUE(hall.take(1, 3)) << "the next address";
            EXPECT_EQ(message(), std::nullopt);
        } else {
            EXPECT_EQ(message(), chinese("ConnectException"));
            EXPECT_FALSE(sees("loading/bg_Connect.png"));
            EXPECT_EQ(hall.connectionCount(), 0);
        }
    }
}

// The lists that follow a log-on's success come from the server that sent it, or not at all: a cut line ends the log-on
// with a message, and no other server is asked.
TEST_F(Logon, ALineCutBetweenASuccessAndItsListsEndsTheLogOn) {
    ASSERT_NO_FATAL_FAILURE(cutVisitorAfterSuccess());
    EXPECT_EQ(message(), chinese("SocketIoClosed"));
    EXPECT_FALSE(sees("loading/bg_Connect.png"));
    // Gives a time-out the chance to fire, which would show as a second connection.
    wait(kHallTimeOutSeconds);
    EXPECT_EQ(hall.connectionCount(), 1);
    EXPECT_THAT(hall.received(), IsEmpty());
    EXPECT_FALSE(sees(kLobby));
}

TEST_F(Logon, AFinishedRequestIsNeverRepeatedOrReportedAsFailed) {
    start({{"AddressList", "127.0.0.1"}});
    logOn();
    hall.close();
    wait(5);
    // The log-on has its answer, so losing the line afterwards must not send the request again.
    EXPECT_EQ(hall.connectionCount(), 1);

    // The way to the room list fails over once; its time-out must not be waiting when the player comes back.
    session().m_strLogonServer = "127.0.0.9";
    press("login/bt_OxN.png");
    ASSERT_TRUE(waitFor("room/bg_Room.png", 1));
    driver().back();
    wait(5);
    EXPECT_TRUE(sees(kLobby));
    EXPECT_EQ(message(), std::nullopt);
    EXPECT_THAT(hall.received(), IsEmpty());
}

TEST_F(Logon, ARefusalShowsItsTextAndCode18AsksForAnIdentity) {
    start();
    fillAccountPage("player01", "secret");
    submitAccount();
    hall.send(1, 101, RawRecord(4).u32(0, 3).text(4, gbk("密码错误")));
    wait();
    EXPECT_EQ(message(), "密码错误");
    EXPECT_FALSE(hall.isConnected());
    pressOk();

    submitAccount();
    // The second log-on request is still unread here. Left in place, it would be taken below in
    // place of the one that carries the identity.
    hall.received().clear();
    hall.send(1, 101, RawRecord(4).u32(0, 18));
    wait();
    snapshot("identity");
    const auto submit = [this](std::string_view number, std::string_view captcha) {
        typeAt({440, 290}, number);
        typeAt({354, 225}, captcha);
        pressOk();
    };
    // The last character is a check digit, and here it is wrong. The captcha is empty as well, so
    // the message also shows that the number is checked first.
    submit("110105194912310021", "");
    EXPECT_EQ(message(), "您输入的身份证号码不正确，请重新输入正确的身份证号码！");
    pressOk();
    // A small x is accepted as the check digit and, as the request below shows, sent as it was
    // typed.
    submit("11010519491231002x", "???");
    EXPECT_EQ(message(), " 验证码输入错误，请重新输入 ");
    pressOk();

    std::string captcha;
    // The last character of each picture's name, as a capital, gives the code, so the test reads
    // it from the screen as a player would.
    for (const std::string& picture : picturesLike("pic_VCode_"))
        captcha += static_cast<char>(std::toupper(picture.back()));
    submit("11010519491231002x", captcha);
    EXPECT_EQ(hall.take(1, 2).value().textAt(103, 19), "11010519491231002x");
    EXPECT_THAT(log().linesWith("11010519491231002"), IsEmpty());
}

TEST_F(Logon, TheBackKeyClosesTheRegistrationAndThenAsksBeforeEnding) {
    start();
    press("login/bt_RegisterN.png");
    driver().back();
    EXPECT_FALSE(sees("login/bg_Register.png"));
    driver().back();
    driver().back();
    EXPECT_EQ(message(), chinese("CloseMessage"));
    press("common/bt_DlgCancelN.png");
    EXPECT_FALSE(driver().hasEnded());
    driver().back();
    // After Cancel one press brings the question back, and the program ends only once it is
    // answered with OK.
    pressOk();
    EXPECT_TRUE(driver().hasEnded());
}

TEST_F(Logon, TheBankAsksForItsPasswordAgainInAnEmptyBoxAfterARefusal) {
    start();
    fillAccountPage("player01", "other");
    submitAccount();
    acceptLogon(hall);
    press("login/bt_BankN.png");
    typeAt({400, 280}, "12");
    snapshot("bank-password");
    pressOk();
    EXPECT_EQ(hall.take(3, 513), RawRecord(71).u32(0, kUserID).text(4, md5("12")).text(37, machineId()).u8(70, 1));
    hall.send(3, 414, RawRecord(4).u32(0, 2).text(4, gbk("密码错误")));
    wait();
    pressOk();
    EXPECT_TRUE(sees("room/bg_BankPass.png"));

    // The box is masked, so the player cannot see what is left in it: keys must make the whole password.
    driver().tap({400, 280});
    // insert() adds to what the box holds, whereas typeAt would replace it. If "12" were left
    // over, the hash would be that of "12secret".
    engine::EditBox::editing()->insert("secret");
    pressOk();
    EXPECT_EQ(hall.take(3, 513), RawRecord(71).u32(0, kUserID).text(4, kSecretHash).text(37, machineId()).u8(70, 1));
    hall.send(3, 514);
    wait();
    // Once the bank has let the player in, the same hash goes along with the request for the
    // balance.
    EXPECT_EQ(hall.take(3, 404), RawRecord(38).u32(0, kUserID).text(4, kSecretHash).u8(37, 1));
    hall.send(3, 403, RawRecord(30).i64(6, 70001).i64(14, 9));
    wait();
    EXPECT_TRUE(sees("7,0001"));
    EXPECT_EQ(session().m_UserData.lInsure, 9);
}

// A visitor's log-on hash serves as the bank's password. When that log-on never reaches the lobby, the account that
// logs on next is asked for a bank password of its own, and the visitor's is sent for nobody.
TEST_F(Logon, TheBankKeepsNoPasswordOfAnotherAccount) {
    ASSERT_NO_FATAL_FAILURE(cutVisitorAfterSuccess());
    pressOk();

    fillAccountPage("player01", "secret");
    submitAccount();
    ASSERT_TRUE(hall.take(1, 2));
    acceptLogon(hall);
    press("login/bt_BankN.png");
    EXPECT_TRUE(sees("room/bg_BankPass.png"));
    // Gives a request made without asking the player the time to arrive, so that finding none
    // means something.
    wait();
    EXPECT_EQ(hall.take(3, 513), std::nullopt);
}

TEST_F(Logon, AVisitorRefusedByTheBankIsAskedForAPasswordAndSendsWhatWasTyped) {
    start();
    press("login/bt_YkLoginN.png");
    hall.take(1, 3);
    acceptLogon(hall);
    const auto bankLogon = [this](const std::string& hash) {
        // The last byte stays 3 for a visitor even when the password was typed; only the hash
        // changes.
        return RawRecord(71).u32(0, kUserID).text(4, hash).text(37, machineId()).u8(70, 3);
    };
    press("login/bt_BankN.png");
    EXPECT_EQ(hall.take(3, 513), bankLogon(md5(machineId())));
    hall.send(3, 414, RawRecord(4).u32(0, 3).text(4, gbk("密码错误")));
    wait();
    pressOk();
    typeAt({400, 280}, "vault");
    pressOk();
    EXPECT_EQ(hall.take(3, 513), bankLogon(md5("vault")));

    // Without a word, or too short to read, a refusal leaves no password to be sent again.
    for (const RawRecord& refusal : {RawRecord(4).u32(0, 3), RawRecord(3)}) {
        hall.send(3, 414, refusal);
        wait();
        EXPECT_EQ(message(), chinese("BankLogonRefused")) << refusal.size();
        pressOk();
        snapshot(fmt::format("bank-password-after-{}", refusal.size()));
        // An empty string also proves that the dialog is open, as a missing box would give
        // nullopt.
        EXPECT_EQ(bankPasswordBox(), "") << refusal.size();
        wait();
        EXPECT_THAT(hall.received(), IsEmpty()) << refusal.size();
        typeAt({400, 280}, "vault");
        pressOk();
        EXPECT_EQ(hall.take(3, 513), bankLogon(md5("vault"))) << refusal.size();
    }

    // A wordless call for details opens the form, and the password stands.
    hall.send(3, 414, RawRecord(4).u32(0, 1));
    wait();
    EXPECT_TRUE(sees("room/bg_ModifyInfo.png"));
    press("common/bt_DlgCancelN.png");
    press("login/bt_BankN.png");
    // The hash typed last is sent without the dialog: code 1, unlike the refusals above, does not
    // discard it.
    EXPECT_EQ(hall.take(3, 513), bankLogon(md5("vault")));
}

} // namespace
