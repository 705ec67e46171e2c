// The four-seat three-card poker table: it follows the server's round, and shows it.
#pragma once

#include "PokerTable/PokerTable.h"
#include "Zajinhua/ChipPot.h"
#include "Zajinhua/ZajinhuaMoves.h"
#include "Zajinhua/ZajinhuaShows.h"

class GameZajinhua : public PokerTable {
public:
    GameZajinhua();
    static engine::Scene* createScene();

    /// For checking a layout: shows what every seat can show.
    void testpos();
    /// A chair outside the table takes everybody out of the round.
    void SetUserPlayingStatus(std::uint16_t chair, bool playing);

private:
    using Chair = std::uint16_t;

    void InitData() override;
    void refresh() override;
    void onStart() override;
    void onUserSit() override;

    // The server.
    void onFreeScene(wire::Payload payload) override;
    void onPlayingScene(wire::Payload payload) override;
    void onRoundMessage(std::uint16_t sub, wire::Payload payload) override;
    void OnSubGameStart(wire::Payload payload);
    void OnSubAddScore(wire::Payload payload);
    void OnSubLookCard(wire::Payload payload);
    void OnSubGiveUp(wire::Payload payload);
    void OnSubChooseCompare(wire::Payload payload);
    void OnSubCompareCard(wire::Payload payload);
    void OnSubOpenCard(wire::Payload payload);
    void OnSubOpenCardDraw(wire::Payload payload);
    void OnSubGameEnd(wire::Payload payload);

    // The course of a round.
    void StartToFapai();
    void Fapai(float);
    void startTurn();
    void onCompareShown();
    void startOpening(Chair winner);
    void OnFlashCardFinish();
    void stopShows();
    void payOutPot(const NsZajinhua::Scores& scores);
    void revealHands(const NsZajinhua::CMD_S_GameEnd& end);
    void OnChooseCUser(std::uint16_t view);
    void onRoundClock(Chair chair, std::uint16_t clockId, std::uint32_t secondsLeft) override;

    void storeViews();
    void storeHistory(const NsZajinhua::Scores& last, const NsZajinhua::Scores& sums);
    bool isMyTurn() const { return IsCurrentUser(m_round.m_wCurrentUser); }
    ZajinhuaHand& handOf(Chair chair) { return m_hands[m_wViewChairID[chair]]; }
    std::vector<ZajinhuaHand*> playingHands();

    ZajinhuaRound m_round;
    /// As they were when the round began, so that its pictures stay where they are.
    ZajinhuaRound::ByChair<std::uint16_t> m_wViewChairID = {0, 1, 2, 3};
    std::size_t m_dealtCards = 0;
    std::vector<ZajinhuaHand> m_hands; ///< by view
    ChipPot m_pot;
    ZajinhuaMoves m_moves;
    InfoPanels m_info;
    CompareShow m_compareShow;
    FlashShow m_flashShow;
    XijinShow m_xijinShow;
    engine::Node* m_notReadyMark;
};
