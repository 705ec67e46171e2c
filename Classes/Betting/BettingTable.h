// The table at which many players bet on areas against one banker. The server drives the endless cycle of pause,
// betting and opening; this class follows it and tells the parts of the screen, which it owns. `BettingGame` adds the
// reading of one game's records.
#pragma once

#include "Betting/BankerBoard.h"
#include "Betting/BankerQueue.h"
#include "Betting/ChipAreas.h"
#include "Betting/ChipBar.h"
#include "Betting/CoinBank.h"
#include "Betting/Dealer.h"
#include "Betting/TrendList.h"
#include "protocol/Betting.h"

class BettingTable : public TableFrame {
protected:
    /// What both scenes hold.
    struct SceneState {
        std::uint8_t seconds;
        std::int64_t capital;
        std::int64_t limit;
        std::uint16_t banker;
        std::uint16_t bankerTime;
        std::int64_t bankerScore;
        std::int64_t bankerWinScore;
    };
    struct SceneBets {
        std::uint8_t status;
        std::span<const wire::I64> all;
        std::span<const wire::I64> mine;
    };
    struct Result {
        betting::Cards cards;
        std::int64_t mine;
        std::int64_t bankers;
    };

    explicit BettingTable(const BettingVariant& variant);

    /// The messages that have one form in all three games.
    void onGameMessage(std::uint16_t sub, wire::Payload payload) override;
    virtual void readFreeScene(wire::Payload payload) = 0;
    virtual void readPlayScene(wire::Payload payload) = 0;

    void OnSubGameFree(std::uint8_t seconds, std::optional<std::uint16_t> bankerTime);
    void OnSubGameEnd(const Result& result, betting::Card cutCard, std::uint16_t bankerTime, std::uint8_t seconds);
    void restoreFree(const SceneState& scene);
    void restorePlay(const SceneState& scene, const SceneBets& bets, const Result& result);

    BankerQueue& queue() { return m_queue; }
    TrendList& trend() { return m_trend; }

private:
    void onEventSceneMessage(std::uint8_t status, wire::Payload payload) override;
    void onOtherMessage(TCP_Command command, wire::Payload payload) override;
    void onLogonFinish() override;
    void onUserEnter(const tagUserInfo& user) override;
    void onCloseAfterRound(const std::string& text) override;
    void OnEventGameClockInfo(std::uint16_t chair, std::uint16_t clockId, std::uint32_t secondsLeft) override;

    void bindScreen();
    void onReturnButton();
    void SoundControl();
    void OnJettonDown(std::size_t area);
    void activeMission(TableMission mission);
    void doMission(TableMission mission);

    void OnSubGameStart(wire::Payload payload);
    void OnSubPlaceJetton(wire::Payload payload);
    void OnSubPlaceJettonFail(wire::Payload payload);
    void OnSubChangeBanker(wire::Payload payload);
    void OnAllUserApplyUserList(wire::Payload payload);
    void onOpenEarly();
    void onBankSuccess();

    void enterPhase(std::uint8_t status, std::uint32_t seconds);
    void restoreState(const SceneState& scene);
    void SetBankerInfo(std::uint16_t chair, std::int64_t score);
    void ShowEnd();
    void onHandsOpened();
    /// Adds the round's results to the winnings and to the banker's figures, and shows the banker's.
    void bookResult();
    void bookCutRound();
    betting::HandSet CalResult();
    void clearRound();
    void ClareScene();

    void update(float);
    void updateChipBar();
    std::int64_t GetUserMaxJetton() const;
    void showCoinsLessBets();
    void showCoinsWithResult();
    void logBankerTime(std::string_view moment) const;

    const BettingVariant& m_variant;
    BettingRound m_round;
    bool m_bEndShown = false;
    /// From the pause or the start of a round, or a scene of either, until the round's end.
    bool m_bRoundOpen = false;
    /// The server has said that it will close the table, in these words.
    bool m_bCloseAfterGame = false;
    std::string m_strCloseMessage;
    std::int64_t m_lastChipSound = 0;

    engine::Node* m_root;
    engine::Node* m_pAudioLayer;
    ChipAreas m_areas;
    ChipBar m_chipBar;
    Dealer m_dealer;
    TrendList m_trend;
    BankerBoard m_banker;
    BankerQueue m_queue;
    CoinBank m_bank;

    engine::AtlasLabel* m_clockDigits;
    engine::Sprite* m_statePicture;
    engine::Label* m_myScore;
    engine::Label* m_myWinScore;
    engine::Node* m_earlyPanel;
    engine::AtlasLabel* m_earlyDigits;
};
