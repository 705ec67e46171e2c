#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Table/TableFrame.h"
#include "engine/Director.h"
#include "protocol/Common.h"
#include "support/ScriptedTable.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

using namespace testing;

namespace {

using Texts = std::vector<std::string>;

constexpr unsigned kMe = 2, kBanker = 7, kOther = 9, kNobody = 0xFFFF;
constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();

// One game's measures on the wire, and a round of it in which the first two hands beat the banker.
struct Game {
    const char* name;
    std::uint16_t kind;
    std::size_t areas, freeSize, applySize, freeSceneSize, playSceneSize, endSize, cutCardAt, bankerResultAt;
    std::vector<std::uint8_t> cards;
    const char* typePrefix;
    Texts types;
    double showSeconds;
    std::vector<int> winningAreas, losingAreas;

    friend std::ostream& operator<<(std::ostream& out, const Game& game) { return out << game.name; }
};

// clang-format off
const Game kOx = {"OxBattle", KIND_OXBATTLE, 4, 1, 2, 86, 224, 72, 27, 28,
                  {0x09, 0x08, 0x07, 0x06, 0x05,  0x42, 0x0D, 0x0C, 0x03, 0x04,  0x1A, 0x1B, 0x1C, 0x14, 0x15,
                   0x01, 0x11, 0x2D, 0x02, 0x13,  0x3D, 0x21, 0x22, 0x23, 0x25},
                  "pic_OxPromt_", {"5", "10", "9", "0", "1"}, 15, {1, 2}, {3, 4}};
const Game kTiles = {"TwoCard", KIND_TWOCARD, 6, 7, 202, 78, 231, 57, 10, 13,
                     {0x0A, 0x06,  0x0C, 0x2C,  0x1A, 0x16,  0x04, 0x07},
                     "m_picTwoCardType", {"1_6", "2_18", "1_6", "1_1"}, 10.7, {1, 2, 4}, {}};
const Game kRedNine = {"RedNine", KIND_REDNINE100, 6, 7, 202, 78, 231, 55, 10, 11,
                       {0x14, 0x35,  0x09, 0x19,  0x02, 0x18,  0x03, 0x17},
                       "RedNine100CardType_", {"9", "20", "10", "0"}, 10.7, {1, 2, 4}, {}};
// clang-format on

class Bettor : public ScriptedTable {
public:
    explicit Bettor(const Game& played) : ScriptedTable(played.kind), m_game(played) {
        seat({{.chair = kMe, .status = 5}, {1, kBanker, 5, 9'000'000, "老王"}, {2, kOther, 5, 777, "阿花", 2}});
        sendScene(0, freeScene());
        wait();
    }

    RawRecord freeScene() const {
        RawRecord scene(m_game.freeSceneSize);
        return scene.u8(0, 8).u16(9, kBanker).u16(11, 3).i64(13, -500).i64(21, 9'000'000).i64(38, 900'000'000);
    }
    RawRecord playScene(unsigned status, std::int64_t onArea1, std::int64_t mine) const {
        const std::size_t bets = 8 * (m_game.areas + 1), hands = 2 * bets + 24, banker = hands + m_game.cards.size();
        RawRecord scene(m_game.playSceneSize);
        scene.i64(8, onArea1).i64(bets + 8, mine).i64(2 * bets, kScore).i64(2 * bets + 16, 900'000'000);
        scene.raw(hands, m_game.cards).u16(banker, kBanker).u16(banker + 2, 4).i64(banker + 12, 800'000'000);
        return scene.i64(banker + 21, -7000).i64(banker + 29, 2000).u8(banker + 53, 12).u8(banker + 54, status);
    }
    void startBetting(std::int64_t capital = kScore, unsigned banker = kBanker, unsigned seconds = 10) {
        sendGame(100, RawRecord(24).u16(0, banker).i64(2, 900'000'000).i64(10, capital).u8(18, seconds));
        wait();
    }
    void echo(unsigned chair, unsigned area, std::int64_t amount) {
        sendGame(101, RawRecord(13).u16(0, chair).u8(2, area).i64(3, amount));
    }
    void sendApplyList(const std::vector<unsigned>& queue, unsigned grabber) {
        RawRecord list(206);
        for (std::size_t place = 0; place < 100; ++place)
            list.u16(2 * place, place < queue.size() ? queue[place] : kNobody);
        sendGame(113, list.u16(200, grabber));
    }
    void endRound(const std::vector<std::uint8_t>& cards, std::int64_t mine) {
        const std::size_t at = m_game.bankerResultAt;
        RawRecord end(m_game.endSize);
        end.u8(0, 20).raw(1, cards).u8(m_game.cutCardAt, 0x23).i64(at, 50'000).u16(at + 16, 4).i64(at + 20, mine);
        sendGame(102, end);
    }

    std::string text(std::string_view name) const { return find(name).value_or(ShownNode{.text = "unseen"}).text; }
    Texts totals(std::string_view name) const {
        Texts texts;
        for (const ShownNode& node : findAll(name))
            if (!node.text.empty())
                texts.push_back(node.text);
        return texts;
    }
    Texts types() const {
        Texts names = picturesLike(m_game.typePrefix);
        for (std::string& name : names)
            name.erase(0, std::strlen(m_game.typePrefix));
        return names;
    }
    /// The last line of the banker's details, which the press on the banker's head opens and the next one closes.
    std::string bankersRecord() {
        press("Head_Bank");
        std::string record = text("Text_4");
        press("Head_Bank");
        return record;
    }
    static std::string chipButton(int chip) { return fmt::format("res/Bank/Betting/bt_Chip{}N.png", chip); }
    std::vector<int> offeredChips() const {
        std::vector<int> chips;
        for (const int chip : {0, 1, 2, 4, 6, 7})
            if (find(chipButton(chip)).value().enabled)
                chips.push_back(chip);
        return chips;
    }
    std::vector<int> areasWith(std::string_view mark) const {
        std::vector<int> areas;
        for (const ShownNode& node : findAll(mark))
            for (int area = 1; area <= static_cast<int>(m_game.areas); ++area)
                if (find(fmt::format("Panel_Jetton{}", area + 1))->box.contains(node.box.centre()))
                    areas.push_back(area);
        return areas;
    }
    /// The names and scores drawn on the open player list.
    Texts listed() {
        const std::vector<ShownNode> nodes = driver().nodes();
        const auto panel = std::ranges::find(nodes, "Panel_PlayerList", &ShownNode::name);
        Texts texts;
        for (auto node = panel; node != nodes.end(); ++node)
            if (node->kind == "label" && panel->box.contains(node->box.centre()))
                texts.push_back(node->text);
        return texts;
    }
    void shot(std::string_view moment) { snapshot(fmt::format("{}-{}", m_game.name, moment)); }

private:
    const Game& m_game;
};

class EachBettingTable : public TestWithParam<Game> {
protected:
    const Game& game = GetParam();
    Bettor player{GetParam()};
};

/// For stories that need a table of their own for each case.
class EachBettingKind : public TestWithParam<Game> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Games, EachBettingTable, Values(kOx, kTiles, kRedNine), PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Games, EachBettingKind, Values(kOx, kTiles, kRedNine), PrintToStringParamName());

TEST_P(EachBettingTable, PlaysARoundFromTheBetToTheMarks) {
    EXPECT_EQ(player.game.take(1, 2).value().at<std::uint16_t>(0), game.kind);
    EXPECT_EQ(player.text("Text_BankName"), "老王");
    EXPECT_EQ(player.text("Text_BankScore"), "900,0000");
    EXPECT_EQ(player.text("Text_BankTime"), "3");
    EXPECT_EQ(player.text("AtlasLabel_1"), "8");
    EXPECT_THAT(player.offeredChips(), IsEmpty());

    player.startBetting();
    player.press("Panel_Jetton3");
    EXPECT_FALSE(player.takeGame(1));
    player.press(Bettor::chipButton(2));
    player.press("Panel_Jetton3");
    EXPECT_EQ(player.takeGame(1), RawRecord().u8(0, 2).i64(1, 10'000));
    player.takeSounds();
    player.echo(kMe, 2, 10'000);
    player.echo(kOther, 2, 50'000);
    player.echo(kOther, 2, 200);
    player.echo(kOther, static_cast<unsigned>(game.areas) + 1, 100);
    EXPECT_THAT(player.picturesLike("JETTOM"), ElementsAre("JETTOM_VIEW_2", "JETTOM_VIEW_3"));
    EXPECT_THAT(player.totals("Text_TotalGold"), ElementsAre("6.0000"));
    EXPECT_THAT(player.totals("Text_MeGold"), ElementsAre("1.0000"));
    EXPECT_EQ(player.text("Text_MeScore"), "122,4567");
    EXPECT_THAT(player.takeSounds(), ElementsAre("sound/game/ADD_SCORE.wav"));
    player.wait(12);
    EXPECT_THAT(player.takeSounds(), AllOf(SizeIs(6), Each("sound/game/TIME_WARN.mp3")));

    player.endRound(game.cards, -12'345);
    EXPECT_THAT(player.picturesLike("pic_OxBattleCard"), ElementsAre("pic_OxBattleCard35"));
    player.wait(1.95); // the cut 3 gives hand 2 the first card, which lies face down in a hand of two
    const auto first = player.find(game.areas == 4 ? "Image_1" : "Image_Card1").value();
    EXPECT_THAT(player.picturesLike("pic_OxBattleCard"),
                ElementsAre(game.areas == 4 ? "pic_OxBattleCard26" : "pic_OxBattleCard0"));
    EXPECT_NEAR(first.box.centre().x, player.find(game.areas == 4 ? "Panel_Jetton3" : "Panel_Jetton5")->box.centre().x,
                50);
    player.wait(game.showSeconds - 2.4);
    EXPECT_EQ(player.types(), Texts(game.types.begin() + 1, game.types.end()));
    EXPECT_FALSE(player.sees("Panel_End"));
    player.wait(0.8);
    EXPECT_EQ(player.types(), game.types);
    EXPECT_EQ(player.text("AtlasLabel_MeLose"), ".1/2345");
    EXPECT_EQ(player.text("AtlasLabel_BankWin"), ".5/0000");
    EXPECT_FALSE(player.sees("AtlasLabel_MeWin"));
    EXPECT_EQ(player.text("Text_MeScore"), "122,2222");
    EXPECT_EQ(player.text("Text_MeWinScore"), "-1,2345");
    EXPECT_EQ(player.text("Text_BankScore"), "9,0005,0000");
    EXPECT_EQ(player.areasWith("Image_BankLose"), game.winningAreas);
    EXPECT_EQ(player.areasWith("Image_BankWin"), game.losingAreas);
    EXPECT_THAT(player.takeSounds(), AllOf(SizeIs(game.cards.size() + 1), Contains("sound/game/GameLose.mp3")));
    player.press("Button_ShowRecord");
    EXPECT_THAT(player.findAll("res/Bank/m_picMeWin.png"), SizeIs(2));

    player.sendGame(99, RawRecord(game.freeSize).u8(0, 5));
    EXPECT_THAT(player.picturesLike("JETTOM"), IsEmpty());
    EXPECT_THAT(player.picturesLike("pic_OxBattleCard"), IsEmpty());
    EXPECT_THAT(player.log().assertions(), IsEmpty());
}

TEST_P(EachBettingTable, RestoresTheBettingAndTheEndScene) {
    player.sendScene(100, player.playScene(100, 12'345'678, 1100));
    player.wait();
    EXPECT_THAT(player.picturesLike("JETTOM"), SizeIs(2 + 2 + 3 + 4 + 5 + 6));
    EXPECT_THAT(player.totals("Text_TotalGold"), ElementsAre("1234.5600"));
    EXPECT_THAT(player.totals("Text_MeGold"), ElementsAre("1100"));
    EXPECT_EQ(player.text("Text_MeScore"), "123,3467");
    EXPECT_EQ(player.text("AtlasLabel_1"), "12");
    EXPECT_EQ(player.text("AtlasLabel1"), game.areas == 4 ? "unseen" : "7.8765.4400");
    EXPECT_THAT(player.offeredChips(), Not(IsEmpty()));
    EXPECT_THAT(player.types(), IsEmpty());

    player.sendScene(101, player.playScene(101, 1000, 1000));
    player.wait();
    EXPECT_EQ(player.types(), game.types);
    EXPECT_EQ(player.text("AtlasLabel_MeWin"), ".2000");
    EXPECT_EQ(player.text("AtlasLabel_BankLose"), ".7000");
    EXPECT_EQ(player.text("Text_MeScore"), "123,6567");
    EXPECT_EQ(player.text("Text_BankScore"), "8,0000,0000");
    EXPECT_TRUE(player.sees("res/Bank/m_picStateOxBattleEnd.png"));
    player.shot("restored");

    player.takeSounds();
    player.endRound(game.cards, 2000);
    player.wait(4);
    EXPECT_THAT(player.takeSounds(), IsEmpty()) << "a round that has been shown is not dealt again";
}

TEST_P(EachBettingTable, SurvivesAmountsSizesAndCardsThatCannotBe) {
    player.sendScene(100, player.playScene(100, kHuge, kHuge).i64(16, -5000));
    player.echo(kMe, 1, 5'000'000);
    EXPECT_THAT(player.picturesLike("JETTOM"), SizeIs(200));
    EXPECT_THAT(player.totals("Text_TotalGold"), ElementsAre("922.3372.0368.5477.5807"));
    player.startBetting(Bettor::kScore, kBanker, 200);
    EXPECT_EQ(player.text("AtlasLabel_1"), "0");

    player.log().clear();
    for (const std::uint16_t sub :
         std::initializer_list<std::uint16_t>{99, 100, 101, 102, 103, 104, 106, 107, 108, 113})
        player.sendGame(sub, RawRecord(5));
    player.endRound(std::vector<std::uint8_t>(game.cards.size(), 0xEE), 1);
    player.wait();
    EXPECT_THAT(player.log().assertions(), SizeIs(11));
    EXPECT_TRUE(player.sees("res/Bank/m_picStateOxBattleEnd.png"));
}

TEST_P(EachBettingTable, AnEndWithACardThatCannotBeClosesTheBetsAndShowsItsBack) {
    player.startBetting();
    EXPECT_THAT(player.offeredChips(), Not(IsEmpty()));
    std::vector<std::uint8_t> cards = game.cards;
    cards[2] = 0x4E;
    player.log().clear();
    player.endRound(cards, -12'345);
    EXPECT_THAT(player.offeredChips(), IsEmpty());
    EXPECT_TRUE(player.sees("res/Bank/m_picStateOxBattleEnd.png"));
    EXPECT_EQ(player.text("AtlasLabel_1"), "20");
    EXPECT_THAT(player.log().assertions(), SizeIs(1));

    ASSERT_TRUE(player.waitFor("Panel_End", game.showSeconds + 1));
    player.wait();
    EXPECT_EQ(player.text("AtlasLabel_MeLose"), ".1/2345");
    EXPECT_EQ(player.text("Text_MeWinScore"), "-1,2345");
    EXPECT_EQ(player.text("Text_BankScore"), "9,0005,0000");
    EXPECT_THAT(player.types(), SizeIs(game.types.size()));
    EXPECT_THAT(player.picturesLike("pic_OxBattleCard"),
                AllOf(SizeIs(cards.size()), Contains("pic_OxBattleCard0").Times(1)));
    player.shot("impossible-card");
}

TEST_P(EachBettingTable, ATripToTheBackgroundKeepsOnlyTheUsersOfTheNewLogOn) {
    player.driver().background();
    player.wait(1);
    player.driver().foreground();
    ASSERT_TRUE(player.waitUntil([&] { return player.game.connectionCount() == 2; }, 2));
    // The banker and the other player have gone meanwhile, and a newcomer sits in the banker's chair.
    player.seat({{.chair = kMe, .status = 5}, {30, kBanker, 5, 4'000'000, "新人"}});
    player.sendScene(0, player.freeScene());
    player.wait();
    EXPECT_EQ(player.text("Text_BankName"), "新人");
    player.press("res/Bank/Betting/bt_PlayersN.png");
    player.shot("players-after-background");
    EXPECT_THAT(player.listed(), UnorderedElementsAre("新人", "400,0000", "小明", "123,4567"));
}

TEST_P(EachBettingTable, QueuesGrabsAndTakesTheBank) {
    player.press("Button_UpBank");
    player.press("Button_up");
    EXPECT_EQ(player.takeGame(2), RawRecord());
    for (const unsigned chair : {kOther, 55u, kMe})
        player.sendGame(103, RawRecord(game.applySize).u16(0, chair));
    EXPECT_TRUE(player.sees("阿花"));
    EXPECT_FALSE(player.sees("Button_up"));
    player.sendGame(108, RawRecord(32).text(0, gbk("阿花")));
    EXPECT_FALSE(player.sees("阿花"));

    player.press("Button_Qiang");
    player.press("common/bt_DlgCancelN.png");
    EXPECT_FALSE(player.takeGame(6));
    player.press("Button_Qiang");
    player.pressOk();
    EXPECT_EQ(player.takeGame(6), RawRecord().u16(0, kMe));
    player.sendApplyList({kMe, kOther}, kMe);
    EXPECT_EQ(player.text("Text_MeScore"), "-76,5433");
    EXPECT_TRUE(player.sees("阿花"));

    player.sendGame(104, RawRecord(12).u16(0, kMe).i64(2, 42));
    EXPECT_FALSE(player.find("Button_Qiang").value().enabled);
    player.press("Button_down");
    EXPECT_EQ(player.takeGame(3), RawRecord());
    player.press("Button_hide");
    EXPECT_TRUE(player.sees("Image_MeBank"));
    EXPECT_EQ(player.text("Text_BankTime"), "0");
    player.startBetting(Bettor::kScore, kMe);
    EXPECT_FALSE(player.sees("Image_MeBank"));
    EXPECT_THAT(player.offeredChips(), IsEmpty());

    player.sendGame(104, RawRecord(12).u16(0, kNobody));
    player.press("Head_Bank");
    EXPECT_TRUE(player.sees("Image_NoBank"));
    EXPECT_EQ(player.text("Text_1"), " 庄家：无人坐庄 ");
}

TEST(BettingTable, TheChipBarOffersWhatThePlayerCanCover) {
    Bettor player(kOx);
    const std::pair<std::int64_t, std::vector<int>> tiers[] = {{99, {}},
                                                               {999, {0}},
                                                               {1000, {0, 1}},
                                                               {99'999, {0, 1, 2}},
                                                               {4'999'999, {0, 1, 2, 4, 6}},
                                                               {5'000'000, {0, 1, 2, 4, 6, 7}}};
    for (const auto& [offer, chips] : tiers) {
        player.startBetting(offer * 10);
        EXPECT_EQ(player.offeredChips(), chips) << offer;
    }
    player.press(Bettor::chipButton(7));
    player.startBetting(3'000'000);
    EXPECT_EQ(player.find("Image_10")->box.centre(), player.find(Bettor::chipButton(4))->box.centre());
    player.startBetting(3'000'000, kNobody);
    EXPECT_THAT(player.offeredChips(), IsEmpty());
}

TEST(BettingTable, ATwoCardTableWantsAPlayingUserAndMarksLossesOnlyWhenAllLose) {
    Bettor player(kRedNine);
    player.sendStatus(Bettor::kUserID, 2);
    player.startBetting();
    EXPECT_THAT(player.offeredChips(), IsEmpty());

    player.sendGame(112);
    EXPECT_EQ(player.text("AtlasLabel"), "3");
    player.shot("early");
    player.wait(3.1);
    EXPECT_FALSE(player.sees("Panel_TiqianKaipai"));

    player.endRound({0x0A, 0x1A, 1, 2, 3, 4, 5, 6}, 0);
    ASSERT_TRUE(player.waitFor("Panel_End"));
    EXPECT_THAT(player.areasWith("Image_BankWin"), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(player.text("AtlasLabel_MeWin"), ".0");
    player.startBetting();
    player.endRound({1, 2, 3, 4, 5, 6, 7, 8}, 0);
    ASSERT_TRUE(player.waitFor("Panel_End"));
    EXPECT_THAT(player.areasWith("Image_BankLose"), ElementsAre(1, 3, 5));
    EXPECT_FALSE(player.sees("Image_BankWin"));
}

TEST(BettingTable, ALongTrendListMakesOnlyTheRowsInView) {
    Bettor player(kOx);
    const int nodesBefore = player.driver().stats().nodes;
    player.sendGame(106, RawRecord(4 * 4000).raw(4 * 3999, {0, 9, 0, 0}));
    player.press("Button_ShowRecord");
    ASSERT_TRUE(player.waitFor("res/Bank/m_picNoMeWin.png", 2));
    const engine::Rect view = player.find("ScrollView_Record")->box;
    EXPECT_EQ(player.find("res/Bank/m_picNoMeWin.png")->box.centre(), (view.origin + engine::Vec2{85, 40}));
    EXPECT_LT(player.driver().stats().nodes - nodesBefore, 50);

    player.drag(view.centre() + engine::Vec2{0, 170}, view.centre() - engine::Vec2{0, 170});
    player.wait(2);
    EXPECT_FALSE(player.sees("res/Bank/m_picNoMeWin.png"));
    EXPECT_THAT(player.findAll("res/Bank/m_picNoMeLose.png"), SizeIs(AllOf(Ge(4 * 7), Le(4 * 9))));
}

TEST(BettingTable, ADealThatRunsIntoTheNextRoundIsBookedAndLeavesThatRoundAlone) {
    Bettor player(kRedNine);
    player.endRound(kRedNine.cards, 300);
    player.wait(2);
    player.sendGame(99, RawRecord(7));
    player.startBetting();
    player.wait(kRedNine.showSeconds);
    EXPECT_FALSE(player.sees("Panel_End"));
    EXPECT_FALSE(player.sees("Image_BankLose"));
    EXPECT_EQ(player.text("Text_BankScore"), "9,0000,0000");
    EXPECT_EQ(player.text("Text_MeWinScore"), "300");

    player.endRound(kRedNine.cards, 400);
    player.wait(1.6);
    EXPECT_THAT(player.types(), IsEmpty());
    ASSERT_TRUE(player.waitFor("Panel_End", 12));
    player.press("Button_ShowRecord");
    EXPECT_EQ(player.text("Text_MeWinScore"), "700");
    EXPECT_THAT(player.findAll("res/Bank/m_picMeWin.png"), SizeIs(2 * 2));
}

// The next round's first message may come at any moment of the last one's play.
TEST(BettingTable, ARoundThatIsCutShortGetsItsTrendRowAndItsWinnings) {
    struct Cut {
        double after;
        std::uint16_t sub;
        std::int64_t mine;
        const char* winnings;
    };
    const Cut cuts[] = {{1, 99, 100, "100"}, {10, 99, 200, "300"}, {12.5, 100, 400, "700"}};
    Bettor player(kOx);
    player.press("Button_ShowRecord");
    for (std::size_t round = 0; round < std::size(cuts); ++round) {
        const Cut& cut = cuts[round];
        player.endRound(kOx.cards, cut.mine);
        player.wait(cut.after);
        if (cut.sub == 100)
            player.startBetting();
        else
            player.sendGame(99, RawRecord(1).u8(0, 5));
        EXPECT_EQ(player.text("Text_MeWinScore"), cut.winnings) << cut.after;
        EXPECT_THAT(player.findAll("res/Bank/m_picMeWin.png"), SizeIs(2 * (round + 1))) << cut.after;
    }
    player.wait(kOx.showSeconds);
    EXPECT_FALSE(player.sees("Panel_End"));
    EXPECT_THAT(player.types(), IsEmpty());
    EXPECT_EQ(player.text("Text_MeWinScore"), "700");
    EXPECT_THAT(player.findAll("res/Bank/m_picMeWin.png"), SizeIs(2 * 3));
    player.shot("cut-short");
}

TEST(BettingTable, ARequestWithoutAConnectionLogsOnAgainAndTheHistoryIsNotDoubled) {
    Bettor player(kOx);
    player.sendGame(106, RawRecord(8));
    player.press("Button_UpBank");
    // Back from the background, the table has no connection until it has connected again.
    player.driver().background();
    player.wait(1);
    player.driver().foreground();
    player.press("Button_up");
    EXPECT_TRUE(player.sees("loading/bg_Connect.png"));
    ASSERT_TRUE(player.waitUntil([&] { return player.game.connectionCount() == 2; }));
    player.seat({{.chair = kMe}});
    EXPECT_FALSE(player.takeGame(2)) << "the request is lost";

    player.sendGame(106, RawRecord(8));
    player.sendGame(106, RawRecord(4));
    player.press("Button_ShowRecord");
    EXPECT_THAT(player.findAll("res/Bank/m_picNoMeLose.png"), SizeIs(3 * 4));
}

// Back from the background, the table logs on again, and a request made before that is done waits behind the
// overlay. Neither a server that never answers the new log-on nor one that refuses it keeps the player there.
TEST(BettingTable, ANewLogOnThatIsNotAnsweredOrIsRefusedEndsTheWaitWithAMessage) {
    const std::optional<std::string> refusals[] = {std::nullopt, "房间已满"};
    for (const auto& refusal : refusals) {
        Bettor player(kOx);
        player.press("Button_UpBank");
        player.game.received().clear();
        player.driver().background();
        player.wait(1);
        player.driver().foreground();
        player.press("Button_up");
        EXPECT_TRUE(player.sees("loading/bg_Connect.png"));
        ASSERT_TRUE(player.waitUntil([&] { return player.game.take(1, 2).has_value(); }, 2));
        if (refusal)
            player.send(3, 103, RawRecord(4).u32(0, 5).text(4, gbk(*refusal)));

        ASSERT_TRUE(player.waitUntil([&] { return player.message().has_value(); }, kHallReplySeconds));
        player.shot(refusal ? "refused-log-on" : "unanswered-log-on");
        EXPECT_EQ(player.message(), refusal.value_or(chinese("ReplyTimeout")));
        EXPECT_FALSE(player.sees("loading/bg_Connect.png"));
        player.wait();
        EXPECT_EQ(player.game.isConnected(), refusal.has_value()) << "a silent server is given up";
        player.pressOk();
        player.press("Button_Return");
        EXPECT_TRUE(player.isInRoomList());
    }
}

// Once the new log-on has been answered, nothing of its wait is left: another wait that shows the table's overlay, as
// the fishing lobby's ranking does, is not cut when the log-on's time would have run out.
TEST(BettingTable, ANewLogOnThatIsAnsweredOrRefusedLeavesNoTimeOutBehind) {
    const std::optional<std::string> refusals[] = {std::nullopt, "房间已满"};
    for (const auto& refusal : refusals) {
        Bettor player(kOx);
        player.press("Button_UpBank");
        player.driver().background();
        player.wait(1);
        player.driver().foreground();
        player.press("Button_up");
        ASSERT_TRUE(player.waitUntil([&] { return player.game.take(1, 2).has_value(); }, 2));
        if (refusal)
            player.send(3, 103, RawRecord(4).u32(0, 5).text(4, gbk(*refusal)));
        else
            player.send(1, 102);
        EXPECT_FALSE(player.sees("loading/bg_Connect.png"));

        auto& table = dynamic_cast<TableFrame&>(*engine::director().getRunningScene()->getChildren()[0].get());
        table.connectLayer()->setVisible(true);
        player.wait(kHallReplySeconds);
        EXPECT_TRUE(player.game.isConnected());
        EXPECT_EQ(player.message(), refusal);
        EXPECT_TRUE(player.sees("loading/bg_Connect.png")) << "it is the other wait's to take down";
    }
}

TEST(BettingTable, AFloodOfApplicationsKeepsAtMostAHundred) {
    Bettor player(kOx);
    player.press("Button_UpBank");
    const int nodesBefore = player.driver().stats().nodes;
    for (int count = 0; count < 130; ++count)
        player.game.send(200, 103, RawRecord(2).u16(0, kOther));
    player.wait();
    EXPECT_EQ(player.driver().stats().nodes - nodesBefore, 100 * 4);

    player.sendGame(103, RawRecord(2).u16(0, kMe));
    player.sendGame(108, RawRecord(32).text(0, gbk("阿花")));
    EXPECT_EQ(player.driver().stats().nodes, nodesBefore) << "the queue had no place left";
    EXPECT_TRUE(player.sees("Button_up"));
}

TEST(BettingTable, TheCoinBankSendsItsRequestsAndShowsTheReplies) {
    Bettor player(kTiles);
    const auto logonHash = player.game.take(1, 2).value().textAt(15, 33);
    player.startBetting();
    player.echo(kMe, 1, 1000);
    player.press("Button_2");
    EXPECT_EQ(player.game.take(5, 1), RawRecord(35).u8(0, 1));
    player.send(5, 100, RawRecord(32).i64(15, 123'456'789));
    player.send(5, 100, RawRecord(30).i64(15, 5));
    EXPECT_EQ(player.text("Text_BankHas"), "1,2345,6789");

    player.press("Button_Save");
    EXPECT_EQ(player.message(), " 请输入存款金币数 ");
    player.pressOk();
    player.press("Button_Select");
    player.press("Button_Save");
    EXPECT_EQ(player.game.take(5, 2), RawRecord().u8(0, 1).i64(1, 123'456'789));
    player.press("Button_Get");
    EXPECT_EQ(player.game.take(5, 3), RawRecord(43).u8(0, 1).i64(1, 123'456'789).text(9, logonHash).u8(42, 3));
    session().m_byLogonKind = LOGON_KIND_ACCOUNT;
    player.typeAt({520, 209}, "abc");
    player.press("Button_Get");
    EXPECT_EQ(player.game.take(5, 3).value().textAt(9, 33), "900150983CD24FB0D6963F7D28E17F72");

    player.send(5, 101, RawRecord(17).i64(1, 51'000).i64(9, 7));
    EXPECT_EQ(player.message(), " 操作成功 ");
    EXPECT_EQ(player.text("Text_MeScore"), "5,0000");
    EXPECT_EQ(player.text("Text_BankHas"), "7");
    player.send(5, 102, RawRecord(5).text(5, gbk("密码错误")));
    EXPECT_EQ(player.message(), "密码错误");
    player.pressOk();
    player.press("Button_Get");
    EXPECT_EQ(player.game.take(5, 3).value().textAt(9, 33), "D41D8CD98F00B204E9800998ECF8427E") << "the box is empty";

    const engine::Vec2 handle = player.find("Image_12")->box.centre();
    player.drag(handle, handle + engine::Vec2{30, 50});
    EXPECT_EQ(player.find("Image_12")->box.centre(), (handle + engine::Vec2{0, 50}));
}

TEST(BettingTable, LeavesAtOnceOnlyWhenNothingIsAtStake) {
    Bettor player(kOx);
    player.press("Button_Return");
    EXPECT_TRUE(player.isInRoomList());

    player.enterRoom();
    player.seat({{.chair = kMe}});
    player.sendGame(103, RawRecord(2).u16(0, kMe));
    player.press("Button_Return");
    player.pressOk();
    EXPECT_TRUE(player.game.take(3, 4));
    EXPECT_TRUE(player.isInRoomList());
}

TEST(BettingTable, ACloseMessageComesBackAfterTheRoundAndLeavesWithoutReconnecting) {
    Bettor player(kOx);
    player.sendSystemMessage(0x0203, "房间即将关闭");
    player.send(5, 101, RawRecord(17));
    player.sendGame(99, RawRecord(1));
    EXPECT_EQ(player.message(), "房间即将关闭");
    player.pressOk();
    player.wait(1);
    EXPECT_TRUE(player.isInRoomList());
    EXPECT_FALSE(player.game.isConnected());
    EXPECT_EQ(player.game.connectionCount(), 1);
}

TEST_P(EachBettingTable, ARoundThatIsCutShortStillPaysTheBanker) {
    player.startBetting();
    player.endRound(GetParam().cards, 100);
    player.wait(1);
    player.sendGame(99, RawRecord(GetParam().freeSize).u8(0, 5));
    EXPECT_EQ(player.text("Text_BankScore"), "9,0005,0000");
    player.wait(0.3);
    player.shot("banker-after-cut");
    // The next start's figure already holds that result.
    player.endRound(GetParam().cards, 100);
    player.wait(1);
    player.startBetting();
    EXPECT_EQ(player.text("Text_BankScore"), "9,0000,0000");
}

// The server sends the whole queue again whenever it changes, and each list names the player who grabbed the seat.
TEST_P(EachBettingTable, PaysForAGrabOnceWhateverListsFollowIt) {
    player.startBetting(4'500'000);
    struct List {
        std::vector<unsigned> queue;
        unsigned grabber;
        const char* coins;
    };
    const List lists[] = {{{kOther}, kNobody, "123,4567"},
                          {{kOther}, kMe, "-76,5433"},
                          {{kOther, kBanker}, kMe, "-76,5433"},
                          {{kBanker}, kOther, "-76,5433"},
                          {{kBanker}, kMe, "-276,5433"}};
    std::vector<std::vector<int>> offered;
    for (const auto& [queue, grabber, coins] : lists) {
        player.sendApplyList(queue, grabber);
        player.wait();
        EXPECT_EQ(player.text("Text_MeScore"), coins) << offered.size();
        offered.push_back(player.offeredChips());
    }
    EXPECT_THAT(offered[1], Not(IsEmpty()));
    EXPECT_EQ(offered[2], offered[1]) << "the bet allowance pays once";
    EXPECT_EQ(offered[3], offered[1]);
    EXPECT_NE(offered[4], offered[1]) << "a second grab pays again";
    player.shot("grabbed-twice");
}

// An end that comes with no round open, or a chip echoed when no bets are, is one that has been counted.
TEST_P(EachBettingKind, BooksEachEndAndEachChipOnce) {
    struct Figures {
        const char* winnings;
        const char* bankerScore;
        const char* bankersRecord;
        std::size_t rowsWithMyResult;
        const char* coins;
        Texts staked;
    };
    struct Case {
        const char* story;
        Figures shown;
        std::function<void(Bettor&, const Game&)> play;
    };
    // The free scene's banker has 900,0000 and a record of -500; the scenes of a round's 8,0000,0000 and none. The end
    // makes me lose 1,2345 and the banker win 5,0000.
    const Figures once = {"-1,2345", "9,0005,0000", " 成绩: 4,9500", 1, "122,2222", {}};
    const auto end = [](Bettor& table, const Game& game) { table.endRound(game.cards, -12'345); };
    const Case cases[] = {
        {"an end again while it is dealt", once,
         [&](Bettor& table, const Game& game) {
             table.startBetting();
             end(table, game);
             table.wait(0.5);
             end(table, game);
         }},
        {"an end again after the result", once,
         [&](Bettor& table, const Game& game) {
             table.startBetting();
             end(table, game);
             ASSERT_TRUE(table.waitFor("Panel_End", game.showSeconds + 1));
             end(table, game);
         }},
        {"an end twice after an early open", once,
         [&](Bettor& table, const Game& game) {
             table.startBetting();
             table.sendGame(112);
             end(table, game);
             end(table, game);
         }},
        {"a betting scene, then its end twice",
         {"-1,2345", "8,0005,0000", " 成绩: 5,0000", 1, "122,2222", {}},
         [&](Bettor& table, const Game& game) {
             table.sendScene(100, table.playScene(100, 0, 0));
             end(table, game);
             end(table, game);
         }},
        {"the end's scene, which shows the round booked, then an end",
         {"2000", "8,0000,0000", " 成绩: 0", 0, "123,6567", {}},
         [&](Bettor& table, const Game& game) {
             table.sendScene(101, table.playScene(101, 0, 0));
             end(table, game);
         }},
        {"my chip echoed again after the result",
         {"-1,2345", "9,0005,0000", " 成绩: 4,9500", 1, "122,2222", {"1.0000"}},
         [&](Bettor& table, const Game& game) {
             table.startBetting();
             table.echo(kMe, 1, 10'000);
             end(table, game);
             ASSERT_TRUE(table.waitFor("Panel_End", game.showSeconds + 1));
             table.echo(kMe, 1, 10'000);
             table.echo(kOther, 1, 10'000);
         }},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [story, shown, play] = cases[index];
        SCOPED_TRACE(story);
        Bettor table(GetParam());
        table.press("Button_ShowRecord");
        play(table, GetParam());
        ASSERT_TRUE(table.waitFor("Panel_End", GetParam().showSeconds + 1));
        table.wait();
        table.shot(fmt::format("counted-once-{}", index + 1));
        EXPECT_EQ(table.text("Text_MeWinScore"), shown.winnings);
        EXPECT_EQ(table.text("Text_BankScore"), shown.bankerScore);
        EXPECT_EQ(table.bankersRecord(), shown.bankersRecord);
        // Two hands of the round beat the banker.
        EXPECT_EQ(table.findAll("res/Bank/m_picMeWin.png").size(), 2 * shown.rowsWithMyResult);
        EXPECT_EQ(table.text("Text_MeScore"), shown.coins);
        EXPECT_EQ(table.totals("Text_TotalGold"), shown.staked);
    }
}
