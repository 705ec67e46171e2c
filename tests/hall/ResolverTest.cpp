// What the hall's screens do while the resolver works: it may take seconds to answer, or never answer at all.
#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/HostLookup.h"
#include "Hall/HallRequester.h"
#include "support/HangingResolver.h"
#include "support/ScriptedHall.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr const char* kOverlay = "loading/bg_Connect.png";
constexpr const char* kLobby = "login/bg_Lobby.png";
constexpr const char* kRoomList = "room/bg_Room.png";
constexpr const char* kVisitor = "login/bt_YkLoginN.png";
constexpr const char* kModify = "room/bt_ModifyInfoN.png";
constexpr const char* kNowhere = "127.0.0.9";

std::uint32_t nowhere() {
    return InetAddress(kNowhere, 0).getIpValue();
}

struct Resolving : Test, ScriptedHall {
    /// Fills the details form that the bank asks for; its connection goes to the session's hall address of now.
    void fillDetails() {
        press("login/bt_BankN.png");
        hall.take(3, 513).value();
        hall.send(3, 414, RawRecord(4).u32(0, 1).text(4, "details"));
        wait();
        pressOk();
        for (const auto& [y, text] : {std::pair(364.f, "Li"), {300.f, "11010519491231002X"}, {236.f, "138"}})
            typeAt({448, y}, text);
    }

    void openBank() {
        press("login/bt_BankN.png");
        hall.take(3, 513).value();
        hall.send(3, 514);
        wait();
        hall.take(3, 404).value();
        hall.send(3, 403, RawRecord(30).i64(6, kScore).i64(14, kInsure));
        wait();
    }
};

// The player leaves while a request waits for the resolver: for the network check after a refused address, or for
// the address of a log-on host given as a name. Whatever the resolver says afterwards, nothing is done for the player
// who has gone: no room list, and so no table log-on with that player's account.
TEST_F(Resolving, SwitchingAccountsCallsOffWhatTheLeftPlayerWaitedFor) {
    for (const std::string server : {kNowhere, "localhost"}) {
        start();
        const std::string question = server == kNowhere ? option("ProbeHost") : server;
        logOn();
        hall.close();
        wait();
        const int connections = hall.connectionCount();
        session().m_strLogonServer = server;
        HangingResolver resolver;
        press("login/bt_OxN.png");
        EXPECT_THAT(resolver.held(), ElementsAre(question)) << server;
        EXPECT_TRUE(sees(kOverlay)) << server;

        driver().back();
        snapshot(fmt::format("exit-while-{}", server == kNowhere ? "checking" : "looking-up"));
        press("room/bt_SwitchAccountsN.png");
        resolver.answer(true);
        wait(1);
        EXPECT_FALSE(sees(kRoomList)) << server;
        EXPECT_FALSE(sees(kOverlay)) << server;
        EXPECT_EQ(hall.connectionCount(), connections) << server;
        snapshot(fmt::format("switched-while-{}", server == kNowhere ? "checking" : "looking-up"));

        session().m_strLogonServer = "127.0.0.1";
        press(kVisitor);
        EXPECT_TRUE(hall.take(1, 3)) << server;
    }
}

// Outside the tests a name is looked up on a thread of its own, which hands the answer to the main thread for a later
// frame. The player may switch accounts or quit while it works: the answer then acts for nobody, and quitting waits
// for nothing.
TEST_F(Resolving, ANameLookedUpOnItsOwnThreadActsForNoPlayerWhoHasGone) {
    start();
    logOn();
    hall.close();
    wait();
    const int connections = hall.connectionCount();
    session().m_strLogonServer = "localhost";
    HangingResolver resolver;
    press("login/bt_OxN.png");
    ASSERT_THAT(resolver.held(), ElementsAre("localhost"));
    driver().back();
    resolver.resolveOnThread();
    press("room/bt_SwitchAccountsN.png");
    ASSERT_TRUE(eventually([&] { return resolver.answeredOnThread() == 1; }));
    wait(1);
    EXPECT_FALSE(sees(kRoomList));
    EXPECT_FALSE(sees(kOverlay));
    EXPECT_EQ(message(), std::nullopt);
    EXPECT_EQ(hall.connectionCount(), connections);

    press(kVisitor);
    ASSERT_THAT(resolver.held(), ElementsAre("localhost"));
    resolver.resolveOnThread();
    quit();
    EXPECT_TRUE(eventually([&] { return resolver.answeredOnThread() == 2; }));
    EXPECT_EQ(hall.connectionCount(), connections);
}

/// A screen of the hall, and what gets it to a request that waits behind the overlay for a resolver that never
/// answers.
struct WaitingScreen {
    const char* name;
    std::function<void(Resolving&)> reach;
    /// Seen once the player has been told.
    const char* control;
};

// A resolver that does not answer is what a dead network looks like. No screen keeps the player behind the overlay
// for it: the check ends with its bound, and the player is told as for a dead network. A name that the log-on looks
// up counts as not found once the same bound has passed, and is then checked as a refused address.
TEST_F(Resolving, OnEveryHallScreenAResolverThatNeverAnswersEndsTheWaitAsADeadNetwork) {
    const WaitingScreen screens[] = {
        {"log-on-page",
         [](Resolving& player) {
             session().m_strLogonServer = kNowhere;
             player.press(kVisitor);
         },
         kVisitor},
        {"log-on-page-with-a-name",
         [](Resolving& player) {
             session().m_strLogonServer = "localhost";
             player.press(kVisitor);
         },
         kVisitor},
        {"lobby-bank",
         [](Resolving& player) {
             player.logOn();
             player.hall.close();
             player.wait();
             session().m_strLogonServer = kNowhere;
             player.press("login/bt_BankN.png");
         },
         "login/bt_BankN.png"},
        {"bank",
         [](Resolving& player) {
             player.logOn();
             player.openBank();
             player.press("res/Bank/hall/bt_Tab2N.png");
             session().m_dwCurrentIP = nowhere();
             player.press("Button_9");
         },
         "ButtonCancel"},
        {"personal-centre",
         [](Resolving& player) {
             player.logOn();
             session().m_dwCurrentIP = nowhere();
             player.press("room/bt_LoginChangeYZ.png");
         },
         "usercenter/m_BaseInfoCancelbtnN.png"},
        {"details-form",
         [](Resolving& player) {
             player.logOn();
             session().m_dwCurrentIP = nowhere();
             player.fillDetails();
             player.press(kModify);
         },
         "common/bt_DlgCancelN.png"},
    };
    for (const WaitingScreen& screen : screens) {
        start();
        HangingResolver resolver;
        screen.reach(*this);
        wait(HostLookup::kMostSeconds - 1);
        EXPECT_TRUE(sees(kOverlay)) << screen.name;
        EXPECT_EQ(message(), std::nullopt) << screen.name;

        EXPECT_TRUE(waitUntil([this] { return message().has_value(); }, 2 * HostLookup::kMostSeconds)) << screen.name;
        EXPECT_EQ(message(), chinese("ConnectException")) << screen.name;
        EXPECT_FALSE(sees(kOverlay)) << screen.name;
        EXPECT_THAT(resolver.held(), Contains(option("ProbeHost"))) << screen.name;
        snapshot(fmt::format("unanswered-check-{}", screen.name));
        pressOk();
        EXPECT_TRUE(sees(screen.control)) << screen.name;
    }
}

// The details form has one address, and blames a refusal on the network only when the network is down, as the table
// does; the form stays for another try.
TEST_F(Resolving, TheDetailsFormBlamesARefusalOnTheNetworkOnlyWhenTheNetworkIsDown) {
    for (const auto& [networkUp, textKey] : {std::pair(true, "ServerUnreachable"), {false, "ConnectException"}}) {
        start();
        logOn();
        session().m_dwCurrentIP = nowhere();
        fillDetails();
        HangingResolver resolver;
        press(kModify);
        wait(1);
        EXPECT_THAT(resolver.held(), ElementsAre(option("ProbeHost"))) << textKey;
        EXPECT_TRUE(sees(kOverlay)) << textKey;
        EXPECT_EQ(message(), std::nullopt) << textKey;

        resolver.answer(networkUp);
        wait();
        EXPECT_EQ(message(), chinese(textKey));
        EXPECT_FALSE(sees(kOverlay)) << textKey;
        snapshot(fmt::format("details-refused-{}", textKey));
        pressOk();
        EXPECT_TRUE(sees("room/bg_ModifyInfo.png")) << textKey;
    }
}

// The details form goes with the player who switches accounts, and so does its check of the network, also one that
// answers in the very frame in which the form goes: nothing of it is said over the fresh log-on page.
TEST_F(Resolving, TheDetailsFormsCheckGoesWithThePlayerWhoSwitchesAccounts) {
    start();
    logOn();
    session().m_dwCurrentIP = nowhere();
    fillDetails();
    HangingResolver resolver;
    press(kModify);
    EXPECT_THAT(resolver.held(), ElementsAre(option("ProbeHost")));
    driver().back();
    resolver.answer(false);
    press("room/bt_SwitchAccountsN.png");
    wait(1);
    snapshot("details-check-after-switching");
    EXPECT_EQ(message(), std::nullopt);
    EXPECT_FALSE(sees(kOverlay));
    EXPECT_TRUE(sees(kVisitor));
}

// Looking up a log-on host given as a name holds up no frame, and the log-on goes on once the address is known.
TEST_F(Resolving, ALogOnHostGivenAsANameIsLookedUpWhileTheFramesRun) {
    start({{"LogonServer", "localhost"}});
    HangingResolver resolver;
    press(kVisitor);
    wait(1);
    EXPECT_THAT(resolver.held(), ElementsAre("localhost"));
    EXPECT_TRUE(sees(kOverlay));
    EXPECT_EQ(hall.connectionCount(), 0);
    snapshot("logon-looking-up");

    resolver.answer(true);
    wait();
    EXPECT_TRUE(hall.take(1, 3));
    acceptLogon(hall);
    EXPECT_TRUE(sees(kLobby));
}

/// A request that fails over from a refused address to the one of the address list, a name.
struct FailOverToAName {
    const char* name;
    /// Makes the request, with the session's log-on server refusing.
    std::function<void(Resolving&)> ask;
    std::uint16_t main, sub;
};

// The lookup of a name that the fail-over has taken has a bound of its own, and the fail-over's time-out starts once
// the address is known: however long the resolver takes within its bound, the server gets its full time.
TEST_F(Resolving, AFailOverToANameGivesTheServerItsFullTimeOnceTheAddressIsKnown) {
    const FailOverToAName requests[] = {
        {"visitor-log-on",
         [](Resolving& player) {
             session().m_strLogonServer = kNowhere;
             player.press(kVisitor);
         },
         1, 3},
        {"bank-log-on",
         [](Resolving& player) {
             player.logOn();
             player.hall.close();
             player.wait();
             session().m_strLogonServer = kNowhere;
             player.press("login/bt_BankN.png");
         },
         3, 513},
    };
    for (const auto& [name, ask, main, sub] : requests) {
        start({{"AddressList", "localhost"}});
        HangingResolver resolver;
        ask(*this);
        resolver.answer(true);
        wait();
        EXPECT_THAT(resolver.held(), ElementsAre("localhost")) << name;

        wait(2 * kHallTimeOutSeconds);
        EXPECT_TRUE(sees(kOverlay)) << name;
        EXPECT_EQ(message(), std::nullopt) << name;
        resolver.answer(true);
        wait(kHallTimeOutSeconds - 0.5);
        EXPECT_TRUE(hall.take(main, sub)) << name;
        EXPECT_TRUE(hall.isConnected()) << name;
        EXPECT_TRUE(sees(kOverlay)) << name;
        EXPECT_EQ(message(), std::nullopt) << name;
        snapshot(fmt::format("failed-over-to-a-name-{}", name));
    }
}

// The address page is asked for at every start, from a thread of its own. Quitting while the resolver leaves its host
// unanswered ends the program all the same, as the driver ends with its input.
TEST_F(Resolving, QuittingWhileTheAddressPageWaitsForTheResolverEndsTheProgram) {
    HangingResolver resolver;
    start({{"AddressPage", "http://addresses.test/list"}});
    ASSERT_TRUE(eventually([&resolver] { return !resolver.held().empty(); }));
    quit();
    EXPECT_THAT(resolver.held(), ElementsAre("addresses.test"));
}

} // namespace
