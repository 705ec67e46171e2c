/*
 * Runs a betting table from the server's messages, with pause, betting and end following one
 * another through enterPhase(). The figures lie in m_round, which the areas, the banker board and
 * the queue share, and update() redraws from it on a timer and after changes. At an end the dealer
 * plays out the cards and reports to onHandsOpened(), which books the result. If another round's
 * message comes first, bookCutRound() books it instead. A scene message drops what is being
 * played, clears the table and restores it from the record.
 */
#include "Betting/BettingTable.h"

#include "Betting/InfoPanels.h"
#include "Core/Helpers.h"
#include "Table/GameAudioLayer.h"
#include "base/Saturating.h"
#include "engine/Layout.h"

using namespace engine;
using namespace NsBetting;
using base::saturatingAdd;
using base::saturatingSubtract;

namespace {

constexpr std::uint16_t CLOCK_FREE = 99;
constexpr std::uint16_t CLOCK_PLACE_JETTON = 100;
constexpr std::uint16_t CLOCK_GAME_END = 301;
constexpr std::uint16_t CLOCK_OPEN_EARLY = 303;

constexpr float kRefreshSeconds = 0.1f;
constexpr std::uint32_t kLongestClock = 99;
constexpr std::uint32_t kWarningSeconds = 5;
constexpr std::int64_t kChipSoundGap = 100; // milliseconds

struct Phase {
    std::uint16_t clock;
    const char* picture;
};

// Any status other than the betting and the end counts as the pause.
Phase phaseOf(std::uint8_t status) {
    switch (status) {
    case GS_PLACE_JETTON:
        return {CLOCK_PLACE_JETTON, "res/Bank/m_picStateOxBattleJetton.png"};
    case GS_GAME_END:
        return {CLOCK_GAME_END, "res/Bank/m_picStateOxBattleEnd.png"};
    default:
        return {CLOCK_FREE, "res/Bank/m_picStateOxBattleFree.png"};
    }
}

Node* addCentred(Node* parent, Node* layout) {
    return parent->add(layout, visibleCentre() - layout->getContentSize().centre());
}

} // namespace

// The parts look up their nodes below m_root, and m_earlyDigits below m_earlyPanel, so those two
// must be initialised first. Members are initialised in the order of their declaration, not of
// this list. Several parts also keep references to m_round or to the table itself, so they must
// not outlive it.
BettingTable::BettingTable(const BettingVariant& variant)
    : TableFrame(
          {.kind = variant.kind, .disconnectsOnExit = true, .music = "sound/game/BG_MUSIC.mp3", .logsArrivals = false}),
      m_variant(variant), m_root(addCentred(this, loadLayout(variant.layout))),
      m_pAudioLayer(add(GameAudioLayer::Create())),
      m_areas(m_root, variant, m_round, [this](std::size_t area) { OnJettonDown(area); }), m_chipBar(m_root),
      m_dealer(m_root, variant, [this] { onHandsOpened(); }), m_trend(m_root, variant.style.trendColumns),
      m_banker(m_root, *this, m_round),
      m_queue(m_root, *this, m_round, std::bind_front(&BettingTable::activeMission, this)),
      m_bank(m_root, connection(), std::bind_front(&BettingTable::activeMission, this)),
      m_clockDigits(findChild<AtlasLabel>(m_root, "Panel_Clock/AtlasLabel_1")),
      m_statePicture(findChild<Sprite>(m_root, "Panel_Clock/Image_State")),
      m_myScore(findChild<Label>(m_root, "Text_MeScore")), m_myWinScore(findChild<Label>(m_root, "Text_MeWinScore")),
      m_earlyPanel(findChild(m_root, "Panel_TiqianKaipai")),
      m_earlyDigits(findChild<AtlasLabel>(m_earlyPanel, "AtlasLabel")) {
    bindScreen();
    schedule(&BettingTable::update, kRefreshSeconds);
    // Comes last because it uses all the parts, and ends with the first update().
    ClareScene();
}

void BettingTable::bindScreen() {
    bindClick(m_root, "Button_Return", [this] { onReturnButton(); });
    findChild<Sprite>(m_root, "Head_Me")->setPicture(headOf(GENDER_MALE));
    bindRulePage(m_root, m_variant.ruleKeys);
    bindPlayerList(m_root, *this);

    for (const char* name : {"Button_4", "Button_5"})
        bindClick(m_root, name, [this] { SoundControl(); });
    findChild(m_root, "Button_5")->setVisible(false);
}

// ---- What the player does

void BettingTable::onReturnButton() {
    playClick();
    // Queueing or holding the bank is tested before the phase, so such a player is asked even
    // during the pause. Only someone without either leaves at once, and only in the pause.
    if (m_queue.state() == BankerQueue::State::Queued)
        askToStandUp("GoBackBankerList");
    else if (m_queue.state() == BankerQueue::State::Banker)
        askToStandUp("GoBackBanker");
    else if (GetGameStatus() != GAME_STATUS_FREE)
        askToStandUp("GoBack");
    else
        leave();
}

void BettingTable::SoundControl() {
    m_pAudioLayer->setVisible(true);
}

// The server decides about the moment and the limits, and echoes the chips that it takes.
void BettingTable::OnJettonDown(std::size_t area) {
    const auto chip = m_chipBar.currentJetton();
    // The banker does not bet against himself, and without a chosen chip the click does nothing.
    if (chip && !IsCurrentUser(m_round.m_wBankerUser))
        sendGame(SUB_C_PLACE_JETTON, CMD_C_PlaceJetton{static_cast<std::uint8_t>(area), betting::szJettonGold[*chip]});
}

// Without a connection the request is lost, and the player repeats it after the new log-on.
void BettingTable::activeMission(TableMission mission) {
    if (ensureConnected())
        doMission(mission);
}

void BettingTable::doMission(TableMission mission) {
    switch (mission) {
    case TableMission::BankSave:
        return m_bank.sendSave();
    case TableMission::BankTake:
        return m_bank.sendTake();
    case TableMission::BankQuery:
        return m_bank.OnBnClickedFresh();
    case TableMission::ApplyBanker:
        return sendGame(SUB_C_APPLY_BANKER);
    case TableMission::CancelBanker:
        return sendGame(SUB_C_CANCEL_BANKER);
    case TableMission::GrabBanker:
        return sendGame(SUB_C_GRAB_BANKER, CMD_C_GrabBanker{GetMeChairID()});
    case TableMission::None:
        return;
    }
}

// ---- The frame's messages

void BettingTable::onLogonFinish() {
    m_trend.expectHistory();
    TableFrame::onLogonFinish();
}

void BettingTable::onUserEnter(const tagUserInfo& user) {
    if (isMe(user)) {
        m_round.coins = user.lScore;
        findChild<Sprite>(m_root, "Head_Me")->setPicture(headOf(user.cbGender));
        findChild<Label>(m_root, "Text_MeName")->setString(omitString(user.szNickName.view(), 4, 4));
        storeScore(user.lScore);
    }
    // Done for strangers too: the newcomer may sit in the banker's chair, whose plaque then gets a
    // face and a name.
    update(0);
}

void BettingTable::onCloseAfterRound(const std::string& text) {
    // Kept because OnSubGameFree() shows the farewell again once the round is over. ClareScene()
    // cancels it.
    m_strCloseMessage = text;
    m_bCloseAfterGame = true;
    showFarewell(text);
}

void BettingTable::onOtherMessage(TCP_Command command, wire::Payload payload) {
    if (command.wMainCmdID != MAIN_GR_BANK)
        return;
    const auto coins = m_bank.onReply(command.wSubCmdID, payload);
    // A reply that carries no balance leaves the coins as they are.
    m_round.coins = coins.value_or(m_round.coins);
    if (coins && command.wSubCmdID == SUB_GR_BANK_SUCCESS)
        onBankSuccess();
}

void BettingTable::onBankSuccess() {
    // The score line has two readings, and a bank transfer must redraw the one that fits the
    // phase.
    if (GetGameStatus() == GS_GAME_END)
        showCoinsWithResult();
    else
        showCoinsLessBets();
    update(0);
}

void BettingTable::OnEventGameClockInfo(std::uint16_t, std::uint16_t clockId, std::uint32_t secondsLeft) {
    if (clockId == CLOCK_PLACE_JETTON && secondsLeft <= kWarningSeconds)
        PlaySound("sound/game/TIME_WARN.mp3");
    // The early opening counts down on its own panel, which closes at 0 unless the end or a new
    // round has closed it before.
    if (clockId == CLOCK_OPEN_EARLY) {
        m_earlyDigits->setString(std::to_string(secondsLeft));
        if (secondsLeft == 0)
            m_earlyPanel->setVisible(false);
    }
}

// ---- The round

void BettingTable::onGameMessage(std::uint16_t sub, wire::Payload payload) {
    switch (sub) {
    case SUB_S_GAME_START:
        return OnSubGameStart(payload);
    case SUB_S_PLACE_JETTON:
        return OnSubPlaceJetton(payload);
    case SUB_S_PLACE_JETTON_FAIL:
        return OnSubPlaceJettonFail(payload);
    case SUB_S_CHANGE_BANKER:
        return OnSubChangeBanker(payload);
    case SUB_S_CANCEL_BANKER:
        if (const auto cancel = payload.exact<CMD_S_CancelBanker>())
            m_queue.OnSubUserCancelBanker(cancel->szCancelUser.view());
        return;
    case SUB_S_APPLY_LIST:
        return OnAllUserApplyUserList(payload);
    case SUB_S_OPEN_EARLY:
        return onOpenEarly();
    }
}

// Entering the pause or the betting opens a round, and entering its end closes it. An early open ends the betting
// without the end, so the round stays open until the end comes.
void BettingTable::enterPhase(std::uint8_t status, std::uint32_t seconds) {
    m_bRoundOpen = status != GS_GAME_END;
    SetGameStatus(status);
    SetGameClock(GetMeChairID(), phaseOf(status).clock, seconds);
}

void BettingTable::OnSubGameFree(std::uint8_t seconds, std::optional<std::uint16_t> bankerTime) {
    // Set before clearRound(), which may book a cut round and then shows the banker's figures with
    // this count. Without a count in the message the old one stays.
    m_round.m_wBankerTime = bankerTime.value_or(m_round.m_wBankerTime);
    enterPhase(GAME_STATUS_FREE, seconds);
    clearRound();
    if (m_bCloseAfterGame)
        showFarewell(m_strCloseMessage);
}

void BettingTable::OnSubGameStart(wire::Payload payload) {
    const auto start = payload.exact<CMD_S_GameStart>();
    if (!start)
        return;
    // The start's banker score already holds the last round's result.
    bookCutRound();
    SetBankerInfo(start->wBankerUser, start->lBankerScore);
    m_round.bets.m_lMeMaxScore = start->lUserMaxScore;
    enterPhase(GS_PLACE_JETTON, start->cbTimeLeave);
    PlaySound("sound/game/SPECIAL_START.mp3");
    // A cut round has been booked above, before the new banker's figures were set, so here only
    // the table is left to clear.
    clearRound();
    m_banker.hideMarks();
}

// The server takes chips only while the betting lasts, so an echo outside it is no chip of this round.
void BettingTable::OnSubPlaceJetton(wire::Payload payload) {
    const auto bet = payload.exact<CMD_S_PlaceJetton>();
    // The echo names a chip by its value, while the areas work with its number: 50000 is chip 3,
    // counted from 0, and 300 is no chip at all.
    const auto chip = bet ? betting::chipOf(bet->lJettonScore) : std::nullopt;
    if (!chip || !m_variant.rules.isArea(bet->cbJettonArea))
        return;
    if (GetGameStatus() != GS_PLACE_JETTON)
        return;
    const bool mine = IsCurrentUser(bet->wChairID);
    // An own chip starts from its place on the chip bar; for other players no starting point is
    // given.
    m_areas.AddJetton(bet->cbJettonArea, *chip,
                      mine ? std::optional(m_chipBar.GetMeJettonStartMovePos(*chip)) : std::nullopt);
    if (mine)
        showCoinsLessBets();
    // Many players bet at once, so the sounds are spaced out: chips at 0, 60 and 130 ms sound at 0
    // and 130.
    if (TimeNow() - m_lastChipSound > kChipSoundGap) {
        PlaySound("sound/game/ADD_SCORE.wav");
        m_lastChipSound = TimeNow();
    }
    update(0);
}

// Nothing was booked when the chip was sent, so only the size is checked.
void BettingTable::OnSubPlaceJettonFail(wire::Payload payload) {
    payload.exact<CMD_S_PlaceJettonFail>();
}

void BettingTable::onOpenEarly() {
    // Sets the status and the clock without enterPhase(), which would mark the round as closed and
    // make OnSubGameEnd() ignore the real end that is still to come.
    KillGameClock();
    SetGameStatus(GS_GAME_END);
    SetGameClock(GetMeChairID(), CLOCK_OPEN_EARLY, kOpenEarlySeconds);
    m_earlyPanel->setVisible(true);
    m_earlyDigits->setString(std::to_string(kOpenEarlySeconds));
    // update() refreshes the pool only during the betting, which has just ended, so it is brought
    // up to date here once more.
    m_areas.UpdateJettonPool();
}

// An end while no round is open is one that the server says again: the round has been booked once.
void BettingTable::OnSubGameEnd(const Result& result, betting::Card cutCard, std::uint16_t bankerTime,
                                std::uint8_t seconds) {
    if (!m_bRoundOpen)
        return;
    // Must come before the cards and results below are overwritten, since the booking of the
    // earlier round still reads them.
    bookCutRound();
    enterPhase(GS_GAME_END, seconds);
    base::log("开始发牌{:+<51}", "");
    m_dealer.setCards(result.cards);
    m_dealer.showCutCard(cutCard);
    // A result that is already on show is not dealt a second time.
    if (!m_bEndShown)
        m_dealer.dealAfterPause();

    // Only stored for now: the own result reaches the winnings and the score line when the hands
    // lie open.
    m_round.m_lMeCurGameScore = result.mine;
    m_round.m_lBankerCurGameScore = result.bankers;
    m_round.m_lBankerWinScore = saturatingAdd(m_round.m_lBankerWinScore, result.bankers);
    // The banker's score takes the result once, either here or in bookResult(), depending on the
    // game's style. A score of 5000 and a result of -800 make 4200 by both ways.
    if (!m_variant.style.paysBankerOnShow)
        m_round.m_lBankerScore = saturatingAdd(m_round.m_lBankerScore, result.bankers);
    m_round.m_wBankerTime = bankerTime;
    m_earlyPanel->setVisible(false);
    m_areas.UpdateJettonPool();
}

// Shows and books the result but adds no trend row. restorePlay() relies on that, as it calls this
// directly for a round that had ended before the scene came.
void BettingTable::ShowEnd() {
    m_dealer.showResults(m_round.m_lMeCurGameScore, m_round.m_lBankerCurGameScore);
    bookResult();
    showCoinsWithResult();
    logBankerTime("ShowEnd");
    m_bEndShown = true;
}

void BettingTable::onHandsOpened() {
    // Adds the trend row and yields the winners, which are marked on the areas only after the
    // result has been shown.
    const betting::HandSet winners = CalResult();
    ShowEnd();
    m_areas.showMarks(winners);
}

// Adds to running totals, so it must run once for each round. Its callers are ShowEnd() for a
// round that was played out and bookCutRound() for one that was not.
void BettingTable::bookResult() {
    if (m_variant.style.paysBankerOnShow)
        m_round.m_lBankerScore = saturatingAdd(m_round.m_lBankerScore, m_round.m_lBankerCurGameScore);
    m_round.m_lMeWinScore = saturatingAdd(m_round.m_lMeWinScore, m_round.m_lMeCurGameScore);
    m_banker.showFigures();
}

// A message of the next round may come before the last one has been played out. The screen is the new round's then,
// so the old one gets only its trend row, its share of the winnings and the banker's figures.
void BettingTable::bookCutRound() {
    if (!m_dealer.isPlaying())
        return;
    // Stopped first, so that the dealer does not go on to report open hands and have the same
    // round booked again.
    m_dealer.stop();
    CalResult();
    bookResult();
}

betting::HandSet BettingTable::CalResult() {
    const betting::HandSet winners = m_variant.rules.DeduceWinner(m_dealer.cards());
    // The flag is false for a round without own bets, and also for one whose gains and losses add
    // up to 0.
    m_trend.AddRecord(winners, m_round.m_lMeCurGameScore != 0);
    return winners;
}

// Books before it clears, because the booking reads the dealer's cards. Resetting m_bEndShown lets
// the next end be dealt.
void BettingTable::clearRound() {
    bookCutRound();
    m_dealer.HideCardEvent();
    m_areas.ClareJetton();
    m_earlyPanel->setVisible(false);
    m_bEndShown = false;
}

// ---- The banker

void BettingTable::SetBankerInfo(std::uint16_t chair, std::int64_t score) {
    m_round.m_wBankerUser = chair;
    m_round.m_lBankerScore = score;
    // The chips go at once, without waiting for the next update().
    if (IsCurrentUser(chair))
        m_chipBar.disable();
    m_banker.showFigures();
    logBankerTime("SetBankerInfo");
}

void BettingTable::OnSubChangeBanker(wire::Payload payload) {
    const auto change = payload.exact<CMD_S_ChangeBanker>();
    if (!change)
        return;
    // A new banker starts with no rounds and no winnings. Both are reset before SetBankerInfo(),
    // which puts the figures on the screen.
    m_round.m_lBankerWinScore = 0;
    m_round.m_wBankerTime = 0;
    SetBankerInfo(change->wBankerUser, change->lBankerScore);
    logBankerTime("OnSubChangeBanker");
    // The queue looks the banker up in m_round, so the new chair must already be set there.
    m_queue.onBankerChanged();
    m_banker.announceChange();
}

void BettingTable::OnAllUserApplyUserList(wire::Payload payload) {
    const auto list = payload.exact<CMD_S_ApplyList>();
    if (!list)
        return;
    // The server repeats the list, but replace() is true only when the grab is new, so the price
    // is taken once. It lowers both the betting capital and the coins shown.
    if (m_queue.replace(list->wApplyUser, list->wGrabUser)) {
        m_round.bets.m_lMeMaxScore = saturatingSubtract(m_round.bets.m_lMeMaxScore, kGrabPrice);
        m_round.coins = saturatingSubtract(m_round.coins, kGrabPrice);
        showCoinsLessBets();
    }
}

// ---- Scenes

void BettingTable::onEventSceneMessage(std::uint8_t status, wire::Payload payload) {
    // An unknown status returns before anything is cleared, so the table stays as it was.
    if (status != GAME_STATUS_FREE && status != GS_PLACE_JETTON && status != GS_GAME_END)
        return;
    // The readers only fill in what the record holds, so leftovers of the earlier state have to go
    // first.
    ClareScene();
    if (status == GAME_STATUS_FREE)
        readFreeScene(payload);
    else
        readPlayScene(payload);
}

// The winnings start again from here, so a round that is being played out is dropped.
void BettingTable::ClareScene() {
    // Must precede clearRound(): with the dealer stopped, bookCutRound() finds nothing being
    // played and books nothing.
    m_dealer.stop();
    clearRound();
    m_chipBar.forgetChoice();
    m_bCloseAfterGame = false;
    m_round.m_lBankerWinScore = 0;
    m_round.m_lMeWinScore = 0;
    for (const char* name :
         {"Panel_PlayerList", "Panel_BankInfo", "Panel_WebRule", "Panel_ApplyBank", "Panel_OxBattleBank"})
        findChild(m_root, name)->setVisible(false);
    m_banker.hideMarks();
    update(0);
}

void BettingTable::restoreState(const SceneState& scene) {
    m_round.bets.m_lMeMaxScore = scene.capital;
    m_round.bets.m_lLimitScore = scene.limit;
    // Set before SetBankerInfo(), which displays and logs this count.
    m_round.m_wBankerTime = scene.bankerTime;
    m_round.m_lBankerWinScore = scene.bankerWinScore;
    SetBankerInfo(scene.banker, scene.bankerScore);
    m_areas.UpdateJettonPool();
}

void BettingTable::restoreFree(const SceneState& scene) {
    restoreState(scene);
    enterPhase(GAME_STATUS_FREE, scene.seconds);
    showCoinsLessBets();
    logBankerTime("GAME_STATUS_FREE");
}

void BettingTable::restorePlay(const SceneState& scene, const SceneBets& bets, const Result& result) {
    const bool ended = bets.status == GS_GAME_END;
    // Any other status is reported, and the table stays as ClareScene() left it.
    if (!ended && !base::verify(bets.status == GS_PLACE_JETTON, "a round is running"))
        return;
    // Areas count from 1, so entry 0 of both score lists is passed over; isArea() ends the loop
    // after the game's last area.
    for (std::size_t area = 1; m_variant.rules.isArea(area); ++area)
        m_areas.restore(area, bets.all[area], bets.mine[area]);
    if (ended) {
        m_dealer.setCards(result.cards);
        // The round was over before the scene came, so the hands are opened without the dealing.
        m_dealer.openAtOnce();
        m_round.m_lMeCurGameScore = result.mine;
        m_round.m_lBankerCurGameScore = result.bankers;
        // ShowEnd() displays the banker's figures, so the count has to be there before
        // restoreState() sets it with the rest.
        m_round.m_wBankerTime = scene.bankerTime;
        ShowEnd();
    } else {
        showCoinsLessBets();
    }
    // Follows ShowEnd() on purpose: booking may have added the result to the banker's score, and
    // the record's own figure now replaces that sum.
    restoreState(scene);
    // For an end this also closes the round, so an end message that the server sends again is
    // ignored.
    enterPhase(bets.status, scene.seconds);
    logBankerTime("GS_GAME_END");
}

// ---- The figures on the screen

void BettingTable::update(float) {
    // The clock shows at most two digits: 99 stays, while a reading of 100 is set to 0.
    if (gameClock().secondsLeft > kLongestClock)
        SetGameClock(gameClock().chair, gameClock().id, 0);
    m_clockDigits->setString(std::to_string(gameClock().secondsLeft));
    m_statePicture->setPicture(phaseOf(GetGameStatus()).picture);
    m_areas.showTotals();
    m_myWinScore->setString(MakeString(m_round.m_lMeWinScore));
    m_banker.showUser();
    updateChipBar();
    // Outside the betting the pool stands still; the end, the early opening and a restored scene
    // each refresh it themselves.
    if (GetGameStatus() == GS_PLACE_JETTON)
        m_areas.UpdateJettonPool();
}

void BettingTable::updateChipBar() {
    const bool hasOpponent = m_round.m_wBankerUser != INVALID_CHAIR && !IsCurrentUser(m_round.m_wBankerUser);
    const bool admitted = !m_variant.style.needsPlayingStatus || me().cbUserStatus == USER_STATUS_PLAYING;
    // Betting needs a banker other than the own user, the betting phase and, in some variants, the
    // status of a playing user.
    if (!hasOpponent || !admitted || GetGameStatus() != GS_PLACE_JETTON)
        return m_chipBar.disable();
    const std::int64_t unspent =
        saturatingSubtract(m_round.bets.m_lMeMaxScore, betting::sumOf(m_round.bets.m_lUserJettonScore));
    // With a capital of 1000, own bets of 100 and a liability of 3, the first figure is 900 / 3 =
    // 300. The room is at most (1000 - 300) / 3 = 233, so 233 is offered at best.
    m_chipBar.offer(std::min(unspent / m_variant.rules.liability, GetUserMaxJetton()));
}

std::int64_t BettingTable::GetUserMaxJetton() const {
    const std::int64_t room = m_round.bets.room(m_variant.rules, m_round.bankerScore());
    // With a limit on each area, room() already counts an overdrawn area limit as 0. A negative
    // figure then means that the banker's or the player's coins fall short, and it is reported. In
    // the other games it just becomes 0.
    base::verify(room >= 0 || !m_variant.rules.limitIsPerArea, "the bets are covered");
    return std::max<std::int64_t>(room, 0);
}

void BettingTable::showCoinsLessBets() {
    // The coins do not include the running bets: 1000 coins with 200 on the table show as 800.
    m_myScore->setString(
        MakeString(saturatingSubtract(m_round.coins, betting::sumOf(m_round.bets.m_lUserJettonScore))));
}

void BettingTable::showCoinsWithResult() {
    // The bets are not taken off here: 1000 coins and a result of 150 show as 1150.
    m_myScore->setString(MakeString(saturatingAdd(m_round.coins, m_round.m_lMeCurGameScore)));
}

void BettingTable::logBankerTime(std::string_view moment) const {
    if (m_variant.style.logsBankerTime)
        base::log("{} 局数：{}", moment, m_round.m_wBankerTime);
}
