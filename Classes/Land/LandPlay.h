// The playing of the cards: whose turn it is, the play to beat, and the own turn with its buttons and hints. The
// server decides everything, so the own cards stay in the hand until it reports the play. The table owns this.
#pragma once

#include "Land/HintSearch.h"
#include "Land/LandBoard.h"

class LandPlay : public engine::Node {
public:
    /// `times` are the table's, and follow its scenes.
    LandPlay(SeatedTable& table, LandBoard& board, const NsLand::tagTimes& times);

    /// The landlord's first turn.
    void start(std::uint16_t chair);
    /// Goes on in the middle of a round, where `turnUser` (or nobody) has played `turn`.
    void resumeAt(std::uint16_t chair, std::uint16_t turnUser, NsLand::Cards turn);
    /// Nobody has the turn, nor will get it.
    void stop();

    void OnSubOutCard(wire::Payload payload);
    void OnSubPassCard(wire::Payload payload);

    /// Moves for a player whose time is up, or who is on automatic play.
    void moveForPlayer(bool trustee);
    /// Hears of each play that is sent.
    void onOwnPlay(std::function<void()> handler) { m_onOwnPlay = std::move(handler); }

private:
    void showPlay(std::uint16_t chair, NsLand::Cards cards);
    void awaitNewLead(std::uint16_t chair);
    void onMostCard(float);
    void giveTurn(std::uint16_t chair, std::uint32_t seconds);
    void passIfHopeless();
    void endOwnTurn();
    bool isOwnTurn() const;

    /// True when the raised cards may be played now.
    bool VerdictOutCard() const;
    void OnMessageLeftHitCard() { m_btOutCard->setEnabled(VerdictOutCard()); }
    void OnMessageOutCard();
    void OnMessagePassCard();
    void OnMessageOutPrompt();
    void menuOutCard() { OnMessageOutCard(); }
    void menuPassCard() { OnMessagePassCard(); }
    void menuOutPrompt() { OnMessageOutPrompt(); }
    void AutomatismOutCard();
    void raiseHint(std::size_t index);

    SeatedTable& m_table;
    LandBoard& m_board;
    const NsLand::tagTimes& m_times;
    engine::Node* m_buttons;
    engine::Button* m_btPassCard;
    engine::Button* m_btOutCard;
    std::function<void()> m_onOwnPlay;

    /// Nobody between the own request and the server's answer, and while an unbeatable play is on show.
    std::uint16_t m_wCurrentUser = INVALID_CHAIR;
    std::uint16_t m_wMostCardUser = INVALID_CHAIR; ///< leads again after an unbeatable play
    NsLand::CardList m_cbTurnCardData;             ///< sorted by value; empty when the next player leads
    NsLand::tagSearchCardResult m_SearchCardResult;
    std::size_t m_cbPromptIndex = 0;
};
