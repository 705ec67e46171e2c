// What both poker tables do with a message of a round that comes when no round is open.
#include "PokerScreen.h"
#include "protocol/Common.h"
#include "support/ScriptedTable.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

/// One poker game as its scripted server speaks it.
struct PokerGame {
    const char* name;
    std::uint16_t kind;
    /// The own user first.
    std::vector<ScriptedTable::User> users;
    unsigned other; ///< another player's chair
    RawRecord freeScene;
    RawRecord playingScene;
    /// The own sum of results after the first round, after the free scene, and after the round of the playing scene.
    Texts totals;
    RawRecord (*start)(unsigned first);
    RawRecord (*end)(std::int64_t ownResult);
    RawRecord (*stake)(unsigned chair, unsigned next, std::int64_t amount);
    RawRecord (*giveUp)(unsigned chair);
    const char* ownTotal;   ///< the label of the own sum of results
    const char* ownWin;     ///< the label of the own result in the seat
    const char* operations; ///< the panel of the player's moves
    Texts figureLabels;     ///< what tells the stakes, each the first of its name on the screen
    const char* chips;      ///< the prefix of the chips' pictures, if the game has any
    double readySeconds;
};

const PokerGame kGames[] = {
    {"Zajinhua",
     KIND_ZAJINHUA,
     {{.chair = 1, .status = 5},
      {.id = 900, .chair = 0, .status = 5},
      {.id = 902, .chair = 2, .status = 5},
      {.id = 903, .chair = 3, .status = 5}},
     0,
     RawRecord(77).i64(16, -70).i64(48, 910).raw(72, {5, 1, 8, 15, 4}),
     RawRecord(149).i64(8, 100).i64(16, 1).i64(72, 44).raw(104, {1, 1, 1, 1}).raw(144, {5, 1, 8, 15, 4}),
     {"15910", "910", "15044"},
     [](unsigned first) { return RawRecord(37).i64(8, 100).i64(16, 1).u8(32, 1).u16(33, 0).u16(35, first); },
     [](std::int64_t own) {
         RawRecord end(279);
         for (unsigned chair = 0; chair < 4; ++chair)
             end.i64(8 + 8 * chair, chair == 1 ? own : -own / 3).i64(116 + 8 * chair, -1);
         return end;
     },
     [](unsigned chair, unsigned next, std::int64_t amount) {
         return RawRecord(24).u16(0, next).u16(2, chair).i64(6, amount).i64(14, 2).u8(23, 1);
     },
     [](unsigned chair) { return chairRecord(chair); },
     "Text_total2",
     "TextEnd_Win",
     "Panel_ButtonControl",
     {"Text_Total", "Text_Me"},
     "m_Game6_Jetton_",
     8},
    {"Gangwu",
     KIND_GANGWU,
     {{.chair = 0, .status = 5}, {.id = 900, .chair = 1, .status = 5}},
     1,
     RawRecord(40).i64(0, 100),
     RawRecord(113).raw(4, {2, 2}).i64(16, 100).i64(24, 5000).i64(48, 100).i64(64, 100).i64(72, 5000),
     {"1,5000", "0", "1,5000"},
     [](unsigned first) {
         return RawRecord(93).u8(0, 0x01).u16(1, first).i64(5, 400).i64(21, 100).raw(29, {2, 0x12}).i64(31, 5000);
     },
     [](std::int64_t own) {
         return RawRecord(42).i64(8, own).i64(16, -own).raw(24, {0x01, 0x11});
     },
     [](unsigned chair, unsigned next, std::int64_t amount) {
         return RawRecord(55).u16(0, chair).u16(2, next).i64(4, amount).i64(12, amount);
     },
     [](unsigned chair) { return RawRecord(10).u16(0, chair); },
     "Text_Tatol1",
     "AtlasLabel_Win",
     "Panel_Jetton",
     {"AtlasLabel_1", "AtlasLabel_2", "AtlasLabel_3", "AtlasLabel_4", "AtlasLabel", "Text_4", "Image_Suoha"},
     "",
     30}};

void PrintTo(const PokerGame& game, std::ostream* out) {
    *out << game.name;
}

/// A player seated at a free table of one poker game.
struct SeatedPlayer : ScriptedTable {
    explicit SeatedPlayer(const PokerGame& played) : ScriptedTable(played.kind), rules(played) {
        seat(rules.users);
        sendScene(0, rules.freeScene);
    }

    unsigned ownChair() const { return rules.users.front().chair; }

    void startRound(unsigned first) {
        sendGame(100, rules.start(first));
        wait(1);
    }
    void endRound(std::int64_t ownResult) { sendGame(104, rules.end(ownResult)); }
    void stake(unsigned chair, unsigned next, std::int64_t amount) { sendGame(101, rules.stake(chair, next, amount)); }

    std::string ownTotal() {
        if (!sees(rules.ownTotal))
            press("Button_His");
        return textOf(*this, rules.ownTotal);
    }

    /// The stakes as the screen shows them.
    Texts figures() const {
        Texts shown;
        for (const std::string& label : rules.figureLabels) {
            const std::vector<ShownNode> nodes = findAll(label);
            shown.push_back(nodes.empty() ? "(not shown)" : nodes.front().text);
        }
        if (*rules.chips)
            shown.push_back(std::to_string(picturesLike(rules.chips).size()));
        return shown;
    }

    const PokerGame& rules;
};

struct BothPokerTables : TestWithParam<PokerGame>, SeatedPlayer {
    BothPokerTables() : SeatedPlayer(GetParam()) {}
};

TEST_P(BothPokerTables, BookEachRoundOnceAndNoRoundFromNothing) {
    startRound(rules.other);
    endRound(15000);
    endRound(15000);
    EXPECT_EQ(ownTotal(), rules.totals[0]) << "the end came twice";

    sendScene(0, rules.freeScene);
    endRound(15000);
    EXPECT_EQ(ownTotal(), rules.totals[1]) << "an end with no round begun";
    EXPECT_FALSE(sees(rules.ownWin));

    startRound(rules.other);
    sendScene(0, rules.freeScene);
    endRound(15000);
    EXPECT_EQ(ownTotal(), rules.totals[1]) << "the end of a round that a free scene has closed";
    EXPECT_FALSE(sees(rules.ownWin));

    sendScene(100, rules.playingScene);
    endRound(15000);
    EXPECT_EQ(ownTotal(), rules.totals[2]) << "the end of a round that the player came back into";
    EXPECT_TRUE(sees(rules.ownWin));
}

TEST_P(BothPokerTables, StakeNothingFromAChairThatGaveUpOrAfterTheEnd) {
    const unsigned own = ownChair();
    startRound(rules.other);
    sendGame(102, rules.giveUp(rules.other));
    Texts before = figures();
    stake(rules.other, own, 500);
    EXPECT_EQ(figures(), before);
    EXPECT_TRUE(sees(rules.operations)) << "the turn has passed all the same";

    endRound(100);
    wait(0.3);
    before = figures();
    stake(own, own, 500);
    EXPECT_EQ(figures(), before);
    EXPECT_FALSE(sees(rules.operations));
    snapshot(std::string(rules.name) + "-late-stake");
    wait(rules.readySeconds + 0.5);
    EXPECT_TRUE(isInRoomList()) << "the ready clock has run on";
}

INSTANTIATE_TEST_SUITE_P(Scripted, BothPokerTables, ValuesIn(kGames));

/// A message of a round, which counts only while a round is open. Each row is one that acted after the end.
struct RoundMessage {
    const char* name;
    const PokerGame& game;
    std::uint16_t sub;
    RawRecord record;
};

const PokerGame& kZajinhua = kGames[0];
const PokerGame& kGangwu = kGames[1];

// Three-card poker seats the player on chair 1 and stud on chair 0. Each round begins with the player's turn.
const RoundMessage kRoundMessages[] = {
    {"LookForMe", kZajinhua, 106, RawRecord(5).u16(0, 1).raw(2, {0x02, 0x31, 0x1D})},
    {"MyGiveUp", kZajinhua, 102, chairRecord(1)},
    {"MyChoiceToCompare", kZajinhua, 110, chairRecord(1)},
    {"CompareThatILost", kZajinhua, 105, RawRecord(8).u16(0, 2).u16(2, 1).u16(4, 0).u16(6, 1)},
    {"Open", kZajinhua, 108, chairRecord(0)},
    {"OpenDraw", kZajinhua, 109, RawRecord(8).u16(0, 0)},
    {"DealOnMyTurn", kGangwu, 103, RawRecord(18).i64(0, 5000).u16(8, 0).u16(10, 1).u8(12, 1).raw(13, {3, 0, 0x13, 0})},
    {"MyGiveUp", kGangwu, 102, RawRecord(10).u16(0, 0)},
};

void PrintTo(const RoundMessage& message, std::ostream* out) {
    *out << message.game.name << " " << message.name;
}

struct EachRoundMessage : TestWithParam<RoundMessage>, SeatedPlayer {
    /// Longer than the shows, and the clock of a choice to compare, that a message of a round starts.
    static constexpr double kLongestShow = 5;
    /// Until the end's chips and results have come to rest.
    static constexpr double kEndShow = 1.5;

    EachRoundMessage() : SeatedPlayer(GetParam().game) {}

    void sendMessage() { sendGame(GetParam().sub, GetParam().record); }

    /// Everything on the screen, with the clock's place but not its count, which moves by itself.
    Texts screenShown() {
        Texts shown;
        for (const ShownNode& node : driver().nodes()) {
            const bool isClockCount = node.picture == "poker/num_Clock.png";
            shown.push_back(fmt::format("{} {} '{}'{} at {:.0f},{:.0f}", node.name, node.picture,
                                        isClockCount ? "" : node.text, node.enabled ? "" : " disabled",
                                        node.box.centre().x, node.box.centre().y));
        }
        return shown;
    }

    /// What the screen shows now and did not show before, and what it no longer shows.
    Texts changesSince(Texts before) {
        Texts changes;
        for (std::string& node : screenShown())
            if (const auto kept = std::ranges::find(before, node); kept != before.end())
                before.erase(kept);
            else
                changes.push_back("+ " + node);
        for (const std::string& node : before)
            changes.push_back("- " + node);
        return changes;
    }

    Texts gameMessagesSent() {
        Texts sent;
        for (const ScriptedPeer::Message& message : game.received())
            if (message.main == 200)
                sent.push_back(fmt::format("200/{}", message.sub));
        return sent;
    }
};

TEST_P(EachRoundMessage, ChangesNothingAfterTheEnd) {
    startRound(ownChair());
    wait(0.5);
    endRound(100);
    wait(kEndShow);
    const Texts before = screenShown();
    game.received().clear();

    sendMessage();
    wait(kLongestShow);
    EXPECT_THAT(changesSince(before), IsEmpty());
    EXPECT_THAT(gameMessagesSent(), IsEmpty());
    snapshot(fmt::format("{}-late-{}", rules.name, GetParam().name));

    wait(rules.readySeconds - kEndShow - kLongestShow + 0.3);
    EXPECT_TRUE(isInRoomList()) << "the ready clock runs out as it would have";
    EXPECT_THAT(gameMessagesSent(), IsEmpty());
}

TEST_P(EachRoundMessage, ActsInARound) {
    startRound(ownChair());
    wait(0.5);
    const Texts before = screenShown();
    game.received().clear();

    sendMessage();
    wait(0.5);
    const Texts early = changesSince(before);
    wait(kLongestShow);
    EXPECT_FALSE(early.empty() && changesSince(before).empty() && gameMessagesSent().empty()) << "nothing came of it";
}

INSTANTIATE_TEST_SUITE_P(Scripted, EachRoundMessage, ValuesIn(kRoundMessages),
                         [](const TestParamInfo<RoundMessage>& row) {
                             return std::string(row.param.game.name) + row.param.name;
                         });

} // namespace
