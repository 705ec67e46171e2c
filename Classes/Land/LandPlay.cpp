/*
 * Runs the playing of cards, from the landlord's first lead on. Messages about plays and passes
 * update the board and `m_cbTurnCardData`, the play to beat, which is empty for a lead; giveTurn
 * then starts the next turn from it. In the own turn it searches the hints once and opens the
 * buttons. Clicks and automatic moves end in the same two methods, which send a play or a pass and
 * close the turn first. The play to beat must therefore be up to date before giveTurn is called.
 */
#include "Land/LandPlay.h"

#include "Core/Helpers.h"
#include "Land/PlayEffects.h"
#include "Table/SeatedTable.h"
#include "Table/UserLayer.h"

using namespace engine;
using namespace NsLand;

namespace {

// How long an unbeaten play stays on the table before its player leads again.
constexpr float kMostCardSeconds = 2;
constexpr std::size_t kWarningCount = 3;

// The own moves test this even when no click caused them. Since endOwnTurn disables both buttons,
// a second move in the same turn does nothing.
bool canBePressed(const Button* button) {
    return button->isEnabled() && button->isShown();
}

} // namespace

LandPlay::LandPlay(SeatedTable& table, LandBoard& board, const tagTimes& times)
    : m_table(table), m_board(board), m_times(times), m_buttons(add(Node::create(), visibleCentre())) {
    m_btPassCard =
        addButton(m_buttons, ButtonPictures::withDisabled("Land/bt_PassCard"), {-106, -90}, [this] { menuPassCard(); });
    addButton(m_buttons, "Land/bt_OutPrompt", {47, -90}, [this] { menuOutPrompt(); });
    m_btOutCard =
        addButton(m_buttons, ButtonPictures::withDisabled("Land/bt_OutCard"), {200, -90}, [this] { menuOutCard(); });
    m_board.ownHand().row().onSelectionChanged([this] { OnMessageLeftHitCard(); });
    // Brings the buttons and the turn's fields into their resting state before the first turn.
    endOwnTurn();
}

// ---- The turn

void LandPlay::start(std::uint16_t chair) {
    stop();
    m_board.ownHand().row().m_bTouchEnabled = true;
    // The play button is disabled after this call and not before it, as giveTurn looks at the
    // selection itself.
    giveTurn(chair, m_times.cbTimeHeadOutCard);
    // The landlord cards are raised to be seen, not to be played.
    m_btOutCard->setEnabled(false);
}

// Restores a round in progress. stop() has emptied the play to beat, so when `turnUser` is `chair`
// it stays empty and the chair leads.
void LandPlay::resumeAt(std::uint16_t chair, std::uint16_t turnUser, Cards turn) {
    stop();
    m_board.ownHand().row().m_bTouchEnabled = true;
    if (turnUser != INVALID_CHAIR)
        m_board.playedRow(turnUser).SetCardData(turn);
    // Nobody has to beat their own play.
    if (turnUser != chair)
        m_cbTurnCardData = CGameLogic::SortedByValue(turn);
    giveTurn(chair, m_times.cbTimeOutCard);
}

void LandPlay::stop() {
    // Otherwise a delayed lead could still hand out a turn after the round has stopped.
    unschedule(&LandPlay::onMostCard);
    m_cbTurnCardData = {};
    endOwnTurn();
}

void LandPlay::OnSubOutCard(wire::Payload payload) {
    const auto play = payload.head<CMD_S_OutCard>();
    if (!play || !m_table.verifyChair(play->wOutCardUser) || !m_table.verifyChairOrNobody(play->wCurrentUser))
        return;
    const Cards cards = payload.from(sizeof *play).bytes();
    // Every check comes before the first change, so a bad message leaves the turn as it was. The
    // second one also keeps the unsigned subtraction in showPlay from wrapping below zero.
    if (!base::verify(cards.size() == play->cbCardCount, "a play is as long as announced") ||
        !base::verify(cards.size() <= m_board.handCount(play->wOutCardUser), "the player holds so many cards"))
        return;

    unschedule(&LandPlay::onMostCard);
    m_table.KillGameClock();
    endOwnTurn();
    // showPlay reads the previous `m_cbTurnCardData` to tell a lead from an answer, so the new
    // play is stored after it.
    showPlay(play->wOutCardUser, cards);
    m_cbTurnCardData = CGameLogic::SortedByValue(cards);
    // The turn coming straight back to the player means that nobody else can answer.
    if (play->wCurrentUser == play->wOutCardUser) {
        awaitNewLead(play->wOutCardUser);
    } else if (m_table.GetGameStatus() == GS_PLAY_CARD) {
        giveTurn(play->wCurrentUser, m_times.cbTimeOutCard);
        passIfHopeless();
    }
}

void LandPlay::showPlay(std::uint16_t chair, Cards cards) {
    const CardList sorted = CGameLogic::SortedByValue(cards);
    const bool leads = m_cbTurnCardData.empty();
    UserLayer* seat = m_table.seatOf(chair);
    if (leads)
        m_board.clearPlaces();
    // The bomb and the rocket are the last two card types, so this covers both.
    if (CGameLogic::GetCardType(sorted) >= TYPE_BOMB)
        seat->showAniBomb();
    m_board.playedRow(chair).ShowOutCard(cards);

    // Must be read before the cards leave the hand. Five held and two played leave 3, which sets
    // off the warning; with 0 left there is none, and an earlier one is switched off.
    const std::size_t left = m_board.handCount(chair) - cards.size();
    if (m_table.IsCurrentUser(chair))
        m_board.ownHand().remove(cards);
    else
        m_board.SetHandCardCount(chair, left);
    PlayOutCardSound(m_table, chair, sorted, leads);

    const bool warns = left > 0 && left <= kWarningCount;
    seat->showAniCountWarn(warns);
    if (warns)
        PlaySound("sound/land/COUNT_WARN.wav");
}

void LandPlay::awaitNewLead(std::uint16_t chair) {
    m_wMostCardUser = chair;
    m_cbTurnCardData = {};
    for (std::uint16_t other = 0; other < kChairs; ++other)
        if (other != chair) {
            // Clearing a place also removes its pass mark, so the mark is set afterwards.
            m_board.clearPlace(other);
            m_board.SetUserPassState(other, true);
        }
    scheduleOnce(&LandPlay::onMostCard, kMostCardSeconds);
}

void LandPlay::onMostCard(float) {
    m_board.clearPlaces();
    // The exchange forgets the chair as it is used, so one unbeaten play gives one lead.
    giveTurn(std::exchange(m_wMostCardUser, INVALID_CHAIR), m_times.cbTimeOutCard);
}

void LandPlay::OnSubPassCard(wire::Payload payload) {
    const auto pass = payload.exact<CMD_S_PassCard>();
    if (!pass || !m_table.verifyChair(pass->wPassCardUser) || !m_table.verifyChairOrNobody(pass->wCurrentUser))
        return;
    unschedule(&LandPlay::onMostCard);
    m_table.KillGameClock();
    m_board.SetUserPassState(pass->wPassCardUser, true);
    // Must come before giveTurn, which takes the hints and the pass button from this list.
    // Emptied, it makes the next turn a lead.
    if (pass->cbTurnOver == 1)
        m_cbTurnCardData = {};
    giveTurn(pass->wCurrentUser, m_times.cbTimeOutCard);
    passIfHopeless();
    playVoice(m_table, pass->wPassCardUser, "PASS_CARD.wav");
}

void LandPlay::giveTurn(std::uint16_t chair, std::uint32_t seconds) {
    // Comes first because it resets `m_wCurrentUser` and the hints, which are filled in below. For
    // another player's turn the buttons simply stay hidden.
    endOwnTurn();
    m_wCurrentUser = chair;
    m_board.clearPlace(chair);
    m_table.SetGameClock(chair, CLOCK_OUT_CARD, seconds);
    if (!m_table.IsCurrentUser(chair))
        return;
    m_SearchCardResult = SearchOutCard(m_board.ownHand().cards(), m_cbTurnCardData);
    m_buttons->setVisible(true);
    // A lead cannot be passed. This also makes OnMessagePassCard do nothing during one.
    m_btPassCard->setEnabled(!m_cbTurnCardData.empty());
    // Cards may have been raised before the turn came, and no change of selection would report
    // them now.
    OnMessageLeftHitCard();
}

// One card cannot beat a play of two or more. In another player's turn this has no effect, since
// the pass button is disabled then.
void LandPlay::passIfHopeless() {
    if (m_board.ownHand().cards().size() == 1 && m_cbTurnCardData.size() > 1)
        OnMessagePassCard();
}

// Leaves the play to beat in place, because the next turn may still have to answer it.
void LandPlay::endOwnTurn() {
    m_wCurrentUser = INVALID_CHAIR;
    m_SearchCardResult = {};
    m_cbPromptIndex = 0;
    m_buttons->setVisible(false);
    m_btPassCard->setEnabled(false);
    m_btOutCard->setEnabled(false);
}

// ---- The own moves

bool LandPlay::isOwnTurn() const {
    return m_table.IsCurrentUser(m_wCurrentUser) && m_table.GetGameStatus() == GS_PLAY_CARD;
}

bool LandPlay::VerdictOutCard() const {
    return isOwnTurn() && CGameLogic::CanPlay(m_cbTurnCardData, m_board.ownHand().row().GetShootCard());
}

void LandPlay::OnMessageOutCard() {
    if (!canBePressed(m_btOutCard))
        return;
    m_table.KillGameClock();
    endOwnTurn();
    // Ending the turn does not lower the raised cards, so they can still be read here. This method
    // takes nothing out of the hand; showPlay does that when the play is reported.
    const CardRow::Cards cards = m_board.ownHand().row().GetShootCard();
    // The number goes ahead of the cards, in the same layout that OnSubOutCard reads.
    const CMD_C_OutCard head{static_cast<std::uint8_t>(cards.size())};
    m_table.sendGame(SUB_C_OUT_CARD, wire::Writer().add(head).add(cards).bytes());
    if (m_onOwnPlay)
        m_onOwnPlay();
}

void LandPlay::OnMessagePassCard() {
    if (!canBePressed(m_btPassCard))
        return;
    m_table.KillGameClock();
    endOwnTurn();
    // The mark appears at once, without waiting for the pass to be reported.
    m_board.SetUserPassState(m_table.GetMeChairID(), true);
    m_board.ownHand().row().SetShootCard({});
    m_table.sendGame(SUB_C_PASS_CARD);
}

void LandPlay::OnMessageOutPrompt() {
    if (m_SearchCardResult.empty())
        return OnMessagePassCard();
    raiseHint(m_cbPromptIndex);
    // Goes round the hints: with three of them, repeated presses raise 0, 1, 2 and then 0 again.
    // The early return above keeps the divisor from being zero.
    m_cbPromptIndex = (m_cbPromptIndex + 1) % m_SearchCardResult.size();
}

void LandPlay::raiseHint(std::size_t index) {
    m_board.ownHand().row().SetShootCard(m_SearchCardResult[index]);
    // The hint goes through the same verdict as the player's own selection, and the button stays
    // disabled if that fails.
    m_btOutCard->setEnabled(base::verify(VerdictOutCard(), "a hint can be played"));
}

// Without trusteeship the move is a pass, except on a lead, where passing is impossible and a play
// has to be found.
void LandPlay::moveForPlayer(bool trustee) {
    if (trustee || m_cbTurnCardData.empty())
        AutomatismOutCard();
    else
        OnMessagePassCard();
}

void LandPlay::AutomatismOutCard() {
    if (!isOwnTurn())
        return;
    // A valid selection of the player's own goes before the hints.
    if (!m_btOutCard->isEnabled() && !m_SearchCardResult.empty())
        raiseHint(0);
    // With neither a valid selection nor a hint, passing is what remains.
    if (m_btOutCard->isEnabled())
        OnMessageOutCard();
    else
        OnMessagePassCard();
}
