/*
 * Drives a two-seat stud round from the server's messages. A start or scene message replaces the
 * bets and fills the cards; later ones change single figures, queue cards and pass the turn
 * through startTurn, which sets the clock and shows or hides the buttons. Button presses go the
 * other way: they work out a bet from the same figures and send it, and the server's messages move
 * the turn. Bets and cards are kept by chair, seats by view, with viewOf between them. refresh
 * redraws the panels from this state.
 */
#include "Gangwu/GameGangwu.h"

#include "Core/Helpers.h"
#include "Core/Widgets.h"
#include "engine/Layout.h"
#include "protocol/Common.h"

using namespace engine;
using namespace NsGangwu;

namespace {

constexpr std::uint16_t CLOCK_OPERATE = 204;

const PokerStyle kStyle{.kind = KIND_GANGWU,
                        .ownView = GangwuCards::kOwnView,
                        .layout = "res/Bank/Node/Gangwu.csb",
                        .seat = {"pic_BFace_", 4, "AtlasLabel_Win", "AtlasLabel_Lose"},
                        .clockOffsets = {{-10, -130}, {-10, 130}},
                        .leaveQuestion = "GoBackScore"};

} // namespace

Scene* GameGangwu::createScene() {
    return Scene::create(make<GameGangwu>());
}

GameGangwu::GameGangwu()
    : PokerTable(kStyle),
      m_cards({seats()[0].panel(), seats()[1].panel()}, {.viewOf = [this](Chair chair) { return viewOf(chair); },
                                                         .onChanged = [this] { invalidate(); },
                                                         .onCoverTouched = [this] { Cuopai(); }}),
      m_panels(screen(), [this](int tag) { GangwuButtonEvent(tag); }) {
    hidden(findChild(screen(), "Panel_Start2/Image_2"));
    for (PokerSeat& seat : seats())
        seat.showUser(nullptr);
}

// Of the bets only the show-hand mark is dropped. The other figures stand until a scene or a new
// start replaces m_bets as a whole.
void GameGangwu::InitData() {
    for (PokerSeat& seat : seats())
        seat.hideResult();
    m_cards.clear();
    m_bets.m_bShowHand = false;
}

void GameGangwu::refresh() {
    for (Chair chair = 0; chair < kChairs; ++chair)
        m_panels.showHistory(chair, GetTableUserItem(chair), historyOf(chair).m_lLastScore,
                             historyOf(chair).m_lSumScore);
    if (!isSeated())
        return;
    // Without a seat the method has returned above, since the own chair indexes the bets below.
    // Between rounds the last figures stay on show until the player is ready for the next one.
    if (GetGameStatus() != GAME_STATUS_FREE)
        m_panels.showBets(m_bets, GetMeChairID());
    else if (isMeReady())
        m_panels.clearBets();
    m_panels.updateButtons(m_bets, GetMeChairID(), m_cards.shownCount(GetMeChairID()));
}

// ---- Scenes

void GameGangwu::onFreeScene(wire::Payload payload) {
    const auto scene = payload.exact<CMD_S_StatusFree>();
    if (!scene)
        return;
    enterFreeScene();
    for (Chair chair = 0; chair < kChairs; ++chair)
        historyOf(chair) = {};
    // Members not named here fall back to their defaults, so this also zeroes both chairs' bets
    // and clears the flags.
    m_bets = {.m_lCellScore = scene->lCellScore};
    startTurn(INVALID_CHAIR);
}

void GameGangwu::onPlayingScene(wire::Payload payload) {
    const auto scene = payload.exact<CMD_S_StatusPlay>();
    // The count is checked before restore takes it: the redraw uses it to index the five card
    // places without a further check.
    if (!scene || !verifyChairOrNobody(scene->wCurrentUser) ||
        !base::verify(std::ranges::max(scene->cbCardCount) <= kHandSize, "a hand has at most five cards"))
        return;
    enterPlayingScene();
    m_bets = {.m_lCellScore = scene->lCellScore,
              .m_lShowHandScore = scene->lShowHandScore,
              .m_lFollowScore = scene->lFollowScore,
              .m_lMaxScore = scene->lMaxScore,
              .m_bShowHand = scene->bShowHand != 0,
              .m_bActionSent = m_bets.m_bActionSent}; // the scene does not tell
    for (Chair chair = 0; chair < kChairs; ++chair) {
        m_bets.m_lCurrentScore[chair] = scene->bets[chair].lCurrentScore;
        m_bets.m_lTableScore[chair] = scene->bets[chair].lTableScore;
        m_cards.restore(chair, scene->cbHandCard[chair], scene->cbCardCount[chair]);
    }
    m_cards.SendCard(false);
    startTurn(scene->wCurrentUser);
}

// ---- Messages

void GameGangwu::onRoundMessage(std::uint16_t sub, wire::Payload payload) {
    switch (sub) {
    case SUB_S_GAME_START:
        return OnSubGameStart(payload);
    case SUB_S_ADD_SCORE:
        return OnSubAddScore(payload);
    case SUB_S_GIVE_UP:
        return OnSubGiveUp(payload);
    case SUB_S_SEND_CARD:
        return OnSubSendCard(payload);
    case SUB_S_GAME_END:
        return OnSubGameEnd(payload);
    case SUB_S_LOOK_CARD:
        return OnSubLookCard(payload);
    default:
        return;
    }
}

void GameGangwu::OnSubGameStart(wire::Payload payload) {
    const auto start = payload.exact<CMD_S_GameStart>();
    if (start && !verifyChairOrNobody(start->wCurrentUser))
        return;
    InitData();
    if (!start)
        return;
    // Each chair begins with one cell staked: with a cell of 100, pool() gives 200.
    m_bets = {.m_lCellScore = start->lCellScore,
              .m_lShowHandScore = start->lShowHandScore,
              .m_lFollowScore = start->lFollowScore,
              .m_lMaxScore = start->lMaxScore,
              .m_lTableScore = {start->lCellScore, start->lCellScore}};
    // Hidden cards are queued before open ones, so place 0 of each hand is the hidden card, which
    // peek and reveal rely on. A chair that is not the player's gets a 0 there.
    for (Chair chair = 0; chair < kChairs; ++chair)
        m_cards.queue(chair, IsCurrentUser(chair) ? start->cbHiddenCard : 0);
    for (Chair chair = 0; chair < kChairs; ++chair)
        m_cards.queue(chair, start->cbOpenCard[chair]);
    m_cards.SendCard(true);
    PlaySound("sound/game/GAME_START.wav");
    enterRound();
    startTurn(start->wCurrentUser);
}

void GameGangwu::OnSubAddScore(wire::Payload payload) {
    const auto bet = payload.exact<CMD_S_AddScore>();
    if (!bet)
        return KillGameClock();
    if (!verifyChair(bet->wAddScoreUser) || !verifyChairOrNobody(bet->wCurrentUser))
        return;
    // The chair that has given up bets no more; what the server says of the turn still holds.
    if (!m_cards.hasGivenUp(bet->wAddScoreUser)) {
        m_bets.m_lFollowScore = bet->lFollowScore;
        m_bets.m_bShowHand = bet->bShowHand != 0;
        // This replaces the old figure instead of adding to it: it is the chair's whole bet in
        // this betting round, which closeBettingRound later moves to the table.
        m_bets.m_lCurrentScore[bet->wAddScoreUser] = bet->lCurrentScore;
        // The flag is set here but not cleared: a message about the other chair must not give the
        // player their say back before the next betting round.
        if (isSeated() && bet->bActed[GetMeChairID()])
            m_bets.m_bActionSent = true;
        PlaySound("sound/game/ADD_SCORE.wav");
    }
    startTurn(bet->wCurrentUser);
}

void GameGangwu::OnSubSendCard(wire::Payload payload) {
    const auto deal = payload.exact<CMD_S_SendCard>();
    if (!deal || !verifyChairOrNobody(deal->wCurrentUser) || !verifyChair(deal->wStartChair) ||
        !base::verify(deal->cbSendCount <= kMostNewCards, "a chair gets at most two new cards"))
        return;
    m_bets.m_lShowHandScore = deal->lShowHandScore;
    m_bets.closeBettingRound();
    // Cards go round the table one at a time: with wStartChair 1 and two cards each, the order is
    // 1, 0, 1, 0. A 0 means no card for that chair and is skipped.
    for (std::size_t index = 0; index < deal->cbSendCount; ++index)
        for (const Chair chair : {deal->wStartChair.get(), static_cast<Chair>(1 - deal->wStartChair)})
            if (const std::uint8_t card = deal->cbCardData[chair][index])
                m_cards.queue(chair, card);
    m_cards.SendCard(true);
    startTurn(deal->wCurrentUser);
}

void GameGangwu::OnSubGiveUp(wire::Payload payload) {
    const auto giveUp = payload.exact<CMD_S_GiveUp>();
    if (!giveUp || !verifyChair(giveUp->wGiveUpUser))
        return;
    m_bets.m_lShowHandScore = giveUp->lShowHandScore;
    PlaySound("sound/game/GIVE_UP.wav");
    KillGameClock();
    // From here until the next clear, hasGivenUp makes OnSubAddScore pass over this chair's bets.
    m_cards.giveUp(giveUp->wGiveUpUser);
}

void GameGangwu::OnSubGameEnd(wire::Payload payload) {
    const auto end = payload.exact<CMD_S_GameEnd>();
    if (!end)
        return;
    refresh(); // the last bets may have come in this frame, and the figures rest between rounds
    for (Chair chair = 0; chair < kChairs; ++chair) {
        seats()[viewOf(chair)].showResult(end->lGameScore[chair]);
        bookResult(chair, end->lGameScore[chair]);
    }
    endRound(kClockSeconds);
    PlaySound("sound/game/GAME_END.wav");
    m_panels.showOperations(false);
    m_cards.reveal(end->cbHiddenCard);
}

void GameGangwu::OnSubLookCard(wire::Payload payload) {
    const auto look = payload.head<tagChair>();
    if (look && verifyChair(look->wChairID))
        m_cards.peek(look->wChairID);
}

void GameGangwu::startTurn(Chair chair) {
    KillGameClock();
    SetGameClock(chair, CLOCK_OPERATE, kClockSeconds);
    m_panels.showOperations(IsCurrentUser(chair));
}

// ---- The player

void GameGangwu::GangwuButtonEvent(int tag) {
    if (!isSeated())
        return;
    // The clock stops with the press, so that it does not run out and send a give-up after the
    // move.
    KillGameClock();
    invalidate();
    switch (tag) {
    case GangwuPanels::ShowHand:
        // betToFollow starts from the current bet, so the show-hand stake is written there first
        // and carried on by the fall-through. With a show-hand total of 1000 and 300 on the table
        // it is 700.
        m_bets.m_lCurrentScore[GetMeChairID()] = m_bets.betToShowHand(GetMeChairID());
        [[fallthrough]];
    case GangwuPanels::Follow:
        return onFollow();
    case GangwuPanels::GiveUp:
        return sendGame(SUB_C_GIVE_UP);
    // The remaining tags are raises; at() throws if one lies outside kRaises.
    default:
        return onAddScore(kRaises.at(tag - GangwuPanels::FirstRaise));
    }
}

void GameGangwu::onFollow() {
    m_bets.m_bActionSent = true;
    sendBet(m_bets.betToFollow(GetMeChairID(), me().lScore), StakeKind::Follow);
}

void GameGangwu::onAddScore(std::int64_t cells) {
    sendBet(m_bets.betToRaise(cells), StakeKind::Raise);
}

void GameGangwu::sendBet(std::int64_t bet, StakeKind kind) {
    // Marked at once, without waiting for the server's reply, so the next refresh already shuts
    // the show-hand button.
    if (m_bets.reachesLimit(GetMeChairID(), bet, me().lScore))
        m_bets.m_bShowHand = true;
    sendGame(SUB_C_ADD_SCORE, CMD_C_AddScore{bet, kind});
}

// Touching the cover only asks; the card slides when the server answers with SUB_S_LOOK_CARD and
// OnSubLookCard calls peek.
void GameGangwu::Cuopai() {
    if (GetGameStatus() != GAME_STATUS_FREE)
        sendGame(SUB_C_LOOK_CARD);
}

void GameGangwu::onRoundClock(Chair chair, std::uint16_t, std::uint32_t secondsLeft) {
    if (secondsLeft == 0 && IsCurrentUser(chair))
        sendGame(SUB_C_GIVE_UP);
}
