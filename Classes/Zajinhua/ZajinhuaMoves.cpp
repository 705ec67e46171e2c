/*
 * Turns button presses, touched cards and automatic play into requests to the server. A press goes
 * through one dispatcher; a compare may first open a choice of target, which a touch on a marked
 * chair completes. The round is shared with the table by reference, and its stakes and play status
 * decide what is sent and which chairs can be chosen.
 */
#include "Zajinhua/ZajinhuaMoves.h"

#include "engine/Layout.h"

using namespace NsZajinhua;

// The button handlers capture this object, so it must stay at its address as long as they can be
// called.
ZajinhuaMoves::ZajinhuaMoves(TableFrame& table, ZajinhuaRound& round, engine::Node* screen, TargetMarker markTarget)
    : m_table(table), m_round(round), m_markTarget(std::move(markTarget)),
      m_operations(engine::findChild(screen, "Panel_ButtonControl"),
                   [this](Operation pressed) { BtnOperator(pressed); }),
      m_autoPlay(screen) {}

void ZajinhuaMoves::reset() {
    m_operations.hide();
    m_autoPlay.setMode(AutoPlayButtons::Mode::Off);
}

void ZajinhuaMoves::btnUpdateShowControl(bool show) {
    if (show)
        m_operations.offer(m_round, m_table.GetMeChairID());
    else
        m_operations.hide();
}

void ZajinhuaMoves::BtnOperator(Operation operation) {
    // The moves below index the round's arrays by the own chair, so a player without a chair must
    // stop here.
    if (!m_table.isChair(m_table.GetMeChairID()))
        return;
    switch (operation) {
    case Operation::Open:
        return onOpenCard();
    case Operation::Follow:
        return onAddJetton(ZajinhuaRound::kFollow);
    case Operation::GiveUp:
        return onGiveUp();
    case Operation::Compare:
        return onCompareCard();
    case Operation::Look:
        return onLookCard();
    default:
        return onAddJetton(multipleOf(operation));
    }
}

void ZajinhuaMoves::onAddJetton(std::int64_t multiple) {
    // One cell is the ante; the smallest stake is two.
    if (m_round.m_lCurrentTimes == 1)
        m_round.m_lCurrentTimes = 2;
    // A follow at one cell has just become two: with a cell of 100 it sends 200, or 400 after
    // looking. Raises pass 2, 5 or 10, so none is mistaken for kFollow.
    m_table.sendGame(SUB_C_ADD_SCORE,
                     CMD_C_AddScore{m_round.stakeFor(m_table.GetMeChairID(), multiple),
                                    multiple == ZajinhuaRound::kFollow ? StakeKind::Follow : StakeKind::Raise});
}

void ZajinhuaMoves::onCompareCard() {
    const Chair own = m_table.GetMeChairID();
    // The stake is sent first; the request after it either asks to choose or names the opponent at
    // once.
    m_table.sendGame(SUB_C_ADD_SCORE, CMD_C_AddScore{m_round.compareStake(own), StakeKind::Compare});
    if (m_round.choosesTarget(own))
        m_table.sendGame(SUB_C_CHOOSE_COMPARE);
    else
        m_table.sendGame(SUB_C_COMPARE_CARD, tagChair{m_round.previousPlaying(own)});
}

// Ending the choice passes false for every chair, which clears all the marks.
void ZajinhuaMoves::SetCompareCard(bool choose) {
    m_round.m_bChooseCompare = choose;
    for (Chair chair = 0; chair < kChairs; ++chair)
        m_markTarget(chair, choose && isTarget(chair));
}

// Cards can be touched at any time, so touches outside a choice, or on a chair that is no target,
// do nothing.
void ZajinhuaMoves::chooseTarget(Chair chair) {
    if (m_round.m_bChooseCompare && isTarget(chair))
        compareWith(chair);
}

void ZajinhuaMoves::compareWith(Chair target) {
    m_table.KillGameClock();
    // With the choice closed before sending, a second touch cannot request another compare.
    SetCompareCard(false);
    m_table.sendGame(SUB_C_COMPARE_CARD, tagChair{target});
}

void ZajinhuaMoves::playAutomatically() {
    if (m_autoPlay.mode() == AutoPlayButtons::Mode::Off)
        return;
    // Past the last round this comes before either mode, so even a player set to give up opens the
    // cards. The mode stays on for later turns.
    if (m_round.onlyOpeningIsLeft()) {
        m_table.KillGameClock();
        onOpenCard();
    } else if (m_autoPlay.mode() == AutoPlayButtons::Mode::Follow) {
        onAddJetton(ZajinhuaRound::kFollow);
    } else {
        onGiveUp();
    }
}
