// Where the log-on's addresses come from, and what ends a series of attempts.
#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/HostLookup.h"
#include "Hall/HallRequester.h"
#include "support/HangingResolver.h"
#include "support/ScriptedHall.h"
#include "support/ScriptedWeb.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <array>
#include <bit>

using namespace testing;

namespace {

constexpr const char* kOverlay = "loading/bg_Connect.png";

struct FailOver : Test, ScriptedHall {
    /// Launches with an installed list that leads nowhere, and lets the address page answer after the loader has gone.
    void startWithPage(const std::string& page, int status) {
        ScriptedWeb web;
        log().clear();
        start({{"LogonServer", "127.0.0.9"}, {"AddressList", "127.0.0.8"}, {"AddressPage", web.address() + "/list"}});
        EXPECT_EQ(web.awaitRequest(), "/list");
        web.reply({page}, status);
        // The page is fetched on a thread of its own, so the answer takes real time to come.
        if (!eventually([&] {
                wait(0);
                return !log().linesWith("GET immediate test1 completed").empty();
            }))
            throw std::runtime_error("the client never handled the address page's answer");
    }
};

TEST_F(FailOver, ThePublishedAddressesReplaceTheInstalledOnesUnlessThePageFails) {
    const std::string page = "<html><p>[A*B]weiaqaqaisweiaqaqaw[A*B]</p></html>";
    startWithPage(page, 500);
    EXPECT_THAT(session().m_vServerIP, ElementsAre("127.0.0.8"));

    startWithPage(page, 200);
    EXPECT_THAT(session().m_vServerIP, ElementsAre("127.0.0.7", "127.0.0.1"));
    press("login/bt_YkLoginN.png");
    EXPECT_TRUE(waitUntil([this] { return hall.take(1, 3).has_value(); }, 1));
}

// The log shows the start of the page, which is the web host's to write: it can neither forge a line of its own, nor
// clear or recolour the terminal, nor slip a control past as a byte that is not UTF-8.
TEST_F(FailOver, TheLoggedPageHoldsNoLineOfItsOwnAndNoControl) {
    startWithPage("地址\r\nerror: The stored settings are damaged\x1b[2J\x7f\xc2\x9b\x9b\t.", 200);
    EXPECT_THAT(log().linesWith("Content: "),
                ElementsAre(R"(Content: 地址\r\nerror: The stored settings are damaged\x1b[2J\x7f\xc2\x9b\x9b\t.)"));
    EXPECT_THAT(session().m_vServerIP, ElementsAre("127.0.0.8"));
}

TEST_F(FailOver, ASuccessThatListsNoAddressLeavesTheServerThatSentItAsTheHall) {
    ScriptedPeer answering("127.0.0.5", hall.port());
    serve(answering);
    start({{"LogonServer", "127.0.0.5"}});
    press("login/bt_YkLoginN.png");
    answering.take(1, 3).value();
    acceptLogon(answering, {}, logonSuccess({}));
    press("room/bt_LoginChangeYZ.png");
    EXPECT_TRUE(answering.take(3, 302));
    answering.send(3, 301, RawRecord(4));
    wait();
    EXPECT_EQ(message(), std::nullopt);
    snapshot("centre-without-addresses");

    // It is the only address: when it is gone, the first failure is the last.
    press("usercenter/m_BaseInfoCancelbtnN.png");
    answering.stopListening();
    press("room/bt_LoginChangeYZ.png");
    wait(2);
    EXPECT_EQ(message(), allServersFailedText());
    EXPECT_EQ(hall.connectionCount(), 0);
}

// While the network is checked, which may take the resolver seconds, no time-out moves the request on and the overlay
// stays. The only hall address refuses, so the message tells whom to blame.
TEST_F(FailOver, ARefusedRequestIsBlamedOnTheNetworkOnlyWhenTheNetworkIsDown) {
    for (const bool networkUp : {true, false}) {
        start();
        logOn();
        const int connections = hall.connectionCount();
        session().m_dwCurrentIP = std::bit_cast<std::uint32_t>(std::array<std::uint8_t, 4>{127, 0, 0, 9});
        HangingResolver resolver;
        press("room/bt_LoginChangeYZ.png");
        wait(HostLookup::kMostSeconds - 1);
        EXPECT_THAT(resolver.held(), ElementsAre(option("ProbeHost")));
        EXPECT_TRUE(sees(kOverlay));
        EXPECT_EQ(message(), std::nullopt);
        resolver.answer(networkUp);
        wait();
        EXPECT_EQ(message(), networkUp ? allServersFailedText() : chinese("ConnectException"));
        EXPECT_FALSE(sees(kOverlay));
        EXPECT_EQ(hall.connectionCount(), connections);
    }
}

TEST_F(FailOver, ABankReplyEndsTheSeriesAndItsTimeOut) {
    start({{"AddressList", "127.0.0.1"}});
    logOn();
    // The second round only reaches the hall when the first has rewound the list.
    for (int round = 0; round < 2; ++round) {
        hall.close();
        wait();
        session().m_strLogonServer = "127.0.0.9";
        press("login/bt_BankN.png");
        ASSERT_TRUE(waitUntil([this] { return hall.take(3, 513).has_value(); }, 1));
        hall.send(3, 901, RawRecord(4));
        wait(5);
        EXPECT_EQ(message(), std::nullopt);
        EXPECT_FALSE(sees(kOverlay));
    }
}

// What the client cannot read is no answer: the log-on goes on to the next address as after silence.
TEST_F(FailOver, ALogOnReplyThatIsDroppedLeavesTheLogOnWaiting) {
    const std::pair<std::uint16_t, RawRecord> dropped[] = {
        {101, RawRecord(3)}, {100, RawRecord(logonSuccess().bytes().first(202))}, {105, RawRecord(4)}};
    start({{"AddressList", "127.0.0.1"}});
    for (const auto& [sub, data] : dropped) {
        press("login/bt_YkLoginN.png");
        ASSERT_TRUE(hall.take(1, 3)) << sub;
        hall.send(1, sub, data);
        wait();
        EXPECT_TRUE(sees(kOverlay)) << sub;
        // The only other address is this server's own.
        EXPECT_TRUE(waitUntil([this] { return hall.take(1, 3).has_value(); }, kHallTimeOutSeconds)) << sub;
        EXPECT_TRUE(waitUntil([this] { return message().has_value(); }, kHallTimeOutSeconds)) << sub;
        EXPECT_EQ(message(), allServersFailedText()) << sub;
        EXPECT_FALSE(sees(kOverlay)) << sub;
        pressOk();
    }
}

TEST_F(FailOver, ABankReplyThatIsDroppedEndsAsSilenceDoes) {
    start();
    logOn();
    // The summary answers the query that the accepted log-on leads to.
    struct Case {
        std::uint16_t sub;
        RawRecord data;
        bool accepted;
    };
    const Case dropped[] = {{403, RawRecord(29), true}, {405, RawRecord(20), false}, {901, RawRecord(3), false}};
    for (const auto& [sub, data, accepted] : dropped) {
        hall.close();
        wait();
        press("login/bt_BankN.png");
        ASSERT_TRUE(waitUntil([this] { return hall.take(3, 513).has_value(); }, 1)) << sub;
        if (accepted) {
            hall.send(3, 514);
            wait();
            ASSERT_TRUE(hall.take(3, 404)) << sub;
        }
        hall.send(3, sub, data);
        wait();
        EXPECT_TRUE(sees(kOverlay)) << sub;
        EXPECT_TRUE(waitUntil([this] { return message().has_value(); }, kHallReplySeconds)) << sub;
        EXPECT_EQ(message(), chinese("ReplyTimeout")) << sub;
        EXPECT_FALSE(sees(kOverlay)) << sub;
        snapshot(fmt::format("dropped-{}", sub));
        pressOk();
    }
}

} // namespace
