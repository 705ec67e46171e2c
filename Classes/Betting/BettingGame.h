// A betting table that speaks one game's records. It reads those whose form differs between the games and hands
// their content to the table.
#pragma once

#include "Betting/BettingTable.h"

// Decodes the records that the Records argument names and passes their content on in the forms
// that BettingTable shares between games. onGameMessage() picks out the messages whose layout
// varies and leaves the others to the base class, while the scene readers turn a stored round into
// a SceneState, bets and a Result. Fields are found by name, so a new game's records must use the
// same member names. A payload that does not decode is dropped and leaves the table as it was.
template <class Records>
class BettingGame : public BettingTable {
protected:
    using BettingTable::BettingTable;

private:
    void onGameMessage(std::uint16_t sub, wire::Payload payload) override {
        switch (sub) {
        case NsBetting::SUB_S_GAME_FREE:
            return readGameFree(payload);
        case NsBetting::SUB_S_GAME_END:
            if (const auto end = payload.exact<typename Records::GameEnd>())
                OnSubGameEnd(resultOf(*end), end->cbCutCard, end->wBankerTime, end->cbTimeLeave);
            return;
        case NsBetting::SUB_S_APPLY_BANKER:
            if (const auto application = payload.exact<typename Records::ApplyBanker>())
                queue().OnSubUserApplyBanker(application->wApplyUser);
            return;
        case NsBetting::SUB_S_SEND_RECORD:
            return OnSubGameRecord(payload);
        default:
            return BettingTable::onGameMessage(sub, payload);
        }
    }

    void readGameFree(wire::Payload payload) {
        const auto pause = payload.exact<typename Records::GameFree>();
        if (!pause)
            return;
        // Settled at compile time: a record without wBankerTime passes nullopt, and
        // OnSubGameFree() then keeps the count it has.
        if constexpr (requires { pause->wBankerTime; })
            OnSubGameFree(pause->cbTimeLeave, pause->wBankerTime.get());
        else
            OnSubGameFree(pause->cbTimeLeave, std::nullopt);
    }

    void OnSubGameRecord(wire::Payload payload) {
        const auto records = payload.list<typename Records::GameRecord>();
        if (!records)
            return;
        for (const auto& record : *records) {
            // Entry 0 of bWin is hand 1, and any value but 0 is a win: {1, 0, 1} sets bits 0 and
            // 2. HandSet has four bits, so bWin must not be longer than that.
            betting::HandSet winners;
            for (std::size_t hand = 0; hand < record.bWin.size(); ++hand)
                winners[hand] = record.bWin[hand] != 0;
            trend().addHistory(winners);
        }
    }

    void readFreeScene(wire::Payload payload) override {
        if (const auto scene = payload.exact<typename Records::StatusFree>())
            restoreFree(stateOf(*scene));
    }

    // Serves the betting and the end alike. The cards and results are always passed along, but
    // restorePlay() uses them only when the record's own status is the end.
    void readPlayScene(wire::Payload payload) override {
        if (const auto scene = payload.exact<typename Records::StatusPlay>())
            restorePlay(stateOf(*scene), {scene->cbGameStatus, scene->lAllJettonScore, scene->lUserJettonScore},
                        resultOf(*scene));
    }

    static SceneState stateOf(const auto& scene) {
        return {.seconds = scene.cbTimeLeave,
                .capital = scene.lUserMaxScore,
                .limit = scene.lLimitScore,
                .banker = scene.wBankerUser,
                .bankerTime = scene.wBankerTime,
                .bankerScore = scene.lBankerScore,
                .bankerWinScore = scene.lBankerWinScore};
    }

    // Takes both the end message and the play scene, so those two records must share these three
    // names.
    static Result resultOf(const auto& record) {
        return {record.cbTableCardArray, record.lMeCurGameScore, record.lBankerCurGameScore};
    }
};
