/*
 * Runs a three-card poker table from the server's messages. A scene or the start message fills
 * m_round, later messages change it, and the hands, pot, buttons and clock are set from it.
 * Messages name chairs while seats and hands are stored by view; m_wViewChairID, filled by
 * storeViews, links the two and must be set before chips fly or results show. Turns begin in
 * startTurn, after the deal, a stake or a comparison. The comparison and the flash run over time
 * and carry the round on in their callbacks, so stopShows comes before a round is ended or reset.
 */
#include "Zajinhua/GameZajinhua.h"

#include "Core/Helpers.h"
#include "Core/Widgets.h"
#include "base/Saturating.h"
#include "engine/Layout.h"
#include "protocol/Common.h"

using namespace engine;
using namespace NsZajinhua;

namespace {

constexpr std::uint16_t CLOCK_TURN = 201;
constexpr std::uint16_t CLOCK_COMPARE = 202;
constexpr std::uint16_t CLOCK_COMPARE_WAIT = 203;
constexpr std::size_t kHandSize = std::tuple_size_v<Hand>;

const PokerStyle kStyle{.kind = KIND_ZAJINHUA,
                        .ownView = 2,
                        .layout = "res/Bank/Node/ZajinhuaLayer.csb",
                        .seat = {"m_picGameHead_", 8, "TextEnd_Win", "TextEnd_Lose"},
                        .clockOffsets = {{280, -15}, {150, 55}, {195, 45}, {-110, 45}},
                        .leaveQuestion = "GoBack"};

} // namespace

Scene* GameZajinhua::createScene() {
    return Scene::create(make<GameZajinhua>());
}

GameZajinhua::GameZajinhua()
    : PokerTable(kStyle), m_pot(findChild(screen(), "Panel_Jetton")),
      m_moves(*this, m_round, screen(), [this](Chair chair, bool target) { handOf(chair).markAsTarget(target); }),
      m_info(screen()), m_compareShow(findChild(screen(), "Panel_CompareCard"), [this] { onCompareShown(); }),
      m_flashShow(screen(), [this] { return playingHands(); }),
      m_xijinShow(findChild<AtlasLabel>(screen(), "Atlas_Xijin")),
      m_notReadyMark(hidden(findChild(screen(), "Panel_Start2/Image_2"))) {
    // The hands are added in the order of the views, so that the index in m_hands is the view, and
    // a touched hand reports that same view to OnChooseCUser.
    for (std::uint16_t view = 0; view < kChairs; ++view)
        m_hands.emplace_back(seats()[view].panel(), view == kStyle.ownView, [this, view] { OnChooseCUser(view); });
    // An operator's layout may bring buttons for automatic play, which this game does not have.
    for (const char* name : {"Button_Tuoguan1", "Button_Tuoguan2"})
        if (Node* button = screen()->getChildByName(name))
            button->setVisible(false);
}

void GameZajinhua::InitData() {
    SetGameStatus(GAME_STATUS_FREE);
    KillGameClock();
    // Only the rules outlive a round, so they are copied before m_round is replaced. The compare
    // round goes back to its default until the next start message brings it.
    tagRoomRules roomRules = m_round.m_rules;
    roomRules.cbCompareRound = ZajinhuaRound().m_rules.cbCompareRound;
    m_round = {.m_rules = roomRules};

    // Has to precede the hiding of the hands: a deal still scheduled would put cards back on the
    // cleared table.
    stopShows();
    m_xijinShow.stop();
    for (std::uint16_t view = 0; view < kChairs; ++view) {
        m_hands[view].HideCard();
        m_hands[view].hideMarks();
        seats()[view].hideResult();
    }
    m_info.showPot(false);
    m_moves.reset();
}

void GameZajinhua::refresh() {
    for (Chair chair = 0; chair < kChairs; ++chair) {
        handOf(chair).markAsBanker(chair == m_round.m_wBankerUser);
        m_info.showHistory(chair, GetTableUserItem(chair), historyOf(chair).m_lLastScore, historyOf(chair).m_lSumScore);
    }
    m_notReadyMark->setVisible(!isMeReady());
    m_info.showRound(m_round, GetMeChairID());
}

void GameZajinhua::onStart() {
    PokerTable::onStart();
    m_info.showPot(true);
}

void GameZajinhua::onUserSit() {
    PokerTable::onUserSit();
    m_pot.clear();
}

void GameZajinhua::testpos() {
    for (PokerSeat& seat : seats())
        seat.showEverything();
}

void GameZajinhua::SetUserPlayingStatus(Chair chair, bool playing) {
    // Anything that is no chair clears all chairs, whatever `playing` says. OnSubGameEnd uses this
    // with INVALID_CHAIR.
    if (isChair(chair))
        m_round.m_cbPlayStatus[chair] = playing;
    else
        m_round.m_cbPlayStatus = {};
}

void GameZajinhua::storeViews() {
    for (Chair chair = 0; chair < kChairs; ++chair)
        m_wViewChairID[chair] = viewOf(chair);
}

void GameZajinhua::storeHistory(const Scores& last, const Scores& sums) {
    for (Chair chair = 0; chair < kChairs; ++chair)
        historyOf(chair) = {last[chair], sums[chair]};
}

std::vector<ZajinhuaHand*> GameZajinhua::playingHands() {
    std::vector<ZajinhuaHand*> hands;
    for (const Chair chair : m_round.playingChairs())
        hands.push_back(&handOf(chair));
    return hands;
}

// ---- Scenes

void GameZajinhua::onFreeScene(wire::Payload payload) {
    const auto scene = payload.exact<CMD_S_StatusFree>();
    if (!scene)
        return;
    m_round.m_rules = scene->rules;
    storeHistory(scene->lLastScore, scene->lSumScore);
    storeViews();
    enterFreeScene();
}

void GameZajinhua::onPlayingScene(wire::Payload payload) {
    m_info.showPot(true);
    const auto scene = payload.exact<CMD_S_StatusPlay>();
    if (!scene)
        return;
    enterPlayingScene();
    storeHistory(scene->lLastScore, scene->lSumScore);
    storeViews();
    // Replaces the whole round, so fields not named fall back to their defaults, and the arrays
    // must be copied after it. isSeated() is asked first because the own chair then serves as an
    // index.
    m_round = {.m_rules = scene->rules,
               .m_lCellScore = scene->lCellScore,
               .m_lCurrentTimes = scene->lCurrentTimes,
               .m_wCurrentUser = scene->wCurrentUser,
               .m_wBankerUser = scene->wBankerUser,
               .m_bWatchRound = !isSeated() || !scene->cbPlayStatus[GetMeChairID()]};
    std::ranges::copy(scene->cbPlayStatus, m_round.m_cbPlayStatus.begin());
    std::ranges::copy(scene->bLookCard, m_round.m_bLookCard.begin());
    std::ranges::copy(scene->lTableScore, m_round.m_lTableScore.begin());

    for (const Chair chair : m_round.playingChairs()) {
        handOf(chair).deal(kHandSize);
        // The message carries only the own hand. Other players who have looked get just the mark
        // for it.
        if (m_round.m_bLookCard[chair] && IsCurrentUser(chair))
            handOf(chair).SetDisplayHead(scene->cbHandCardData);
        else if (m_round.m_bLookCard[chair])
            handOf(chair).SetLookCard();
    }
    // The single chips of the round so far are not known, so the pot is laid out anew from its
    // total, without a flight.
    m_pot.clear();
    m_pot.AddJettonAction(std::nullopt, m_round.pot());

    if (!isChair(m_round.m_wCurrentUser))
        return;
    if (!scene->bChoosing)
        return startTurn();
    m_moves.btnUpdateShowControl(isMyTurn());
    // The round was joined while a player chooses whom to compare with. If that is the own player,
    // the choice is requested from the server, as it is opened in OnSubChooseCompare; for others
    // only the waiting clock runs.
    if (isMyTurn())
        sendGame(SUB_C_CHOOSE_COMPARE);
    else
        SetGameClock(m_round.m_wCurrentUser, CLOCK_COMPARE_WAIT, m_round.m_rules.cbCompareTime);
}

// ---- Messages

void GameZajinhua::onRoundMessage(std::uint16_t sub, wire::Payload payload) {
    static const std::map<std::uint16_t, void (GameZajinhua::*)(wire::Payload)> kHandlers = {
        {SUB_S_GAME_START, &GameZajinhua::OnSubGameStart},
        {SUB_S_ADD_SCORE, &GameZajinhua::OnSubAddScore},
        {SUB_S_GIVE_UP, &GameZajinhua::OnSubGiveUp},
        {SUB_S_GAME_END, &GameZajinhua::OnSubGameEnd},
        {SUB_S_COMPARE_CARD, &GameZajinhua::OnSubCompareCard},
        {SUB_S_LOOK_CARD, &GameZajinhua::OnSubLookCard},
        {SUB_S_OPEN_CARD, &GameZajinhua::OnSubOpenCard},
        {SUB_S_OPEN_CARD_DRAW, &GameZajinhua::OnSubOpenCardDraw},
        {SUB_S_CHOOSE_COMPARE, &GameZajinhua::OnSubChooseCompare}};
    // Numbers without a handler are ignored. Each handler checks its own payload and leaves the
    // round as it is when the size is wrong, except that OnSubGameStart has already reset the
    // table.
    if (const auto handler = kHandlers.find(sub); handler != kHandlers.end())
        (this->*handler->second)(payload);
}

void GameZajinhua::OnSubGameStart(wire::Payload payload) {
    InitData();
    m_info.showPot(true);
    const auto start = payload.exact<CMD_S_GameStart>();
    if (!start)
        return;
    m_round.m_lCellScore = start->lCellScore;
    m_round.m_lCurrentTimes = start->lCurrentTimes;
    m_round.m_rules.cbCompareRound = start->cbCompareRound;
    m_round.m_wBankerUser = start->wBankerUser;
    m_round.m_wCurrentUser = start->wCurrentUser;
    enterRound();
    storeViews();
    for (Chair chair = 0; chair < kChairs; ++chair) {
        const tagUserInfo* user = GetTableUserItem(chair);
        // Only users with the playing status take part and pay the base stake. With four of them
        // and a cell score of 100, each table score starts at 100 and the pot gets four chips of
        // 100.
        if (!user || user->cbUserStatus != USER_STATUS_PLAYING)
            continue;
        SetUserPlayingStatus(chair, true);
        m_round.m_lTableScore[chair] = m_round.m_lCellScore;
        m_pot.AddJettonAction(std::nullopt, m_round.m_lCellScore);
    }
    PlaySound("sound/game/GAME_START.wav");
    StartToFapai();
}

void GameZajinhua::OnSubAddScore(wire::Payload payload) {
    const auto stake = payload.exact<CMD_S_AddScore>();
    if (!stake || !verifyChair(stake->wAddScoreUser))
        return;
    verifyChair(stake->wCurrentUser); // the stake counts even when the turn goes to nobody
    const Chair chair = stake->wAddScoreUser;
    m_round.m_wCurrentUser = stake->wCurrentUser;
    m_round.m_cbCurrentRound = stake->cbCurrentRound;
    m_round.m_lCurrentTimes = stake->lCurrentTimes;
    // A chair that has given up or lost puts nothing more in; a server passes the turn on after a give-up with a stake
    // of nothing from that chair.
    if (m_round.m_cbPlayStatus[chair]) {
        // Stops at the type's limit instead of overflowing, as the amount comes from the server.
        m_round.m_lTableScore[chair] = base::saturatingAdd(m_round.m_lTableScore[chair], stake->lAddScore);
        m_pot.AddJettonAction(m_wViewChairID[chair], stake->lAddScore);
        PlaySound("sound/game/ADD_SCORE.wav");
    }
    // Closes a choice of target that may still be open from the own turn. startTurn reads the
    // current user, so that has to be stored by now.
    if (!isMyTurn())
        m_moves.SetCompareCard(false);
    startTurn();
}

void GameZajinhua::OnSubLookCard(wire::Payload payload) {
    const auto look = payload.exact<CMD_S_LookCard>();
    if (!look || !verifyChair(look->wLookCardUser))
        return;
    const Chair chair = look->wLookCardUser;
    m_round.m_bLookCard[chair] = true;
    handOf(chair).SetLookCard();
    // Another player's look restarts the turn clock for that chair. During the own turn the clock
    // is left running, and the faces are shown only if the own player is the one who looked.
    if (!isMyTurn())
        SetGameClock(chair, CLOCK_TURN, m_round.m_rules.cbTurnTime);
    else if (IsCurrentUser(chair))
        handOf(chair).SetDisplayHead(look->cbCardData);
    m_moves.btnUpdateShowControl(isMyTurn());
}

void GameZajinhua::OnSubGiveUp(wire::Payload payload) {
    const auto giveUp = payload.exact<tagChair>();
    if (!giveUp || !verifyChair(giveUp->wChairID))
        return;
    // Only the own buttons and clock are taken down here. The turn itself passes on with a later
    // stake message.
    if (IsCurrentUser(giveUp->wChairID)) {
        m_moves.btnUpdateShowControl(false);
        m_moves.SetCompareCard(false);
        KillGameClock();
    }
    SetUserPlayingStatus(giveUp->wChairID, false);
    handOf(giveUp->wChairID).SetGiveUp();
    PlaySound("sound/game/GIVE_UP.wav");
}

void GameZajinhua::OnSubChooseCompare(wire::Payload payload) {
    const auto chooser = payload.exact<tagChair>();
    if (!chooser)
        return;
    // The result is not used: a mismatch does not stop the choice, which goes on for the current
    // user of m_round.
    base::verify(chooser->wChairID == m_round.m_wCurrentUser, "the chair whose turn it is chooses");
    m_moves.SetCompareCard(isMyTurn());
    // The two clock numbers matter in onRoundClock, where only CLOCK_COMPARE picks a target when
    // the time is up.
    SetGameClock(m_round.m_wCurrentUser, isMyTurn() ? CLOCK_COMPARE : CLOCK_COMPARE_WAIT,
                 m_round.m_rules.cbCompareTime);
}

void GameZajinhua::OnSubCompareCard(wire::Payload payload) {
    const auto compare = payload.exact<CMD_S_CompareCard>();
    if (!compare || !verifyChair(compare->wCompareUser[0]) || !verifyChair(compare->wCompareUser[1]) ||
        !verifyChair(compare->wLostUser))
        return;
    const Chair loser = m_round.m_wLostUser = compare->wLostUser;
    // Must be done before the show starts, because onCompareShown counts the chairs that still
    // play to tell whether the round goes on.
    SetUserPlayingStatus(loser, false);
    if (IsCurrentUser(loser))
        SetGameStatus(GAME_STATUS_FREE);
    // Only stored for now; the turn of this chair starts in onCompareShown, once the show is over.
    m_round.m_wCurrentUser = compare->wCurrentUser;
    m_moves.btnUpdateShowControl(false);
    m_moves.SetCompareCard(false);
    const auto duellist = [&](Chair chair) {
        return CompareShow::Duellist{&handOf(chair), m_wViewChairID[chair], chair == loser};
    };
    m_compareShow.PerformCompareCard({duellist(compare->wCompareUser[0]), duellist(compare->wCompareUser[1])});
}

void GameZajinhua::OnSubOpenCard(wire::Payload payload) {
    if (const auto open = payload.exact<tagChair>())
        startOpening(open->wChairID);
}

void GameZajinhua::OnSubOpenCardDraw(wire::Payload payload) {
    if (const auto open = payload.exact<CMD_S_OpenCardDraw>())
        startOpening(open->wWinner);
}

void GameZajinhua::OnSubGameEnd(wire::Payload payload) {
    const auto end = payload.exact<CMD_S_GameEnd>();
    if (!end)
        return;
    stopShows();
    m_moves.btnUpdateShowControl(false);
    m_moves.SetCompareCard(false);
    // This and revealHands read the stakes, the looked-at hands and the playing chairs of the
    // round, so they must run before the playing status is cleared below.
    payOutPot(end->lGameScore);
    revealHands(*end);
    if (end->bXijin)
        m_xijinShow.PlayXijinAction();
    for (Chair chair = 0; chair < kChairs; ++chair) {
        // The bonus counts for the booked and shown result, but not for the sound below. A game
        // score of -100 with a bonus of 300 shows 200 and still plays the losing sound.
        const std::int64_t result = base::saturatingAdd(end->lGameScore[chair], end->lXijinScore[chair]);
        bookResult(chair, result);
        if (result != 0)
            seats()[m_wViewChairID[chair]].showResult(result);
        handOf(chair).hideMarks();
    }
    endRound(m_round.m_rules.cbReadyTime);
    SetUserPlayingStatus(INVALID_CHAIR, false);
    m_round.m_cbCurrentRound = 0;

    if (m_round.m_bWatchRound || !isSeated())
        PlaySound("sound/game/GAME_END.wav");
    else
        PlaySound(end->lGameScore[GetMeChairID()] > 0 ? "sound/game/GAME_WIN.mp3" : "sound/game/GAME_LOST.mp3");
}

// ---- The course of a round

void GameZajinhua::StartToFapai() {
    m_dealtCards = 0;
    // One call and kHandSize - 1 repeats make one call of Fapai for each card of a hand.
    schedule(&GameZajinhua::Fapai, 0.3f, kHandSize - 1);
}

void GameZajinhua::Fapai(float) {
    PlaySound("sound/game/OPEN_CARD.wav");
    ++m_dealtCards;
    // Passes the number of cards dealt so far, not one more card. A chair whose user has left
    // during the deal gets none.
    for (const Chair chair : m_round.playingChairs())
        if (GetTableUserItem(chair))
            handOf(chair).deal(m_dealtCards);
    // The clock and the buttons wait for the last card, so nobody can act during the deal.
    if (m_dealtCards == kHandSize)
        startTurn();
}

void GameZajinhua::startTurn() {
    SetGameClock(m_round.m_wCurrentUser, CLOCK_TURN, m_round.m_rules.cbTurnTime);
    m_moves.btnUpdateShowControl(isMyTurn());
}

void GameZajinhua::onCompareShown() {
    const std::vector<Chair> playing = m_round.playingChairs();
    // Three players with one loser leave two, and the next turn starts. Two with one loser leave
    // one: the round is decided, and only the clients of the loser and of the one left report that
    // the show is done.
    if (playing.size() > 1)
        startTurn();
    else if (IsCurrentUser(m_round.m_wLostUser) || (!playing.empty() && IsCurrentUser(playing.front())))
        sendGame(SUB_C_SHOW_DONE);
}

void GameZajinhua::startOpening(Chair winner) {
    if (!verifyChairOrNobody(winner))
        return;
    // Stored before the flash starts, because OnFlashCardFinish takes the winner from there and
    // not from an argument.
    m_round.m_wOpenWinner = winner;
    m_flashShow.PlayFlashCard([this] { OnFlashCardFinish(); });
}

void GameZajinhua::OnFlashCardFinish() {
    // Taking the winner out at once keeps a later finish from using it again. Without a winner the
    // flash counts as the end of the last comparison, if there was one; otherwise nothing follows.
    const Chair winner = std::exchange(m_round.m_wOpenWinner, INVALID_CHAIR);
    if (winner == INVALID_CHAIR) {
        if (isChair(m_round.m_wLostUser))
            onCompareShown();
        return;
    }
    for (const Chair chair : m_round.playingChairs()) {
        if (chair == winner)
            continue;
        handOf(chair).setBacks(CardBack::Lost);
        if (IsCurrentUser(chair))
            SetGameStatus(GAME_STATUS_FREE);
    }
    sendGame(SUB_C_SHOW_DONE);
}

void GameZajinhua::stopShows() {
    // The bonus show is not stopped here, since OnSubGameEnd starts it after this call; InitData
    // stops it for the next round.
    unschedule(&GameZajinhua::Fapai);
    m_compareShow.stop();
    m_flashShow.stop();
}

void GameZajinhua::payOutPot(const Scores& scores) {
    const auto wins = [](std::int64_t score) { return score > 0; };
    const auto winners = std::ranges::count_if(scores, wins);
    // A single winner takes the chips as they lie. For several the heap is cleared and built again
    // from equal calls of shareOfPot, one for each winner.
    if (winners > 1)
        m_pot.clear();
    for (Chair chair = 0; chair < kChairs; ++chair) {
        if (!wins(scores[chair]))
            continue;
        // Chips leave the panel only after their flight, so those of an earlier winner are still
        // counted. If the first share made four chips, the second winner's start at index 4.
        const std::size_t firstChip = winners > 1 ? m_pot.count() : 0;
        if (winners > 1)
            m_pot.AddJettonAction(std::nullopt, m_round.shareOfPot(winners));
        m_pot.MoveJettonToWin(firstChip, m_wViewChairID[chair]);
    }
}

// A player sees the hands that they have paid to see: those they compared with, and all that were opened.
void GameZajinhua::revealHands(const CMD_S_GameEnd& end) {
    if (!isSeated())
        return;
    const Chair own = GetMeChairID();
    const auto& compared = end.wCompareUser[own];
    const auto reveal = [&](Chair chair) { handOf(chair).SetDisplayHead(end.cbCardData[chair]); };
    for (Chair entry = 0; entry < kChairs; ++entry)
        if (isChair(compared[entry]) && !(m_round.m_bWatchRound && entry == own))
            reveal(compared[entry]);
    // The own hand is shown only to a player who took part and has either compared or looked.
    if (!m_round.m_bWatchRound && (isChair(compared[0]) || m_round.m_bLookCard[own]))
        reveal(own);
    // Players who gave up or lost earlier do not get this full view, which is why the playing
    // status must still be intact here.
    if (end.wEndState == CMD_S_GameEnd::kShowAll && m_round.m_cbPlayStatus[own])
        std::ranges::for_each(m_round.playingChairs(), reveal);
}

void GameZajinhua::OnChooseCUser(std::uint16_t view) {
    // Looks the chair up backwards in the views stored for this round; a view without a chair does
    // nothing.
    for (Chair chair = 0; chair < kChairs; ++chair)
        if (m_wViewChairID[chair] == view)
            m_moves.chooseTarget(chair);
}

void GameZajinhua::onRoundClock(Chair chair, std::uint16_t clockId, std::uint32_t secondsLeft) {
    // The turn clock lets the automatic play act at every call, not just at zero. The compare
    // clock acts only at zero and then takes the playing chair before the given one. It needs no
    // check of the turn, as it is set only for the own one.
    if (clockId == CLOCK_TURN && isMyTurn())
        m_moves.playAutomatically();
    else if (clockId == CLOCK_COMPARE && secondsLeft == 0)
        m_moves.compareWith(m_round.previousPlaying(chair));
}
