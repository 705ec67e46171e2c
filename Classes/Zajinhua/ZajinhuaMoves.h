// The player's side of a three-card poker round: it offers the buttons and turns each choice into its requests. The
// table owns it, and the round that it looks at.
#pragma once

#include "Table/TableFrame.h"
#include "Zajinhua/ZajinhuaPanels.h"

class ZajinhuaMoves {
public:
    using Chair = std::uint16_t;
    /// Shows or hides the mark on a chair that can be chosen for a compare.
    using TargetMarker = std::function<void(Chair, bool shown)>;

    ZajinhuaMoves(TableFrame& table, ZajinhuaRound& round, engine::Node* screen, TargetMarker markTarget);

    /// Hides the buttons and ends automatic play.
    void reset();
    /// Show them only on the player's own turn.
    void btnUpdateShowControl(bool show);
    /// Starts or ends the choice of a chair to compare with.
    void SetCompareCard(bool choose);
    /// The player has touched this chair's cards.
    void chooseTarget(Chair chair);
    void compareWith(Chair target);
    /// Makes the move that the player has asked for in advance, if any.
    void playAutomatically();

private:
    void BtnOperator(Operation operation);
    void onAddJetton(std::int64_t multiple);
    void onCompareCard();
    void onOpenCard() { m_table.sendGame(NsZajinhua::SUB_C_OPEN_CARD); }
    void onGiveUp() { m_table.sendGame(NsZajinhua::SUB_C_GIVE_UP); }
    void onLookCard() { m_table.sendGame(NsZajinhua::SUB_C_LOOK_CARD); }
    bool isTarget(Chair chair) const { return m_round.m_cbPlayStatus[chair] && !m_table.IsCurrentUser(chair); }

    TableFrame& m_table;
    ZajinhuaRound& m_round;
    TargetMarker m_markTarget;
    OperationPanel m_operations;
    AutoPlayButtons m_autoPlay;
};
