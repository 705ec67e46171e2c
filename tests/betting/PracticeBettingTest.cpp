#include "Core/Helpers.h"
#include "protocol/Common.h"
#include "support/PracticePlayer.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr const char* kPause = "res/Bank/m_picStateOxBattleFree.png";
constexpr const char* kBetting = "res/Bank/m_picStateOxBattleJetton.png";

class PracticeBetting : public TestWithParam<std::uint16_t> {
protected:
    PracticeBetting() {
        player.logOnAsVisitor();
        player.enterRoom();
    }

    /// Looks only twice a second, since a look at a full table is dear.
    void await(std::string_view what) {
        for (int look = 0; look < 300 && !player.sees(what); ++look)
            player.wait(0.5);
        ASSERT_TRUE(player.sees(what)) << what;
    }
    void shot(std::string_view moment) { player.snapshot(fmt::format("practice{}-{}", GetParam(), moment)); }
    void bet(int chip, std::initializer_list<int> areas) {
        player.press(fmt::format("res/Bank/Betting/bt_Chip{}N.png", chip));
        for (const int area : areas)
            player.press(fmt::format("Panel_Jetton{}", area + 1));
    }
    /// The coins that the client works out from the result are those that the server books.
    void expectResultBooked() {
        await("Panel_End");
        const std::string shown = player.find("Text_MeScore")->text;
        shot("result");
        await(kPause);
        EXPECT_EQ(shown, MakeString(player.account().score));
    }
    void useBank(std::string_view button, std::string_view amount) {
        player.typeAt({280, 209}, amount);
        player.press(button);
        EXPECT_EQ(player.message(), " 操作成功 ");
        player.pressOk();
    }

    PracticePlayer player{GetParam()};
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, PracticeBetting, Values(KIND_OXBATTLE, KIND_TWOCARD, KIND_REDNINE100));

TEST_P(PracticeBetting, APlayerBetsUsesTheBankGrabsTheSeatAndHoldsIt) {
    player.press("Button_2");
    useBank("Button_Save", "5000");
    useBank("Button_Get", "2000");
    shot("bank");
    EXPECT_EQ(player.account().insure, practice::kStartingInsure + 3000);
    player.press("Button_14");

    await(kBetting);
    bet(4, {1, 4, 4});
    bet(1, {1, 2});
    player.press("Button_UpBank");
    player.press("Button_up");
    player.press("Button_Qiang");
    player.pressOk();
    shot("queue");
    player.press("Button_hide");
    player.wait(10);
    shot("betting");
    EXPECT_EQ(player.find("Text_MeScore")->text, "769,5000");
    await("Image_StartCard");
    shot("cut");
    player.wait(9);
    shot("dealing");
    expectResultBooked();

    EXPECT_TRUE(player.sees("Image_MeBank"));
    shot("banker");
    const std::int64_t before = player.account().score;
    expectResultBooked();
    EXPECT_NE(player.account().score, before);
    player.press("Button_DownBank");
    EXPECT_TRUE(player.sees("Image_ChangeBank"));

    player.press("Button_Return");
    EXPECT_TRUE(player.sees("room/bg_Room.png"));
}

TEST_P(PracticeBetting, PanelsOpenAndCloseAndABetOutlastsTheBackground) {
    const char* panels[][3] = {{"Button_3", "【上庄】", "Button_7"},
                               {"res/Bank/Betting/bt_PlayersN.png", "Panel_PlayerList", "Button_hide"},
                               {"Button_ShowRecord", "res/Bank/m_picNoMeWin.png", "Button_hide"},
                               {"Head_Bank", " 局数: 0 ", "Head_Bank"},
                               {"Button_4", "Slider_1", "Button_Close"}};
    int count = 0;
    for (const auto& [opener, content, closer] : panels) {
        player.press(opener);
        EXPECT_TRUE(player.sees(content)) << opener;
        shot(fmt::format("panel{}", ++count));
        player.press(closer);
        EXPECT_FALSE(player.sees(content)) << opener;
    }

    await(kBetting);
    bet(2, {1});
    player.driver().background();
    player.wait(2);
    player.driver().foreground();
    player.wait(1);
    EXPECT_TRUE(player.sees("1.0000"));
    EXPECT_EQ(player.find("Text_MeScore")->text, "999,0000");

    // Standing up does not save the bet: the round is played out.
    player.press("Button_Return");
    player.pressOk();
    EXPECT_NE(player.account().score, practice::kStartingScore);
}
