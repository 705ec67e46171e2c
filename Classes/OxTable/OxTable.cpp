/*
 * Follows the server's round for one table and passes each step on to the prompts, the arranger,
 * the places, the history and the showdown. Server data is kept by chair while the places are kept
 * by view, so chairs go through `placeOf` or `SwitchViewChairID` on the way to the screen.
 * `m_phase` and `m_cbPlayStatus` decide what a message may still change. A round runs from the
 * call through start, bets, deal and openings to `OnSubGameEnd`, which starts the showdown; its
 * callbacks then release the scores and the start button. `restoreScene` enters the same course at
 * whatever point the server reports.
 */
#include "OxTable/OxTable.h"

#include "Core/Helpers.h"
#include "Core/PopupLayer.h"
#include "OxTable/OxArranger.h"
#include "OxTable/OxHistory.h"
#include "OxTable/OxPrompts.h"
#include "OxTable/OxShowdown.h"
#include "Table/MuteButtons.h"
#include "Table/UserLayer.h"
#include "base/Random.h"
#include "engine/Audio.h"

using namespace engine;
using namespace NsOxTable;

namespace {

// With 6 seconds left nothing happens, 5 down to 1 play the warning, and 0 takes the clock's
// timeout branch in `OnEventGameClockInfo`.
constexpr std::uint32_t kWarningSeconds = 5;

/// What the server says about the round under way, beside the call and the start that open one.
constexpr std::uint16_t kRoundMessages[] = {SUB_S_ADD_SCORE, SUB_S_PLAYER_EXIT, SUB_S_SEND_CARD, SUB_S_GAME_END,
                                            SUB_S_OUT_CARD};

// The number of seats is taken from the places, so the chair arithmetic and the size of `m_places`
// agree for each variant.
TableRules rulesOf(const OxVariant& variant) {
    return {.kind = variant.kind,
            .seats = static_cast<std::uint16_t>(variant.places.size()),
            .ownView = variant.ownView,
            .logsDetails = variant.logsDetails};
}

SeatedLayout layoutOf(const OxVariant& variant) {
    SeatedLayout layout{.clocks = std::vector(variant.places.size(), Vec2{0, 60}),
                        .clockPicture = "gameres/pic_BgTimer.png",
                        .clockDigitLift = 3,
                        .startPictures = "gameres/bt_Start",
                        .switchPictures = variant.switchPictures,
                        .start = {80, -88},
                        .switchBesideStart = {-80, -88},
                        .switchAlone = {0, -88}};
    // The order is kept, so entry n of the seats belongs to view n, as in `m_places`.
    for (const OxPlaceLayout& place : variant.places)
        layout.seats.push_back(place.seat);
    return layout;
}

} // namespace

// The places must be filled before the arranger and the showdown are made, since these are handed
// one place and the whole deque. Appending to a deque leaves references to its elements valid.
OxTable::OxTable(const OxVariant& variant) : SeatedTable(rulesOf(variant), layoutOf(variant)), m_variant(variant) {
    const Vec2 centre = visibleCentre();
    addSprite(this, variant.tablePicture, centre);
    for (const OxPlaceLayout& place : variant.places)
        m_places.emplace_back(this, place, variant.valuePrefix);

    const OxPrompts::Callbacks answers{.banker = [this](bool call) { OnBanker(call); },
                                       .bet = [this](std::int64_t amount) { placeBet(amount); }};
    m_prompts = add(make<OxPrompts>(variant, answers), centre, kButtonZOrder);
    const auto send = [this](const CMD_C_OxCard& cards) { sendOpen(cards); };
    m_arranger = add(make<OxArranger>(variant, m_places[variant.ownView], send), {}, kButtonZOrder);
    const OxShowdown::Callbacks steps{.scoresKnown = [this] { showNewScores(); },
                                      .finished = [this] { showStartBt(); }};
    m_showdown = add(make<OxShowdown>(variant, m_places, steps), {}, kButtonZOrder);
    m_history = add(make<OxHistory>(*this, variant.history), {}, 110);

    add(make<MuteButtons>("gameres/bt_Sound", variant.mutedPictures, MuteButtons::Scope::EffectsAndMusic),
        centre + Vec2{291, 195}, kButtonZOrder);
    addButton(
        this, ButtonPictures::withDisabled("gameres/bt_Back"), centre + Vec2{355, 195}, [this] { menuBackCallback(); },
        kButtonZOrder);
}

// The pointer leads into `m_places`, which does not grow after the constructor, so it stays good
// as long as the table does.
OxPlace* OxTable::placeOf(std::uint16_t chair) {
    const std::uint16_t view = SwitchViewChairID(chair);
    return view == INVALID_CHAIR ? nullptr : &m_places[view];
}

// ---- The round

bool OxTable::countsNow(std::uint16_t sub) const {
    // A message that is not in the list counts at any time. A second SUB_S_GAME_END does not,
    // because the first has already set `m_phase` to None.
    return isRoundOpen() || std::ranges::find(kRoundMessages, sub) == std::end(kRoundMessages);
}

void OxTable::onGameMessage(std::uint16_t sub, wire::Payload payload) {
    switch (sub) {
    case SUB_S_ADD_SCORE:
        return OnSubAddScore(payload);
    case SUB_S_PLAYER_EXIT:
        return OnSubPlayerExit(payload);
    // On this table the message reports that a chair has opened its hand.
    case SUB_S_OUT_CARD:
        base::log("SUB_S_OUT_CARD");
        return OnSubOpenCard(payload);
    case SUB_S_USER_COME:
        return OnUserCome(payload);
    }
}

void OxTable::OnSubCallBanker(std::uint16_t chair) {
    if (!verifyChairOrNobody(chair))
        return;
    m_phase = RoundPhase::Calling;
    SetGameStatus(GS_CALL_BANKER);
    // The old marks go before the new call is asked for. In the reverse order this would take away
    // the buttons, the waiting mark and possibly the clock that `askForCall` has just set.
    hideTurnMarks();
    askForCall(chair);
}

// Serves both a fresh call and a restored scene. The clock's kind decides what happens at zero:
// CLOCK_CALL_BANKER declines for the player through `OnBanker(false)`, while CLOCK_ACTION, used
// for somebody else's turn, only warns.
void OxTable::askForCall(std::uint16_t chair) {
    const bool ownTurn = IsCurrentUser(chair);
    m_prompts->showCallButtons(ownTurn);
    SetWaitCall(chair);
    SetGameClock(chair, ownTurn ? CLOCK_CALL_BANKER : CLOCK_ACTION, m_times.cbTimeCallBanker);
}

// Takes the answer from the buttons and, as false, from the clock that has run out. Clock and
// buttons go before the answer is sent, so neither can give a second one.
void OxTable::OnBanker(bool call) {
    KillGameClock();
    m_prompts->showCallButtons(false);
    sendGame(SUB_C_CALL_BANKER, CMD_C_CallBanker{call});
}

void OxTable::OnSubGameStart(std::int64_t highestBet, std::uint16_t banker, const ByChair<std::uint8_t>& playStatus) {
    if (!verifyChairOrNobody(banker))
        return;
    m_phase = RoundPhase::Betting;
    SetGameStatus(GS_OPEN_CARD);
    // The new play status must stand before `hideTurnMarks`, which asks `plays` whether the
    // change-table button has to go.
    m_cbPlayStatus = playStatus;
    m_cbOpenOx.fill(NOT_OPENED);
    KillGameClock();
    hideTurnMarks();
    for (OxPlace& place : m_places)
        place.hideValue();
    // `hideTurnMarks` clears the marks on the seats but not the table's own waiting notice; naming
    // nobody here takes that down.
    SetWaitCall(INVALID_CHAIR);
    m_prompts->show(OxPrompts::WaitJetton, true);
    // A highest bet of 0 brings no bet buttons, yet the notice and the clock still run for the
    // player.
    if (highestBet > 0)
        m_prompts->offerBets(highestBet, m_times.cbTimeAddScore);
    SetBankerUser(banker);
    SetGameClock(GetMeChairID(), CLOCK_ACTION, m_times.cbTimeAddScore);
    PlaySound("sound/game/GAME_START.wav");
}

// Shows the player's bet at once, without waiting for the server. The sound is played here too,
// which is why `OnSubAddScore` stays silent for the own chair.
void OxTable::placeBet(std::int64_t amount) {
    if (!isChair(GetMeChairID()))
        return;
    SetUserTableScore(GetMeChairID(), amount);
    PlaySound("sound/game/ADD_SCORE.wav");
    sendGame(SUB_C_ADD_SCORE, CMD_C_AddScore{amount});
}

void OxTable::OnSubAddScore(wire::Payload payload) {
    const auto bet = payload.exact<CMD_S_AddScore>();
    if (!bet || !verifyChair(bet->wAddScoreUser))
        return;
    // A bet before the start, after the deal or from a chair that has left the round would stay on the table.
    if (m_phase != RoundPhase::Betting || !plays(bet->wAddScoreUser))
        return;
    // The server's amount replaces what `placeBet` has shown. The own notice also takes away the
    // bet buttons.
    SetUserTableScore(bet->wAddScoreUser, bet->lAddScoreCount);
    if (IsCurrentUser(bet->wAddScoreUser))
        m_prompts->withdrawBets();
    else if (plays(bet->wAddScoreUser))
        PlaySound("sound/game/ADD_SCORE.wav");
}

void OxTable::OnSubPlayerExit(wire::Payload payload) {
    const auto exit = payload.exact<CMD_S_PlayerExit>();
    if (!exit || !verifyChair(exit->wPlayerID))
        return;
    // From here on `plays` is false for the chair, so a late bet from it is dropped and it is
    // dealt no backs.
    m_cbPlayStatus[exit->wPlayerID] = 0;
    // Any status but zero counts as playing. If {1, 1, 0, 0} loses chair 1, {1, 0, 0, 0} remains,
    // the count is 1, and the banker's mark goes.
    if (std::ranges::count_if(m_cbPlayStatus, std::identity{}) == 1)
        SetBankerUser(INVALID_CHAIR);
}

void OxTable::OnSubSendCard(std::optional<Hand> ownCards) {
    m_phase = RoundPhase::Opening;
    // The phase moves on even without an own chair, but nothing is drawn then. The loop below
    // relies on this check when it uses `placeOf` without testing for null.
    if (!isChair(GetMeChairID()))
        return;
    m_prompts->clear();
    m_prompts->show(OxPrompts::WaitOpen, true);
    for (std::uint16_t chair = 0; isChair(chair); ++chair)
        if (plays(chair) && !IsCurrentUser(chair))
            placeOf(chair)->showBacks();
    SetGameClock(GetMeChairID(), CLOCK_ACTION, m_times.cbTimeOpenCard);
    // A player who only waits for the next round has nothing to open.
    if (!ownCards || !plays(GetMeChairID()))
        return;

    // Sorting comes first because the test for a special hand expects sorted cards.
    CGameLogic::SortCardList(*ownCards);
    if (openSpecialHand(*ownCards))
        return;
    m_arranger->begin(*ownCards);
    // If the player has not opened by the end of the opening time, the arranger does it.
    m_arranger->openAfter(m_times.cbTimeOpenCard);
}

// A special hand needs no arranging, and grouped as an ox it might count for less than it is.
bool OxTable::openSpecialHand(const Hand& sortedCards) {
    const auto type = specialTypeOf(sortedCards);
    if (!type)
        return false;
    m_arranger->openSpecial(sortedCards, *type);
    return true;
}

// The comparison is strict: a hand of exactly `kOxOx` is still an ordinary one, which the player
// arranges.
std::optional<std::uint8_t> OxTable::specialTypeOf(const Hand& sortedCards) const {
    const std::uint8_t type = m_variant.bestType(sortedCards);
    return type > CGameLogic::kOxOx ? std::optional(type) : std::nullopt;
}

void OxTable::sendOpen(const CMD_C_OxCard& cards) {
    if (!isChair(GetMeChairID()))
        return;
    // Recorded at once, so that a round end that brings no `opened` list finds the player's own
    // opening even before the server's notice has come.
    m_cbOpenOx[GetMeChairID()] = cards.bOX;
    sendGame(SUB_C_OPEN_CARD, cards);
    // A copy is sorted for the test, and the record keeps the order in which it was sent.
    Hand sorted = cards.cbCardData;
    CGameLogic::SortCardList(sorted);
    if (specialTypeOf(sorted))
        m_prompts->show(OxPrompts::SpecialCard, true);
}

// Each chair's opening is stored for the showdown. For the own chair the notice goes to the
// arranger instead of playing a sound, and `ShowOpenCard` puts no mark on the own seat.
void OxTable::OnSubOpenCard(wire::Payload payload) {
    const auto notice = payload.exact<CMD_S_OpenCard>();
    if (!notice || !verifyChair(notice->wPlayerID))
        return;
    m_cbOpenOx[notice->wPlayerID] = notice->bOpen;
    ShowOpenCard(notice->wPlayerID);
    if (IsCurrentUser(notice->wPlayerID))
        m_arranger->onOpenNotice(notice->bOpen == OPENED_WITH_OX);
    else
        PlaySound("sound/game/OPEN_CARD.wav");
}

// Clears the round's marks, then looks for the chair that shows first. With 4 seats and banker 2
// the steps 1 to 4 try chairs 3, 0, 1 and 2, so the banker comes last. A first card of 0 means
// that the chair has no cards. Should there be no banker, the steps still reach each chair once,
// since they are as many consecutive numbers as there are seats.
void OxTable::OnSubGameEnd(const RoundEnd& end) {
    m_phase = RoundPhase::None;
    SetGameStatus(GAME_STATUS_FREE);
    KillGameClock();
    // This has to precede `startShowdown`, which reads `m_cbOpenOx` to tell whether a seat opened
    // with an ox.
    m_cbOpenOx = end.opened.value_or(m_cbOpenOx);
    // The scores are only entered here. The history is redrawn in `showNewScores`, so that it does
    // not give the result away before the cards are turned.
    for (std::uint16_t chair = 0; isChair(chair); ++chair)
        m_history->addRound(chair, end.historyScore[chair]);
    for (UserLayer* seat : seats()) {
        seat->showOpenCard(false);
        seat->showWaitCall(false);
    }
    SetUserTableScore(INVALID_CHAIR, 0);
    m_prompts->clear();
    m_arranger->end();
    // The own hand lies face down again, whatever the arranger left showing, so the showdown can
    // turn it like the others.
    if (plays(GetMeChairID())) {
        m_places[m_variant.ownView].showBacks();
        m_places[m_variant.ownView].hideValue();
    }
    if (!isMatchRoom())
        SetGameClock(GetMeChairID(), CLOCK_START, m_times.cbTimeStart);

    // The first to show is the first chair after the banker that has cards.
    for (int step = 1; step <= rules().seats; ++step)
        if (const auto chair = static_cast<std::uint16_t>((m_wBankerUser + step) % rules().seats);
            end.cards[chair][0] != 0 && placeOf(chair))
            return startShowdown(end, chair);

    if (!IsLookonMode())
        endWithoutShowdown();
}

void OxTable::endWithoutShowdown() {
    // A pending close message ends the matter: no start button appears and no change of table is
    // scheduled.
    if (m_strCloseMessage)
        return showFarewell(*m_strCloseMessage);
    m_btStart->setVisible(!isMatchRoom());
    // A change-table button that is already up makes room for the start button.
    if (m_btSwitchTable->isVisible())
        offerSwitchTable();
    // In a match room the player is moved on without pressing anything, after 3 seconds plus a
    // random 0 to 3.
    if (isMatchRoom())
        scheduleOnce(&OxTable::onTimeSwitchTable, static_cast<float>(3 + base::randomBelow(4)));
}

void OxTable::startShowdown(const RoundEnd& end, std::uint16_t firstChair) {
    // The two views are neighbours of the same type in `Result`, so swapping them would compile
    // without complaint: the first to show stands before the banker.
    OxShowdown::Result result{std::vector<OxShowdown::Seat>(m_places.size()), SwitchViewChairID(firstChair),
                              SwitchViewChairID(m_wBankerUser), plays(GetMeChairID())};
    for (std::uint16_t chair = 0; isChair(chair); ++chair) {
        const tagUserInfo* user = GetTableUserItem(chair);
        // Turns the chair's data into the view's. The values follow the order of the fields in
        // `Seat`, and an empty chair leaves the gender unset.
        result.seats[SwitchViewChairID(chair)] = {end.cards[chair], m_cbOpenOx[chair] == OPENED_WITH_OX,
                                                  end.score[chair],
                                                  user ? std::optional(user->cbGender) : std::nullopt};
    }
    m_showdown->start(std::move(result));
}

void OxTable::showNewScores() {
    for (UserLayer* seat : seats())
        seat->updateUserScore();
    m_history->HistoryUpdate();
}

// Runs as the showdown's last step and brings back what `endWithoutShowdown` offers when there was
// nothing to show. Marks for waiting players go first, as the round they sat out is over.
void OxTable::showStartBt() {
    for (UserLayer* seat : seats())
        seat->showWaitNext(false);
    if (m_strCloseMessage)
        return showFarewell(*m_strCloseMessage);
    m_btStart->setVisible(!isMatchRoom());
    offerSwitchTable();
}

// ---- Scenes

void OxTable::restoreScene(const Scene& scene) {
    // Checked before anything is changed, so a bad scene leaves the table as it was. Scenes
    // without these fields pass, since both default to INVALID_CHAIR.
    if (!verifyChairOrNobody(scene.callBanker) || !verifyChairOrNobody(scene.banker))
        return;
    // A player who comes back while a round goes on sees its end as anybody at the table does.
    m_phase = phaseOf(scene.status);
    SetGameStatus(scene.status);
    // The clocks set further down read these times, so they are stored first.
    m_times = scene.times;
    for (std::uint16_t chair = 0; isChair(chair); ++chair)
        m_history->set(chair, scene.lastScore[chair], scene.totalScore[chair]);
    m_history->HistoryUpdate();
    // A showdown still running would otherwise call back later and put the start button over the
    // restored round.
    m_showdown->stopAllAction();
    if (scene.status == GAME_STATUS_FREE)
        return restoreFreeScene();

    // Sets the play status that the later steps ask for through `plays`.
    restorePlayers(scene);
    if (scene.status == GS_CALL_BANKER)
        return askForCall(scene.callBanker);

    SetBankerUser(scene.banker);
    if (scene.status == GS_OPEN_CARD)
        return restoreHands(scene);

    // An own bet of 0 means that the player has yet to bet. With a highest bet of 1000 and an own
    // bet of 0 the buttons come; with an own bet of 250 they do not.
    if (scene.highestBet > 0 && isChair(GetMeChairID()) && scene.bets[GetMeChairID()] == 0)
        m_prompts->offerBets(scene.highestBet, m_times.cbTimeAddScore);
    m_prompts->show(OxPrompts::WaitJetton, true);
    SetGameClock(GetMeChairID(), CLOCK_ACTION, m_times.cbTimeAddScore);
}

// Meant for a scene's status alone. During live play GS_OPEN_CARD is already set while bets are
// taken, and this would answer Opening too early.
OxTable::RoundPhase OxTable::phaseOf(std::uint8_t sceneStatus) {
    switch (sceneStatus) {
    case GS_CALL_BANKER:
        return RoundPhase::Calling;
    case GS_ADD_SCORE:
        return RoundPhase::Betting;
    case GS_OPEN_CARD:
        return RoundPhase::Opening;
    default:
        return RoundPhase::None;
    }
}

// Outside a match room the player is reported ready straight away, so no start button is needed.
void OxTable::restoreFreeScene() {
    if (!isMatchRoom() && me().cbUserStatus != USER_STATUS_READY)
        sendReady();
    m_btStart->setVisible(false);
    offerSwitchTable();
}

void OxTable::restorePlayers(const Scene& scene) {
    m_cbPlayStatus = scene.playStatus;
    m_cbOpenOx.fill(NOT_OPENED);
    m_prompts->clear();
    for (std::uint16_t chair = 0; isChair(chair); ++chair) {
        SetUserTableScore(chair, scene.bets[chair]);
        const tagUserInfo* user = GetTableUserItem(chair);
        // The waiting mark goes to a seated user who has no part in the round; empty chairs and
        // onlookers get none.
        if (UserLayer* seat = seatOf(chair))
            seat->showWaitNext(user && user->cbUserStatus != USER_STATUS_LOOKON && !plays(chair));
    }
    hideRoundButtons();
    if (!plays(GetMeChairID()))
        offerSwitchTable();
}

void OxTable::restoreHands(const Scene& scene) {
    m_cbOpenOx = scene.opened;
    for (std::uint16_t chair = 0; isChair(chair); ++chair) {
        if (!plays(chair) || !placeOf(chair))
            continue;
        if (IsCurrentUser(chair))
            restoreOwnHand(scene.cards[chair], scene.opened[chair]);
        else
            placeOf(chair)->showBacks();
        // Any opening earns the mark, with an ox or without.
        if (scene.opened[chair] != NOT_OPENED)
            ShowOpenCard(chair);
    }
    m_prompts->show(OxPrompts::WaitOpen, true);
    SetGameClock(GetMeChairID(), CLOCK_ACTION, m_times.cbTimeOpenCard);
}

void OxTable::restoreOwnHand(Hand cards, std::uint8_t opened) {
    if (opened == NOT_OPENED) {
        CGameLogic::SortCardList(cards);
        // A scene opens nothing by itself, unlike a deal; the player's opening counts the special type.
        return m_arranger->begin(cards, specialTypeOf(cards));
    }
    // An opened hand can no longer be arranged. It is shown grouped only if it was opened with an
    // ox, is no special hand and really holds an ox; otherwise the backs are shown.
    m_arranger->end();
    OxPlace& place = m_places[m_variant.ownView];
    if (opened == OPENED_WITH_OX && m_variant.bestType(cards) <= CGameLogic::kOxOx &&
        base::verify(CGameLogic::GetOxCard(cards), "a hand opened with an ox holds one"))
        place.showGrouped(cards);
    else
        place.showBacks();
}

// ---- Marks

void OxTable::SetBankerUser(std::uint16_t chair) {
    // Kept for `OnSubGameEnd`, which starts its search after this chair. INVALID_CHAIR matches no
    // seat and so clears the mark everywhere.
    m_wBankerUser = chair;
    for (UserLayer* seat : seats())
        seat->showBankerUser(seat == seatOf(chair));
}

// Once somebody has been waited for, the table's notice stays through the player's own turn.
void OxTable::SetWaitCall(std::uint16_t chair) {
    UserLayer* seat = seatOf(chair);
    if (seat)
        seat->showWaitCall(!IsCurrentUser(chair));
    if (!IsCurrentUser(chair))
        m_prompts->show(OxPrompts::WaitCall, seat != nullptr);
}

void OxTable::SetUserTableScore(std::uint16_t chair, std::int64_t amount) {
    if (chair == INVALID_CHAIR)
        for (OxPlace& place : m_places)
            place.showBet(0);
    else if (OxPlace* place = placeOf(chair))
        place->showBet(amount);
}

void OxTable::ShowOpenCard(std::uint16_t chair) {
    if (UserLayer* seat = seatOf(chair); seat && !IsCurrentUser(chair))
        seat->showOpenCard(true);
}

// What goes whenever the round moves on before the cards are dealt.
void OxTable::hideTurnMarks() {
    m_btStart->setVisible(false);
    // A player who sits the round out keeps the button and may still change tables.
    if (plays(GetMeChairID()))
        m_btSwitchTable->setVisible(false);
    for (UserLayer* seat : seats()) {
        seat->showReady(false);
        seat->showWaitCall(false);
    }
    // Must be asked before the buttons are hidden below, because the answer depends on the call
    // still being open.
    if (m_prompts->isAskingForCall())
        KillGameClock();
    m_prompts->showCallButtons(false);
}

// ---- The frame's hooks

void OxTable::onUserEnter(const tagUserInfo& user) {
    SeatedTable::onUserEnter(user);
    UserLayer* seat = seatOf(user.wChairID);
    // Between rounds nobody needs a waiting mark. During one, a newcomer without a play status
    // gets it.
    if (!seat || GetGameStatus() == GAME_STATUS_FREE)
        return;
    if (!plays(user.wChairID))
        seat->showWaitNext(true);
    if (!IsCurrentUser(user.wChairID))
        return;
    hideRoundButtons();
    if (!plays(user.wChairID))
        offerSwitchTable();
}

void OxTable::onUserSit(const tagUserInfo& user) {
    SetUserTableScore(INVALID_CHAIR, 0);
    m_prompts->hideNotices();
    SeatedTable::onUserSit(user);
}

void OxTable::OnEventGameClockInfo(std::uint16_t chair, std::uint16_t clockId, std::uint32_t secondsLeft) {
    // The start clock matters only for the own chair. At zero it takes the player away from the
    // table and the call clock declines; the action clock does nothing here, since the arranger
    // has its own timer for opening.
    const bool concernsPlayer =
        clockId == CLOCK_ACTION || clockId == CLOCK_CALL_BANKER || (clockId == CLOCK_START && IsCurrentUser(chair));
    if (!concernsPlayer || secondsLeft > kWarningSeconds)
        return;
    if (secondsLeft > 0)
        PlaySound("sound/game/GAME_WARN.wav");
    else if (clockId == CLOCK_START)
        menuDisconnect(POPUP_OK);
    else if (clockId == CLOCK_CALL_BANKER)
        OnBanker(false);
}

void OxTable::OnMessageTip(int phrase) {
    CMD_C_Tip tip{GetMeChairID(), static_cast<std::uint32_t>(phrase)};
    tip.szText.fill(phraseText(phrase));
    sendGame(SUB_C_TIP, tip);
    SeatedTable::OnMessageTip(phrase);
}

// With the play status zeroed and the phase at None, `plays` is false for each chair and
// `countsNow` turns the round's messages down.
void OxTable::initGameClientEngine() {
    m_phase = RoundPhase::None;
    SetGameStatus(GAME_STATUS_FREE);
    disownClock();
    m_cbPlayStatus = {};
}

void OxTable::ClearTable() {
    initGameClientEngine();
    // Stopped before the screen is cleared, so that no callback brings the start button back
    // afterwards.
    m_showdown->stopAllAction();
    m_prompts->clear();
    m_arranger->end();
    for (OxPlace& place : m_places)
        place.clear();
    for (UserLayer* seat : seats())
        seat->showWaitNext(false);
    hideRoundButtons();
    SetBankerUser(INVALID_CHAIR);
}

// Reached from the button and from the timer of a match room. The old table is wiped before the
// request goes out, so its scores and cards do not linger.
void OxTable::menuSwitchTable() {
    KillGameClock();
    for (UserLayer* seat : seats())
        seat->forgetScore();
    ClearTable();
    sendChangeTable();
}

void OxTable::menuBackCallback() {
    if (askDuringRound())
        return;
    leave();
    audio().stopAllEffects();
}

void OxTable::onBackKey() {
    if (!askDuringRound())
        menuDisconnect(POPUP_OK);
}

// True means that the question is on the screen and the caller must not leave by itself. The
// status of the opening, which is set as soon as a round starts, selects the text "GoBackScore";
// earlier, as during the call, it is "GoBack".
bool OxTable::askDuringRound() {
    if (GetGameStatus() == GAME_STATUS_FREE)
        return false;
    askToStandUp(GetGameStatus() == GS_OPEN_CARD ? "GoBackScore" : "GoBack");
    return true;
}
