// The real client and the real bank, with a line between them that breaks at the worst moment.
#include "BareClient.h"

#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/Helpers.h"
#include "protocol/Account.h"
#include "support/PracticePlayer.h"

#include <gtest/gtest.h>

namespace {

struct CutLine : testing::Test, PracticePlayer {
    CutLine() { serve(relay); }
    ~CutLine() override { quit(); }

    /// The request goes to the relay, which passes it on and hangs up in place of the answer. The next address on the
    /// client's list is the server's own, so a repeat would be carried out. The bank then shows the server's figures.
    void pressAndCut(std::string_view button, std::uint16_t sub) {
        session().m_dwServerIP = {0x0200007F, 0x0100007F};
        session().m_nServerIPCount = 2;
        session().m_nTryIndex = 0;
        session().m_dwCurrentIP = session().m_dwServerIP[0];
        press(button);
        BareClient(server, server.hallPort()).send(MAIN_HALL_USER, sub, relay.take(MAIN_HALL_USER, sub).value());
        relay.close();
        wait(3);
        EXPECT_EQ(message(), chinese("BankResultUnknown"));
        // The figures are then asked of the server itself.
        session().m_dwCurrentIP = session().m_dwServerIP[1];
        pressOk();
        ASSERT_TRUE(waitFor(MakeString(account().insure), 2));
    }

    ScriptedPeer relay{"127.0.0.2", server.hallPort()};
};

TEST_F(CutLine, ADepositAWithdrawalAndATransferEachMoveTheCoinsOnce) {
    logOnAsVisitor();
    press("login/bt_BankN.png");
    ASSERT_TRUE(waitFor("Button_13", 2));
    typeAt({370, 281}, "500");
    pressAndCut("Button_13", SUB_HALL_INSURE_SAVE);
    EXPECT_EQ(account().insure, practice::kStartingInsure + 500);

    typeAt({370, 281}, "30");
    pressAndCut("Button_13_0", SUB_HALL_INSURE_TAKE);
    EXPECT_EQ(account().insure, practice::kStartingInsure + 470);

    press("res/Bank/hall/bt_Tab1N.png");
    typeAt({320, 199}, "老船长");
    typeAt({560, 199}, "7");
    press("Button_send");
    pressAndCut("common/bt_DlgOkN.png", SUB_HALL_INSURE_TRANSFER);
    EXPECT_EQ(account().insure, practice::kStartingInsure + 463);
    EXPECT_EQ(account().score, practice::kStartingScore - 470);
}

} // namespace
