/*
 * Translates the state of a betting table into the records of three games. The round itself, with
 * its bets, timers and banker, runs in `BettingTable`, which calls these overrides whenever
 * clients must hear of a change. One template serves all three games because their records share
 * field names; the functions at the end pair each record set with its rules and the length of its
 * end phase.
 */
#include "practice-server/games/BettingGames.h"

#include "OxBattle/OxBattleGameLogic.h"
#include "RedNine100/RedNine100GameLogic.h"
#include "TwoCard/TwoCardGameLogic.h"
#include "practice-server/games/BettingTable.h"
#include "protocol/OxBattle.h"
#include "protocol/TwoCard.h"

namespace practice {

using namespace NsBetting;

namespace {

// The client's presentation takes 15 and 10.7 seconds; the rest is for looking at the result.
constexpr double kOxEndSeconds = 20;
// 5.3 seconds more than the 10.7 of the presentation.
constexpr double kTwoCardEndSeconds = 16;

// Writes a betting table's state in one game's records.
template <class Records>
class BettingGame final : public BettingTable {
public:
    using BettingTable::BettingTable;

private:
    void sendFree() override {
        typename Records::GameFree pause{.cbTimeLeave = secondsLeft()};
        // Decided at compile time: not every game's record has this field, and where it is absent
        // the assignment is left out.
        if constexpr (requires { pause.wBankerTime; })
            pause.wBankerTime = banker().rounds;
        sendGame(SUB_S_GAME_FREE, pause);
    }

    void sendEnd() override {
        typename Records::GameEnd end{.cbTimeLeave = secondsLeft(), .cbCutCard = round().cutCard};
        end.wBankerTime = banker().rounds;
        fillResult(end);
        sendGame(SUB_S_GAME_END, end);
    }

    void sendApplication(Chair chair) override { sendGame(SUB_S_APPLY_BANKER, typename Records::ApplyBanker{chair}); }

    void sendState() override {
        // A pause has a smaller record of its own; betting and the end share the other one.
        if (status() == GAME_STATUS_FREE)
            return sendScene(status(), sceneOf<typename Records::StatusFree>());
        auto scene = sceneOf<typename Records::StatusPlay>();
        const betting::BetBook book = bookOf(playerChair());
        // The record's array sets the count, so it may be shorter than the book's but must not be
        // longer.
        std::copy_n(book.m_lAllJettonScore.begin(), scene.lAllJettonScore.size(), scene.lAllJettonScore.begin());
        std::copy_n(book.m_lUserJettonScore.begin(), scene.lUserJettonScore.size(), scene.lUserJettonScore.begin());
        scene.cbGameStatus = status();
        // Cards and results exist only once the round has been opened; during betting the record
        // goes out without them.
        if (status() == GS_GAME_END)
            fillResult(scene);
        sendScene(status(), scene);
    }

    template <class Scene>
    Scene sceneOf() const {
        Scene scene;
        scene.cbTimeLeave = secondsLeft();
        scene.lUserMaxScore = bookOf(playerChair()).m_lMeMaxScore;
        scene.lLimitScore = kLimit;
        scene.wBankerUser = banker().chair;
        scene.wBankerTime = banker().rounds;
        scene.lBankerWinScore = banker().winnings;
        // Results are booked only when the next pause begins, so during the end phase they are
        // added here. A banker with 5,000,000 who loses 200,000 is shown with 4,800,000. In the
        // other phases the result is still 0.
        scene.lBankerScore = coinsOf(banker().chair) + round().results[banker().chair];
        return scene;
    }

    void fillResult(auto& record) const {
        // Serves the end message and the scene alike, so a client that joins late sees the same
        // outcome. The record's array must hold every dealt card.
        std::ranges::copy(round().cards, record.cbTableCardArray.begin());
        record.lBankerCurGameScore = round().results[banker().chair];
        record.lMeCurGameScore = round().results[playerChair()];
    }
};

} // namespace

std::unique_ptr<Table> openOxBattleTable(const TableSetup& setup) {
    // The rules passed here must belong to the same game as the records, as nothing else ties them
    // together.
    return std::make_unique<BettingGame<NsOxBattle::Records>>(setup, COxBattleGameLogic::kRules, kOxEndSeconds);
}

std::unique_ptr<Table> openTwoCardTable(const TableSetup& setup) {
    return std::make_unique<BettingGame<NsTwoCard::Records>>(setup, CTwoCardGameLogic::kRules, kTwoCardEndSeconds);
}

std::unique_ptr<Table> openRedNineTable(const TableSetup& setup) {
    return std::make_unique<BettingGame<NsRedNine100::Records>>(setup, CRedNine100GameLogic::kRules,
                                                                kTwoCardEndSeconds);
}

} // namespace practice
