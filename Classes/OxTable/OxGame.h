// Reads one ox game's records for the table that both games share. The records differ in size and order but use
// the same field names, and a field that a record lacks keeps its default.
#pragma once

#include "OxTable/OxTable.h"

// Translates wire records into the chair-indexed values that `OxTable` works with. `Records` names
// one game's record types; a scene or message code picks the type, and the payload is read as
// exactly that record or dropped. Scenes are gathered into one `Scene` for `restoreScene`, and
// round messages go to the `OnSub` handlers. Differences between the games are settled at compile
// time, by testing for fields and by overloads, so this class keeps no state of its own.
template <class Records>
class OxGame : public OxTable {
protected:
    using OxTable::OxTable;

private:
    void onEventSceneMessage(std::uint8_t status, wire::Payload payload) override {
        // A status without a case here is ignored, and the table is left as it is.
        switch (status) {
        case GAME_STATUS_FREE:
            return readScene<typename Records::CMD_S_StatusFree>(status, payload);
        case NsOxTable::GS_CALL_BANKER:
            return readScene<typename Records::CMD_S_StatusCall>(status, payload);
        case NsOxTable::GS_ADD_SCORE:
            return readScene<typename Records::CMD_S_StatusScore>(status, payload);
        case NsOxTable::GS_OPEN_CARD:
            return readScene<typename Records::CMD_S_StatusPlay>(status, payload);
        }
    }

    void onGameMessage(std::uint16_t sub, wire::Payload payload) override {
        // This filter comes before the payload is read and also covers the messages that are
        // passed on to `OxTable`.
        if (!countsNow(sub))
            return;
        switch (sub) {
        case NsOxTable::SUB_S_CALL_BANKER:
            base::log("Call Bank");
            if (const auto call = payload.exact<typename Records::CMD_S_CallBanker>())
                OnSubCallBanker(call->wCallBanker);
            return;
        case NsOxTable::SUB_S_GAME_START:
            if (const auto start = payload.exact<typename Records::CMD_S_GameStart>())
                OnSubGameStart(start->lTurnMaxScore, start->wBankerUser, byChair<std::uint8_t>(start->cbPlayStatus));
            return;
        case NsOxTable::SUB_S_SEND_CARD:
            if (const auto deal = payload.exact<typename Records::CMD_S_SendCard>())
                OnSubSendCard(ownCardsOf(deal->cbCardData));
            return;
        case NsOxTable::SUB_S_GAME_END:
            if (const auto end = payload.exact<typename Records::CMD_S_GameEnd>())
                OnSubGameEnd(roundEndOf(*end));
            return;
        default:
            return OxTable::onGameMessage(sub, payload);
        }
    }

    template <class T>
    static ByChair<T> byChair(const auto& field) {
        // Starts out zeroed, so chairs beyond the end of a shorter field read 0. The copy has no
        // bound of its own: the field must not have more entries than `ByChair`.
        ByChair<T> values{};
        std::ranges::copy(field, values.begin());
        return values;
    }

    template <class Record>
    void readScene(std::uint8_t status, wire::Payload payload) {
        const auto record = payload.exact<Record>();
        if (!record)
            return;
        Scene scene{status, record->times, byChair<std::int64_t>(record->lLastScore),
                    byChair<std::int64_t>(record->lTotalScore)};
        // The record's type depends on a template parameter, so a branch for an absent field is
        // not compiled at all.
        if constexpr (requires { record->cbPlayStatus; })
            scene.playStatus = byChair<std::uint8_t>(record->cbPlayStatus);
        if constexpr (requires { record->wCallBanker; })
            scene.callBanker = record->wCallBanker;
        // One field stands for its whole group: a record with `wBankerUser` must also have
        // `lTurnMaxScore` and `lTableScore`, or the build fails.
        if constexpr (requires { record->wBankerUser; }) {
            scene.banker = record->wBankerUser;
            scene.highestBet = record->lTurnMaxScore;
            scene.bets = byChair<std::int64_t>(record->lTableScore);
        }
        // In the same way, `cbHandCardData` requires `cbOpenOx`.
        if constexpr (requires { record->cbHandCardData; }) {
            scene.cards = byChair<Hand>(record->cbHandCardData);
            scene.opened = byChair<std::uint8_t>(record->cbOpenOx);
        }
        restoreScene(scene);
    }

    // One game deals each player only the own cards, the other everybody's.
    static std::optional<Hand> ownCardsOf(const Hand& own) { return own; }
    // Without a valid own chair there is nothing to index, and the result is empty.
    std::optional<Hand> ownCardsOf(const typename Records::Hands& all) const {
        return isChair(GetMeChairID()) ? std::optional(all[GetMeChairID()]) : std::nullopt;
    }

    static RoundEnd roundEndOf(const typename Records::CMD_S_GameEnd& record) {
        const auto score = byChair<std::int64_t>(record.lGameScore);
        // The game score also serves as the history score until a record with `lRecordScore`
        // replaces it below.
        RoundEnd end{score, score, byChair<Hand>(record.cbCardData)};
        if constexpr (requires { record.lRecordScore; }) {
            end.historyScore = byChair<std::int64_t>(record.lRecordScore);
            end.opened = byChair<std::uint8_t>(record.cbOpenOx);
        }
        return end;
    }
};
