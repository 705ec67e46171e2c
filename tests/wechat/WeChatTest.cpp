/*
 * Plays WeChat's callback against a scripted web server and a scripted hall server, and checks the
 * query that goes out, the log-on that reaches the hall and the alerts that the player sees. The
 * tests go through authorise(), which fires the callback, holds the reply back until the query is
 * in and lets frames run in between. The last test drives the callback itself, to keep its two
 * threads unordered. Whatever a test did, TearDown searches the log for secrets and assertions.
 */
#include "Hall/WeChat.h"
#include "net/NetUtil.h"
#include "support/HangingResolver.h"
#include "support/ScriptedHall.h"
#include "support/WeChatWeb.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Texts = std::vector<std::string>;

const std::string kToken = "secret-token";
const std::string kMachineId = "123456789012345";
const std::string kHash = "0123456789ABCDEF0123456789ABCDEF";
const std::string kPlayerInGbk = "\xCD\xE6\xBC\xD2"; // 玩家
// The same two characters as percent-escaped UTF-8, three bytes each. The web query carries this
// form, while the hall's log-on carries GBK.
const std::string kPlayerInUrl = "%E7%8E%A9%E5%AE%B6";
const std::string kWeChatButton = "login/bt_WxLoginN.png";
const std::string kBindButton = "login/bt_WxBindN.png";

// Both arguments are empty for a log-in and filled for a binding. Sign is the same in either case,
// so it must not depend on them.
std::string queryFor(const std::string& account, const std::string& hash) {
    return fmt::format(
        "accessToken={}&openID=open-1&Accounts={}&LogonPass={}&mac={}&Sign=C444604BE085F60948D24B387255387C", kToken,
        account, hash, kMachineId);
}

class WeChatCallback : public testing::Test, protected ScriptedHall {
protected:
    void SetUp() override {
        data().write("machine-id", kMachineId);
        start(web.options(hall));
    }

    void TearDown() override {
        // The query holds the token and the hash, so logging it unabridged would fail here.
        for (const std::string& secret : {kToken, kHash, NetUtil::md5("typed"), std::string(WeChatWeb::kSalt)})
            EXPECT_THAT(log().linesWith(secret), IsEmpty());
        EXPECT_THAT(log().assertions(), IsEmpty());
    }

    /// WeChat calls back and the web server answers, while frames go on. Answers the query.
    std::string authorise(const Texts& reply, int status = 200) {
        // Drops what earlier steps left behind, so that a later takeAlerts() sees only what this
        // callback caused.
        driver().takeEvents();
        driver().wechat(kToken, "open-1");
        wait();
        const std::string query = web.awaitQuery();
        web.reply(reply, status);
        wait();
        // Comes after the reply, because waiting for the callback first could hold the test up for
        // an answer that it has yet to send. The frames that follow let the game act on the result
        // before the caller looks.
        driver().awaitWechat();
        wait();
        return query;
    }

    // Empties the whole event queue, so events of other kinds are lost and a second call finds
    // only newer alerts.
    Texts takeAlerts() {
        Texts alerts;
        for (const DriverEvent& event : driver().takeEvents())
            if (event.what == "alert") {
                EXPECT_EQ(std::get<std::string>(event.args.at(1)), " 温馨提示 ");
                alerts.push_back(std::get<std::string>(event.args.at(0)));
            }
        return alerts;
    }

    std::string awaitLogon() {
        std::optional<std::string> logon;
        // Taking a log-on removes it, so the predicate has to keep what it took. On a timeout the
        // caller compares against a readable text instead of an empty optional.
        waitUntil([&] { return (logon = takeLogon(hall)).has_value(); });
        return logon.value_or("no log-on");
    }

    WeChatWeb web;
};

TEST_F(WeChatCallback, ALogInReplyInPiecesLogsOnOnceWithTheWholeOfIt) {
    press(kWeChatButton);
    // The first piece ends inside a character, and the second would pass for a whole reply.
    EXPECT_EQ(authorise({"玩\xE5", "\xAE\xB6|" + kHash.substr(0, 8), kHash.substr(8)}), queryFor("", ""));
    // The name arrived as UTF-8 and has to leave as GBK.
    EXPECT_EQ(awaitLogon(), fmt::format("2 {} {}", kPlayerInGbk, kHash));

    // Time for a second log-on to show up, had the second piece been taken for a reply of its own.
    wait(0.5);
    EXPECT_EQ(takeLogon(hall), std::nullopt);
    EXPECT_THAT(takeAlerts(), IsEmpty());
    EXPECT_THAT(log().linesWith("wxLogin URL:"), ElementsAre(HasSubstr("openID=open-1")));
}

TEST_F(WeChatCallback, OtherLogInRepliesLogNobodyOn) {
    // Only "2|" brings an alert. An empty reply, one without a bar, one with a third field and a
    // good one under status 500 pass in silence.
    const struct {
        Texts reply;
        int status;
        Texts alerts;
    } cases[] = {
        {{"2|"}, 200, {" 微信登录失败，请联系客服QQ561038274！ "}},
        {{}, 200, {}},
        {{"player"}, 200, {}},
        {{"player|" + kHash, "|more"}, 200, {}},
        {{"player|" + kHash}, 500, {}},
    };
    // Each request must bring a value of its own: one repeat among the five cases would leave four
    // in the set.
    std::set<std::string> randoms;
    for (const auto& [reply, status, alerts] : cases) {
        SCOPED_TRACE(testing::PrintToString(reply));
        EXPECT_EQ(authorise(reply, status), queryFor("", ""));
        randoms.insert(web.random);
        EXPECT_EQ(takeAlerts(), alerts);
        EXPECT_EQ(hall.connectionCount(), 0);
    }
    EXPECT_THAT(randoms, SizeIs(std::size(cases)));
}

TEST_F(WeChatCallback, BindingSendsTheTypedAccountAndAnnouncesTheReply) {
    // Nothing has asked for a binding yet, so this callback logs the player on.
    authorise({"player|" + kHash});
    awaitLogon();
    acceptLogon(hall);
    press(kBindButton);
    typeAt({440, 214}, "玩家");
    typeAt({440, 146}, "typed");
    pressOk();

    // The fourth reply would log a player on after a log-in, but during a binding it must do
    // nothing. The last lacks the bar and so announces no success.
    const std::pair<Texts, Texts> cases[] = {
        {{"0", "|"}, {" 微信绑定成功，该帐号将做为微信登录帐号！"}},
        {{"1|"}, {" 微信绑定失败，请检查帐号、密码输入是否正确！"}},
        {{"2|"}, {" 微信绑定失败，请联系客服QQ561038274！ "}},
        {{"player|" + kHash}, {}},
        {{"0"}, {}},
    };
    for (const auto& [reply, alerts] : cases) {
        SCOPED_TRACE(testing::PrintToString(reply));
        // One press of OK serves all five callbacks: the account and the hash stay in force after
        // each reply.
        EXPECT_EQ(authorise(reply), queryFor(kPlayerInUrl, NetUtil::md5("typed")));
        EXPECT_EQ(takeAlerts(), alerts);
        EXPECT_EQ(takeLogon(hall), std::nullopt);
    }
}

TEST_F(WeChatCallback, AVisitorBindsTheOwnAccount) {
    logOn();
    press(kBindButton);
    pressOk();
    // Nothing was typed, so the visitor's own account goes out, with the MD5 of the machine id as
    // its password.
    EXPECT_EQ(authorise({"0|"}), queryFor("player01", NetUtil::md5(kMachineId)));
    // TearDown does not look for this hash.
    EXPECT_THAT(log().linesWith(NetUtil::md5(kMachineId)), IsEmpty());
}

// The visitor's log-on is refused and the network is checked, when the hall server comes back and WeChat calls back.
// The WeChat log-on calls the check off: its answer cuts no connection and starts no attempt of its own.
TEST_F(WeChatCallback, ALogOnThatComesWhileTheNetworkIsCheckedCallsTheCheckOff) {
    auto options = web.options(hall);
    // Nobody listens at this address until `back` is made below, on the hall's port.
    options["LogonServer"] = "127.0.0.9";
    start(options);
    HangingResolver resolver;
    press("login/bt_YkLoginN.png");
    ASSERT_THAT(resolver.held(), SizeIs(1));

    ScriptedPeer back("127.0.0.9", hall.port());
    serve(back);
    authorise({"player|" + kHash});
    ASSERT_TRUE(waitUntil([&] { return takeLogon(back).has_value(); }, 1));
    // Released only after the log-on has arrived, so the late answer meets a live connection that
    // it could cut.
    resolver.answer(true);
    wait(1);
    EXPECT_TRUE(back.isConnected());
    acceptLogon(back);
    EXPECT_TRUE(sees("login/bg_Lobby.png"));
    EXPECT_EQ(back.connectionCount(), 1);
    EXPECT_EQ(hall.connectionCount(), 0);
}

// ThreadSanitizer is the judge. The test makes the buttons' calls itself, because a press first records its click
// under a lock that the callback takes too, which would order the two threads by accident.
TEST_F(WeChatCallback, ThePlayerMayStartAgainWhileWeChatCallsBack) {
    const auto startDuringCallback = [&](const std::function<void()>& ask) {
        ask();
        driver().wechat(kToken, "open-1");
        // The second call overlaps the callback. Both ask for the same thing, so the expected
        // query does not depend on which comes first.
        ask();
        const std::string query = web.awaitQuery();
        web.reply({});
        driver().awaitWechat();
        return query;
    };
    EXPECT_EQ(startDuringCallback([] { WeChat::startBinding(kPlayerInGbk, kHash); }), queryFor(kPlayerInUrl, kHash));
    // Runs after the binding on purpose: the account and hash left from it must be gone from the
    // query.
    EXPECT_EQ(startDuringCallback(WeChat::startLogin), queryFor("", ""));
}

} // namespace
