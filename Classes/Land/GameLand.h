// The three-seat landlord table. It follows the server's round from the deal to the result, restores it from a
// scene, and keeps the clocks and automatic play; the calls and the plays have classes of their own.
#pragma once

#include "Land/ResultLayer.h"
#include "Table/SeatedTable.h"

class LandBoard;
class LandCalling;
class LandPlay;
class TrusteeLayer;

class GameLand : public SeatedTable {
public:
    GameLand();
    static engine::Scene* createScene();

    void OnMessageTrustee(bool on) override;

private:
    void buildButtons();

    void onEventSceneMessage(std::uint8_t status, wire::Payload payload) override;
    void restoreFreeScene(wire::Payload payload);
    void restoreCallScene(wire::Payload payload);
    void restorePlayScene(wire::Payload payload);
    void showTrusteeMarks(const NsLand::ByChair<std::uint8_t>& flags);

    /// From the deal, or a scene of a round, to the result.
    bool isRoundOpen() const { return GetGameStatus() != GAME_STATUS_FREE; }
    void onGameMessage(std::uint16_t sub, wire::Payload payload) override;
    void OnSubGameStart(wire::Payload payload);
    void OnSubCallScore(wire::Payload payload);
    void OnSubBankerInfo(wire::Payload payload);
    void OnSubGameConclude(wire::Payload payload);
    void OnSubTrustee(wire::Payload payload);

    /// Clears the table for a round that is in this status.
    void enterRound(std::uint8_t status);
    void setStakes(std::int32_t cell, std::uint8_t call);
    void SetBankerScore(std::uint8_t call) { m_cbBankerScore = call; }
    void SetBankerUser(std::uint16_t chair);
    void SetBombCount(std::uint8_t count) { m_cbBombCount = count; }
    NsLand::tagScoreInfo makeScoreInfo(const NsLand::CMD_S_GameConclude& end) const;
    void showScoreInfo();
    void showTrusteeButton(bool cancels);
    void menuTrustee() { OnMessageTrustee(true); }
    void menuCancelTrustee() { OnMessageTrustee(false); }

    void beforeUserEnter(tagUserInfo& user) override;
    void onUserSit(const tagUserInfo& user) override;
    void onUserLeave(const tagUserInfo& user) override;
    void OnEventGameClockInfo(std::uint16_t chair, std::uint16_t clockId, std::uint32_t secondsLeft) override;

    void ClearTable() override;
    /// Also takes away the landlord mark and the stakes.
    void forgetRound();
    void hideRoundButtons() override;
    void menuStart() override;
    void menuSwitchTable() override;
    void onTimeSwitchTable(float);
    void menuBackCallback();
    void onBackKey() override;

    NsLand::tagTimes m_times;
    LandBoard* m_board;
    LandCalling* m_calling;
    LandPlay* m_play;
    ResultLayer* m_result;
    TrusteeLayer* m_trusteeLayer;
    engine::Button* m_btTrustee = nullptr;
    engine::Button* m_btCancelTrustee = nullptr;
    engine::Button* m_btExit = nullptr;

    std::int32_t m_lCellScore = 0;
    std::uint8_t m_cbBankerScore = 0; ///< the highest call
    std::uint8_t m_cbBombCount = 0;   ///< as the play scene gave it
    std::uint16_t m_wBankerUser = INVALID_CHAIR;
    std::optional<std::uint32_t> m_dwBankerUserID;
    bool m_bTrustee = false;
    int m_nTimeOutCount = 0; ///< own turns that have run out since the last own play
    NsLand::tagScoreInfo m_ScoreInfo;
};
