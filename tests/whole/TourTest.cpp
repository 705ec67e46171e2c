// The whole client in one sitting. With HALL_SHOTS set, it leaves a picture of every screen.
#include "Classes/AppShell.h"
#include "Regular.h"
#include "protocol/Common.h"

#include <gtest/gtest.h>

using namespace testing;

namespace {

constexpr const char* kLobby = "login/bg_Lobby.png";
constexpr const char* kBack = "common/bt_BackN.png";
constexpr const char* kClosePage = "login/bt_BrowserCloseN.png";
/// Pages load on a thread of their own, while the game's clock races.
constexpr double kPageSeconds = 3600;
constexpr double kSeaFillsSeconds = 45;

/// One press and the screen that it leads to.
struct Step {
    const char* button;
    const char* leadsTo;
    const char* picture = nullptr;
};

class Tour : public Test, public Regular {
protected:
    // The landlord table has no lobby button, so its room list is asked for at launch.
    Tour() : Regular(KIND_LAND) {}

    void walk(std::initializer_list<Step> steps) {
        for (const Step& step : steps) {
            press(step.button);
            if (!waitFor(step.leadsTo, kPageSeconds))
                throw std::runtime_error(fmt::format("{} does not lead to {}", step.button, step.leadsTo));
            if (step.picture)
                snapshot(fmt::format("hall-{}", step.picture));
        }
    }

    /// Goes through one of the lobby's dialogs, which the back key then closes.
    void visit(std::initializer_list<Step> steps) {
        walk(steps);
        driver().back();
        EXPECT_FALSE(sees(std::data(steps)[steps.size() - 1].leadsTo));
    }

    void registerAndLogOn() {
        snapshot("hall-logon");
        walk({{"login/bt_LoginN.png", "login/m_ZHDL.png", "logon-account"},
              {"login/bt_RegisterN.png", "login/bg_Register.png"},
              {"login/bt_AgreementWebN.png", "游戏大厅服务协议", "agreement"},
              {kClosePage, "login/bg_Register.png"}});
        typeAt({448, 366}, "traveller");
        typeAt({448, 308}, "远方来客");
        typeAt({448, 251}, kPassword);
        snapshot("hall-register");
        walk({{"login/bt_RegOkN.png", "room/bt_RoomEnterN.png"}});
    }

    void visitLobbyDialogs() {
        visit({{"login/bt_HomeN.png", "欢迎来到游戏大厅", "home"}});
        visit({{"login/bt_HelpN.png", "room/bg_Notice.png", "notices"},
               {" 无限的精彩 >>", "room/bt_NextN.png", "notice"}});
        visit({{"login/bt_ServiceN.png", "room/bg_Service.png", "service"}});
        visit({{"login/bt_OptionN.png", "room/bg_Option.png", "options"}});
        visit({{"login/bt_WxBindN.png", "login/bg_WxBind.png", "wechat-bind"}});
        visit({{"login/bt_PayN.png", "room/bg_ReCharge.png", "shop"},
               {"room/pay/bt_ExchangeN.png", "room/bg_ChangeYB.png", "exchange"},
               {"room/bt_CancelChangeN.png", "room/bg_ReCharge.png"},
               {"room/pay/bt_CardPayN.png", "点卡充值", "card-pay"}});
        visit({{"room/bt_LoginChangeYZ.png", "usercenter/m_picUserInfoBack_1.png", "centre"},
               {"usercenter/bt_DetailInfoH.png", "usercenter/m_picUserInfoBack_2.png", "centre-details"},
               {"usercenter/bt_ChangePassWordH.png", "usercenter/m_picUserInfoBack_3.png", "centre-password"}});
    }

    void visitBank() {
        walk({{"login/bt_BankN.png", "room/bg_BankPass.png", "bank-password"}});
        typeAt({400, 280}, kPassword);
        walk({{"common/bt_DlgOkN.png", "Button_13", "bank"},
              {"res/Bank/hall/bt_Tab1N.png", "Button_send", "bank-transfer"},
              {"res/Bank/hall/bt_Tab2N.png", "Button_9", "bank-records"},
              {"res/Bank/hall/bt_Tab4N.png", "Button_23", "bank-change-password"},
              {"ButtonCancel", kLobby}});
    }

    void visitMatch() {
        walk({{"login/bt_QiskN.png", "room/bg_Room.png", "rooms"},
              {"room/bt_MatchRuleN.png", "捕鱼比赛规则", "match-rules"},
              {kClosePage, "room/bg_Room.png"},
              {"room/bt_RoomMatchN.png", "room/bg_MatchResult.png", "match-ranking"},
              {kBack, "room/bg_Room.png"}});
        enterRoom(1);
        ASSERT_TRUE(waitFor("Button_Baoming", 2));
        snapshot("hall-match-lobby");
        driver().back();
        wait();
        walk({{kBack, kLobby}});
    }

    /// The lobby keeps the page that it last showed, so the button may lie on either side of the one in view.
    void openRoomList(const TableManners& table) {
        const engine::Rect pages = lobbyPages();
        const float button = find(table.lobbyButton).value().box.centre().x;
        if (button > pages.right())
            turnLobbyPage(-1);
        else if (button < pages.origin.x)
            turnLobbyPage(1);
        walk({{table.lobbyButton, "room/bg_Room.png"}});
    }

    engine::Rect lobbyPages() {
        for (const ShownNode& node : driver().nodes())
            if (node.kind == "scroll")
                return node.box;
        throw std::runtime_error("the lobby shows no pages");
    }

    /// A swipe to the left, -1, shows the next page, and one to the right, 1, the one before.
    void turnLobbyPage(int direction) {
        const engine::Rect pages = lobbyPages();
        const float reach = pages.size.width / 2 * static_cast<float>(direction);
        const engine::Vec2 from = pages.centre() - engine::Vec2{reach / 2, 0};
        drag(from, from + engine::Vec2{reach, 0});
        wait(1);
        snapshot(direction < 0 ? "hall-lobby-page-2" : "hall-lobby-page-1");
    }

    /// From the room list to the lobby, by way of a round.
    void play(const TableManners& table) {
        enterRoom();
        double played = 0;
        std::size_t mostShown = 0;
        const auto photographWhenFullest = [&] {
            played += kGlanceSeconds;
            const std::size_t shown = driver().nodes().size();
            if (shown > mostShown && (!table.pose || sees(table.pose))) {
                mostShown = shown;
                snapshot(fmt::format("table-{}", table.name));
            }
        };
        do
            ASSERT_TRUE(playRound(table, photographWhenFullest)) << table.name;
        while (!table.roundOver && played < kSeaFillsSeconds);
        getUp(table);
        walk({{kBack, kLobby}});
    }

    static constexpr const char* kPassword = "far and wide";
};

// The fixture sees to it that no resource was missing, nothing was asserted, and the server found no fault.
TEST_F(Tour, LeadsThroughEveryHallScreenAndARoundAtEachTable) {
    registerAndLogOn();
    play(allTables().front());
    snapshot("hall-lobby");
    visitLobbyDialogs();
    visitBank();
    visitMatch();
    for (const TableManners& table : allTables().subspan(1)) {
        openRoomList(table);
        play(table);
    }
    walk({{"login/bt_ExitRoomN.png", "room/bg_ExitDlg.png", "exit"}});
    press("room/bt_ExitN.png");
    EXPECT_TRUE(driver().hasEnded());
}

} // namespace
