// The two-seat five-card stud table: it follows the server's round and sends the player's moves. The server alone
// knows which hand is the better.
#pragma once

#include "Gangwu/GangwuCards.h"
#include "Gangwu/GangwuPanels.h"
#include "PokerTable/PokerTable.h"

class GameGangwu : public PokerTable {
public:
    GameGangwu();
    static engine::Scene* createScene();

private:
    using Chair = std::uint16_t;

    void InitData() override;
    void refresh() override;

    // The server.
    void onFreeScene(wire::Payload payload) override;
    void onPlayingScene(wire::Payload payload) override;
    void onRoundMessage(std::uint16_t sub, wire::Payload payload) override;
    void OnSubGameStart(wire::Payload payload);
    void OnSubAddScore(wire::Payload payload);
    void OnSubGiveUp(wire::Payload payload);
    void OnSubSendCard(wire::Payload payload);
    void OnSubGameEnd(wire::Payload payload);
    void OnSubLookCard(wire::Payload payload);
    void startTurn(Chair chair);

    // The player.
    void GangwuButtonEvent(int tag);
    void onFollow();
    void onAddScore(std::int64_t cells);
    void sendBet(std::int64_t bet, NsPoker::StakeKind kind);
    void Cuopai();
    void onRoundClock(Chair chair, std::uint16_t clockId, std::uint32_t secondsLeft) override;

    GangwuBets m_bets;
    GangwuCards m_cards;
    GangwuPanels m_panels;
};
