#include "Core/GlobalUnit.h"
#include "Core/JavaBridge.h"
#include "Hall/Lobby.h"
#include "Hall/Shop/SignedOrders.h"
#include "Hall/SmallDialogs.h"
#include "base/Clock.h"
#include "engine/Audio.h"
#include "net/NetUtil.h"
#include "support/PracticePlayer.h"
#include "support/ScriptedHall.h"
#include "support/ScriptedWeb.h"

#include <gmock/gmock.h>

#include <future>

using namespace testing;
using NetUtil::md5;

namespace {

// The game's clock plays no part in a web request, so the bound is only there to end a test that has failed.
constexpr double kWebPatience = 3600;

bool isAwaitingWeb(const Player& player) {
    return player.sees("loading/bg_Connect.png");
}

void awaitWeb(Player& player) {
    player.waitUntil([&player] { return !isAwaitingWeb(player); }, kWebPatience);
}

void startExchange(Player& player, std::string_view ingots) {
    player.wait(1);
    player.press("room/pay/bt_ExchangeN.png");
    player.typeAt({455, 248}, ingots);
    player.snapshot("exchange");
    player.press("room/bt_ChangeYBN.png");
}

void exchange(Player& player, std::string_view ingots) {
    startExchange(player, ingots);
    awaitWeb(player);
}

struct Services : Test, PracticePlayer {
    Services() { logOnAsVisitor(); }

    void confirm(std::string_view text) {
        wait();
        EXPECT_EQ(message(), text);
        pressOk();
    }
};

TEST(Orders, AreSignedAndAnUnansweredExchangeIsTriedFiveTimes) {
    ScriptedHall player;
    player.start();
    player.logOn();
    const std::time_t now = base::clock::seconds();
    char time[15];
    std::strftime(time, sizeof time, "%Y%m%d%H%M%S", std::localtime(&now));
    srand48(now);
    const std::string digits = fmt::format("{:06}", lrand48()).substr(0, 6);
    const long page = lrand48(), last = lrand48();
    for (const auto& [method, prefix, path] :
         {std::tuple(PayMethod::Alipay, "ZFB", "App/pay/Alipay"), {PayMethod::WeChatPay, "WX", "app/pay/Wxpay"}}) {
        const std::string id = fmt::format("{}{}{}1", prefix, time, digits);
        EXPECT_EQ(
            paymentOrderUrl(method, 50),
            fmt::format("http://127.0.0.1:1/phone/{}Interface_{}.aspx?UID=7001&OrderID={}&Price=50&Sign={}&rand={}",
                        path, page, id, md5("7001_" + id + "_50_practice-order-salt"), last));
    }
    const std::string id = fmt::format("YB_{}_{}_1", time, digits), machine = player.machineId();
    EXPECT_EQ(exchangeOrderUrl(5),
              fmt::format("http://127.0.0.1:1/phone/app/pay/"
                          "appleConvertGoldIngot_{}.aspx?UID=7001&MachineID={}&Price=5&OrderID={}&Sign={}&rand={}",
                          page, machine, id, md5("7001_5_" + machine + "_" + id + "_practice-ingot-salt"), last));

    player.press("login/bt_PayN.png");
    exchange(player, "5");
    EXPECT_THAT(player.log().linesWith("HttpYB content:"), SizeIs(5));
    EXPECT_THAT(player.log().linesWith(machine), IsEmpty());
    Lobby::GetInstance()->updateRechargeDlg("0", "5", "A", "B");
    Lobby::GetInstance()->updateRechargeDlg("4", "5", "C", "D");
    EXPECT_TRUE(player.sees("A") && player.sees("B"));
    EXPECT_EQ(player.message(), std::nullopt);
    Lobby::GetInstance()->updateRechargeDlg("3", "5", "C", "D");
    EXPECT_EQ(player.message(), " 5元宝兑换失败！ 订单无效！ ");
}

TEST(Orders, OnlyAReplyOfFourFieldsCounts) {
    ScriptedWeb web;
    ScriptedHall player;
    player.start({{"WebHost", web.address()}});
    player.logOn();
    player.press("login/bt_PayN.png");
    EXPECT_EQ(web.awaitRequest(), "/phone/TaoBao.aspx");
    web.reply({"shop"});
    const auto answerNext = [&web](std::vector<std::string> pieces, int status = 200) {
        return std::async(std::launch::async, [&web, pieces, status] {
            web.awaitRequest();
            web.reply(pieces, status);
        });
    };
    const auto payments = [&](std::vector<std::string> pieces, int status = 200) {
        const auto answer = answerNext(std::move(pieces), status);
        player.press("room/pay/bt_Coin10N.png");
        awaitWeb(player);
        auto events = player.driver().takeEvents();
        std::erase_if(events, [](const DriverEvent& event) { return !event.what.ends_with("pay"); });
        return events;
    };
    EXPECT_THAT(payments({"a|b|c"}), IsEmpty());
    EXPECT_THAT(payments({"a|b|c|d|"}), IsEmpty());
    EXPECT_THAT(payments({}), IsEmpty());
    EXPECT_THAT(payments({"a|b|c|d"}, 500), IsEmpty());
    player.press("room/pay/bt_WxPayN.png");
    EXPECT_THAT(payments({"a|", "|c", "c|d"}), ElementsAre(DriverEvent{"Wxpay", {"a", "", "cc", "d"}}));

    const std::pair<std::string, std::string> replies[] = {
        {"1|5|A", " 兑换失败！ "},
        {"1|5|A|B|", " 兑换失败！ "},
        {"1|" + std::string(100'000, '5') + "|A|B", " " + std::string(256, '5') + "元宝兑换成功！ "}};
    for (const auto& [body, text] : replies) {
        player.log().clear();
        const auto answer = answerNext({body});
        exchange(player, "5");
        EXPECT_EQ(player.message(), text);
        EXPECT_THAT(player.log().linesWith("HttpYB content:"), SizeIs(1));
        player.pressOk();
    }
}

TEST(Orders, LeaveTheScreenAndTheHallRunningAndAreMadeOneAtATime) {
    ScriptedWeb web;
    ScriptedHall player;
    player.start({{"WebHost", web.address()}});
    player.logOn();
    player.press("login/bt_PayN.png");
    web.awaitRequest();
    web.reply({"shop"});
    const auto answersHeartBeat = [&player] {
        const RawRecord beat = RawRecord(4).u32(0, 0x5EA7);
        player.hall.send(0, 1, beat);
        return player.waitUntil([&] { return player.hall.take(0, 1) == beat; });
    };

    startExchange(player, "5");
    EXPECT_THAT(web.awaitRequest(), HasSubstr("appleConvertGoldIngot_"));
    EXPECT_TRUE(isAwaitingWeb(player));
    EXPECT_TRUE(answersHeartBeat());
    player.snapshot("exchange-waiting");
    player.press("room/pay/bt_Coin10N.png");
    web.reply({"1|5|A|B"});
    awaitWeb(player);
    EXPECT_EQ(player.message(), " 5元宝兑换成功！ ");
    player.pressOk();

    // Had a press under the overlay ordered anything, the server would see that first.
    player.press("room/pay/bt_Coin100N.png");
    EXPECT_THAT(web.awaitRequest(), HasSubstr("Price=100&"));
    EXPECT_TRUE(answersHeartBeat());
    player.press("room/pay/bt_Coin20N.png");
    web.reply({"a|b|c|d"});
    awaitWeb(player);
    EXPECT_THAT(player.driver().takeEvents(), Contains(DriverEvent{"Alipay", {"a", "b", "c", "d"}}));
    player.press("room/pay/bt_WxPayN.png");
    player.press("room/pay/bt_Coin50N.png");
    EXPECT_THAT(web.awaitRequest(), HasSubstr("Price=50&"));
    web.reply({});
    awaitWeb(player);
}

TEST_F(Services, TheShopOrdersAndExchanges) {
    press("login/bt_PayN.png");
    press("room/pay/bt_Coin20N.png");
    awaitWeb(*this);
    EXPECT_THAT(driver().takeEvents(), Contains(Field(&DriverEvent::what, "Alipay")));
    exchange(*this, "12");
    confirm(" 12元宝兑换成功！ ");
    EXPECT_TRUE(sees("剩余元宝：88"));
    snapshot("shop");
    exchange(*this, "89");
    confirm(" 89元宝兑换失败！ 剩余元宝不足，请先购买元宝！ ");
    exchange(*this, "4294967297000000");
    confirm(" 请填写兑换元宝数 ");
    press("room/pay/bt_ExchangeN.png");
    EXPECT_TRUE(sees("922,3372,0368,5477,5807"));
    press("room/bt_CancelChangeN.png");
    press("room/pay/bt_TaobaoN.png");
    EXPECT_TRUE(waitFor("网上商城", 3600));
    EXPECT_FALSE(sees("room/pay/bt_Coin20N.png"));
    snapshot("shop-page");
    press("room/pay/bt_CardPayN.png");
    EXPECT_TRUE(waitFor("点卡充值", 3600));
    snapshot("card-pay");
    driver().back();
    press("login/bt_HomeN.png");
    EXPECT_TRUE(waitFor("欢迎来到游戏大厅", 3600));
    snapshot("home");
    takeSounds();
    press("login/bt_BrowserCloseN.png");
    EXPECT_FALSE(sees("欢迎来到游戏大厅"));
    EXPECT_THAT(takeSounds(), ElementsAre("sound/game/Click.mp3"));
}

TEST_F(Services, TheActivityDialogHasNoButtonButIsReadyForOne) {
    EXPECT_FALSE(sees("login/bt_ActivityN.png"));
    ActivityLayer* dialog = nullptr;
    showDialog(dialog, Lobby::GetInstance(), 4);
    EXPECT_TRUE(sees("room/pic_Activity.png"));
    snapshot("activity");
    press("room/bt_DialogCloseN.png");
    EXPECT_FALSE(sees("room/pic_Activity.png"));
}

TEST_F(Services, NoticesTurnAndSlidersAndTheServiceNumberReachTheDevice) {
    press("login/bt_HelpN.png");
    snapshot("notices");
    const engine::Rect list = find("room/pic_Notice2.png")->box;
    const engine::Rect first = find(" 游戏平台每周四早上7:00到8:00维护公告 >>")->box;
    // The rows, 50 high, stand one below the other in the middle of the list; an entry stands 7 right of and 10
    // below the middle of its row.
    const engine::Vec2 topMiddle(list.centre().x, list.top());
    EXPECT_EQ(first.centre() - topMiddle, engine::Vec2(7, -25 - 10));
    press(" 无限的精彩 >>");
    press("room/bt_NextN.png");
    EXPECT_FALSE(find("room/bt_NextN.png")->enabled);
    press("common/bt_BackN.png");
    press(" 围捕美人鱼大奖赛 >>");
    press("room/bt_NextN.png");
    EXPECT_TRUE(sees("谨防假冒钓鱼网站"));
    snapshot("notice");
    driver().back();

    press("login/bt_OptionN.png");
    driver().tap({360, 257});
    driver().tap({500, 179});
    snapshot("options");
    EXPECT_THAT((std::array{engine::audio().getEffectsVolume(), engine::audio().getBackgroundMusicVolume(),
                            getScreenBrightness()}),
                Pointwise(FloatNear(0.01f), {0.25f, 0.25f, 0.75f}));
    driver().back();
    press("login/bt_ServiceN.png");
    snapshot("service");
    press("room/bt_ServiceCopyN.png");
    EXPECT_THAT(driver().takeEvents(), Contains(DriverEvent{"setClipboard", {"561038274"}}));
}

TEST_F(Services, APlayerBanksGivesAndChangesNameAndPasswords) {
    server.changeAccount(account().userID, [](auto& own) { own.bankPassword = md5("old"); });
    press("login/bt_BankN.png");
    ASSERT_TRUE(waitFor("Button_13", 2));
    for (const char* button : {"Button1", "Button_13"})
        press(button);
    confirm("存款成功。");
    snapshot("bank-cash");
    wait(2);
    typeAt({370, 281}, "300");
    press("Button_13_0");
    confirm("取款成功。");
    press("res/Bank/hall/bt_Tab1N.png");
    typeAt({320, 199}, "老船长");
    press("Button1");
    snapshot("bank-transfer");
    press("Button_send");
    confirm(" 您确定要给[老船长] ID:600001 赠送 1000000 游戏币? ");
    confirm(" 赠送成功 ");
    EXPECT_EQ(account().insure, practice::kStartingInsure - 300);
    wait(2);
    for (const char* button : {"res/Bank/hall/bt_Tab2N.png", "res/Bank/hall/bt_DaysN.png"})
        press(button);
    snapshot("bank-days");
    for (const char* button : {"Button_1", "Button_9"})
        press(button);
    EXPECT_TRUE(waitFor("老船长", 2));
    snapshot("bank-records");
    press("res/Bank/hall/bt_Tab4N.png");
    for (const auto& [y, text] : {std::pair(309, "old"), {247, "new"}, {184, "new"}})
        typeAt({400, y}, text);
    snapshot("bank-change");
    press("Button_23");
    confirm(" 修改成功 ");
    EXPECT_EQ(account().bankPassword, md5("new"));
    press("ButtonCancel");

    press("room/bt_LoginChangeYZ.png");
    typeAt({330, 230}, "新名字");
    typeAt({400, 151}, "这是一段很长很长的个性签名，一行写不下，所以要换到第二行");
    snapshot("centre-base");
    press("usercenter/m_BaseInfoOkbtnN.png");
    confirm("修改成功");
    EXPECT_TRUE(sees("新名字"));
    press("room/bt_LoginChangeYZ.png");
    press("usercenter/bt_DetailInfoH.png");
    snapshot("centre-details");
    press("usercenter/bt_ChangePassWordH.png");
    for (const auto& [y, text] : {std::pair(291, machineId()), {228, "second"}, {165, "second"}})
        typeAt({400, y}, text);
    snapshot("centre-password");
    press("usercenter/m_BaseInfoOkbtnN.png");
    confirm("修改成功");
    EXPECT_EQ(session().m_UserData.szPassword.view(), md5("second"));

    restart();
    press("login/bt_LoginN.png");
    auto entries = std::deque<std::string>{machineId(), "second"};
    for (const ShownNode& node : driver().nodes())
        if (node.kind == "edit") {
            typeAt(node.box.centre(), entries.at(0));
            entries.pop_front();
        }
    press("login/m_loginOK1.png");
    ASSERT_TRUE(waitFor("新名字", 2));
    press("login/bt_BankN.png");
    typeAt({400, 280}, "new");
    pressOk();
    EXPECT_TRUE(waitFor("Button_13", 2));
}

} // namespace
