/*
 * Follows the server's messages through a landlord round and turns them into calls on the board,
 * the calling buttons and the play. The status goes from GAME_STATUS_FREE to GS_CALL_SCORE at the
 * deal, to GS_PLAY_CARD once a landlord is named, and back with the result; a scene can enter at
 * any of the three. Handlers check the payload's size and any chairs in it before they change the
 * table. Clearing has to come before filling, since enterRound also wipes the landlord and the
 * stakes. Clock ticks drive automatic play, whose flag changes only when the server reports it.
 */
#include "Land/GameLand.h"

#include "Core/GlobalConfig.h"
#include "Core/Helpers.h"
#include "Core/PopupLayer.h"
#include "Land/LandCalling.h"
#include "Land/LandPlay.h"
#include "Table/MuteButtons.h"
#include "Table/TrusteeLayer.h"
#include "Table/UserLayer.h"
#include "base/Random.h"
#include "engine/Audio.h"
#include "net/NetUtil.h"

using namespace engine;
using namespace NsLand;

namespace {

const SeatedLayout kLayout{.seats = {{-350, 137}, {-350, -67}, {350, 137}},
                           .clocks = {{-270, 130}, {-270, -67}, {270, 130}},
                           .clockPicture = "Land/pic_BgTimer.png",
                           .startPictures = "Land/bt_Start",
                           .switchPictures = "Land/bt_SwitchTable",
                           .start = {155, -190},
                           .switchBesideStart = {0, -190},
                           .switchAlone = {0, -130},
                           .greyFaces = 19};

constexpr int kResultZOrder = 5;
constexpr std::uint32_t kWarningSeconds = 5;
constexpr int kTimeOutsBeforeTrustee = 3;
constexpr int kMostSwitchRequests = 100;

/// What the server says about the round under way. The deal opens a round, and the rest may come at any time.
constexpr std::uint16_t kRoundMessages[] = {SUB_S_CALL_SCORE, SUB_S_BANKER_INFO, SUB_S_OUT_CARD, SUB_S_PASS_CARD,
                                            SUB_S_GAME_CONCLUDE};

} // namespace

GameLand::GameLand() : SeatedTable({.kind = KIND_LAND, .seats = kChairs, .ownView = LandBoard::kOwnView}, kLayout) {
    addSprite(this, "Land/bg_GameLand.png", visibleCentre());
    // The board comes first because the calling and the play are built on it.
    m_board = add(make<LandBoard>(*this), {}, 1);
    m_calling = add(make<LandCalling>(*this, *m_board, m_times), {}, kButtonZOrder);
    m_play = add(make<LandPlay>(*this, *m_board, m_times), {}, kButtonZOrder);
    m_play->onOwnPlay([this] { m_nTimeOutCount = 0; });
    m_result = add(make<ResultLayer>(), {0, 5}, kResultZOrder);
    m_trusteeLayer = hidden(add(TrusteeLayer::create(this), {}, 7));
    hidden(addSprite(this, "Land/pic_NoLeave.png", visibleCentre() + Vec2{0, -15}, 8));
    buildButtons();
}

Scene* GameLand::createScene() {
    return Scene::create(make<GameLand>());
}

void GameLand::buildButtons() {
    const auto place = [this](const char* pictures, Vec2 offset, std::function<void()> action) {
        return addButton(this, pictures, visibleCentre() + offset, std::move(action), kButtonZOrder);
    };
    place("Land/bt_Back", {-351, 211}, [this] { menuBackCallback(); });
    place("Land/bt_Message", {-201, 211}, [this] { menuChatCallback(); });
    m_btTrustee = place("Land/bt_Trustee", {298, 211}, [this] { menuTrustee(); });
    m_btCancelTrustee = hidden(place("Land/bt_CancelTrustee", {298, 211}, [this] { menuCancelTrustee(); }));
    m_btExit = hidden(place("Land/bt_Exit", {-155, -190}, [this] { menuBackCallback(); }));
    add(make<MuteButtons>("Land/bt_Sound", "Land/bt_NoSound", MuteButtons::Scope::Effects),
        visibleCentre() + Vec2{363, 211}, kButtonZOrder);
    // These are offered together with the result, and must not look disabled under its shade.
    for (Button* button : {m_btExit, m_btSwitchTable, m_btStart})
        button->setLocalZOrder(kResultZOrder);
}

// ---- Scenes

void GameLand::onEventSceneMessage(std::uint8_t status, wire::Payload payload) {
    // A free scene needs no chair of one's own, but restorePlayScene picks a hand count with
    // GetMeChairID().
    if (status == GAME_STATUS_FREE)
        restoreFreeScene(payload);
    else if (!verifyChair(GetMeChairID()))
        return;
    else if (status == GS_CALL_SCORE)
        restoreCallScene(payload);
    else if (base::verify(status == GS_PLAY_CARD, "the scene is one of the game's"))
        restorePlayScene(payload);
}

void GameLand::restoreFreeScene(wire::Payload payload) {
    const auto scene = payload.exact<CMD_S_StatusFree>();
    if (!scene)
        return;
    // Only a round still open on this side is cleared. If the status is free already, a result on
    // show stays, whereas enterRound would close it.
    if (GetGameStatus() != GAME_STATUS_FREE)
        enterRound(GAME_STATUS_FREE);
    m_play->stop();
    m_times = scene->times;
    setStakes(0, 0);
    m_lCellScore = scene->lCellScore;
    showTrusteeButton(false);
    showTrusteeMarks(scene->cbTrustee);
    // A match room stops here: no ready message goes out and no button is offered.
    if (isMatchRoom())
        return hideRoundButtons();
    if (me().cbUserStatus != USER_STATUS_READY)
        sendReady();
    m_btSwitchTable->setPosition(visibleCentre() + kLayout.switchAlone);
    m_btSwitchTable->setVisible(true);
}

void GameLand::restoreCallScene(wire::Payload payload) {
    const auto scene = payload.exact<CMD_S_StatusCall>();
    if (!scene || !verifyChairOrNobody(scene->wCurrentUser))
        return;
    // Must precede the lines below, as it empties the board and sets the stakes to zero.
    enterRound(GS_CALL_SCORE);
    m_times = scene->times;
    setStakes(scene->lCellScore, scene->cbBankerScore);
    m_board->deal(scene->cbHandCardData);
    for (std::uint16_t chair = 0; chair < kChairs; ++chair)
        m_board->SetUserCallScore(chair, scene->cbCallScore[chair]);
    showTrusteeButton(m_bTrustee);
    m_trusteeLayer->setVisible(m_bTrustee);
    showTrusteeMarks(scene->cbTrustee);
    m_calling->askForCall(scene->wCurrentUser, scene->cbBankerScore);
}

void GameLand::restorePlayScene(wire::Payload payload) {
    const auto scene = payload.exact<CMD_S_StatusPlay>();
    // The counts are checked before they cut the card arrays below. Hand counts of 17, 20 and 3
    // with a turn of 5 cards have 20 as their largest and pass, while a single 21 drops the whole
    // scene.
    if (!scene || !verifyChairOrNobody(scene->wBankerUser) || !verifyChairOrNobody(scene->wCurrentUser) ||
        !verifyChairOrNobody(scene->wTurnUser) ||
        !base::verify(std::max(scene->cbTurnCardCount, std::ranges::max(scene->cbHandCardCount)) <= kMostCards,
                      "no hand or play has more than 20 cards"))
        return;
    enterRound(GS_PLAY_CARD);
    m_times = scene->times;
    setStakes(scene->lCellScore, scene->cbBankerScore);
    SetBankerUser(scene->wBankerUser);
    SetBombCount(scene->cbBombCount);
    m_board->showBankerCards(scene->cbBankerCard);
    // The scene carries the faces of the own hand alone; for the other chairs there are just the
    // counts set below.
    m_board->ownHand().deal(Cards(scene->cbHandCardData).first(scene->cbHandCardCount[GetMeChairID()]));
    for (std::uint16_t chair = 0; chair < kChairs; ++chair)
        m_board->SetHandCardCount(chair, scene->cbHandCardCount[chair]);
    showTrusteeButton(false);
    showTrusteeMarks(scene->cbTrustee);
    m_play->resumeAt(scene->wCurrentUser, scene->wTurnUser, Cards(scene->cbTurnCardData).first(scene->cbTurnCardCount));
}

void GameLand::showTrusteeMarks(const ByChair<std::uint8_t>& flags) {
    for (std::uint16_t chair = 0; chair < kChairs; ++chair)
        if (UserLayer* seat = seatOf(chair))
            seat->showTrustee(flags[chair] == 1);
}

// ---- The round

void GameLand::onGameMessage(std::uint16_t sub, wire::Payload payload) {
    // Without the own chair no other has a place on the screen.
    if (!verifyChair(GetMeChairID()))
        return;
    // One that comes while no round is open was sent again after the result, or to a table where nothing was dealt:
    // it shows, asks and sends nothing.
    if (!isRoundOpen() && std::ranges::find(kRoundMessages, sub) != std::end(kRoundMessages))
        return;
    // A deal is let through even while a round is open, and OnSubGameStart then clears what the
    // earlier round left.
    switch (sub) {
    case SUB_S_GAME_START:
        base::log("GameLand Start");
        return OnSubGameStart(payload);
    case SUB_S_CALL_SCORE:
        base::log("SUB_S_CALL_SCORE");
        return OnSubCallScore(payload);
    case SUB_S_BANKER_INFO:
        base::log("SUB_S_BANKER_INFO");
        return OnSubBankerInfo(payload);
    case SUB_S_OUT_CARD:
        base::log("SUB_S_OUT_CARD");
        return m_play->OnSubOutCard(payload);
    case SUB_S_PASS_CARD:
        return m_play->OnSubPassCard(payload);
    case SUB_S_GAME_CONCLUDE:
        return OnSubGameConclude(payload);
    case SUB_S_CELL_SCORE:
        if (const auto cell = payload.exact<wire::I32>())
            m_board->SetCellScore(*cell, 0);
        return;
    case SUB_S_TRUSTEE:
        return OnSubTrustee(payload);
    case SUB_S_TIP_MESSAGE:
        // The phrase also comes as chat, so only the size is checked.
        payload.exact<CMD_S_TipMessage>();
        return;
    }
}

void GameLand::OnSubGameStart(wire::Payload payload) {
    const auto start = payload.exact<CMD_S_GameStart>();
    if (!start || !verifyChairOrNobody(start->wCurrentUser))
        return;
    enterRound(GS_CALL_SCORE);
    // Stored only after enterRound, which has just set the stakes to zero.
    m_lCellScore = start->lCellScore;
    PlaySound("sound/land/GAME_START.wav");
    m_board->deal(start->cbCardData);
    for (UserLayer* seat : seats())
        seat->showReady(false);
    m_calling->askForCall(start->wCurrentUser, 0);
}

// The deal and the scenes of a round pass through here, so no landlord, clock or result is carried
// into the new round. Stopping the timer keeps a pending request for another table from pulling
// the player out of it.
void GameLand::enterRound(std::uint8_t status) {
    unschedule(&GameLand::onTimeSwitchTable);
    KillGameClock();
    forgetRound();
    hideRoundButtons();
    SetGameStatus(status);
}

void GameLand::OnSubCallScore(wire::Payload payload) {
    const auto call = payload.exact<CMD_S_CallScore>();
    if (!call || !verifyChair(call->wCallScoreUser) || !verifyChairOrNobody(call->wCurrentUser))
        return;
    const std::uint8_t score = call->cbUserCallScore;
    m_play->stop();
    KillGameClock();
    // No call leaves the highest one as it is, and a lower call cannot reduce it: after a 2, a
    // call of 1 keeps 2 and a call of 3 makes it 3.
    setStakes(m_lCellScore, score == kNoCall ? m_cbBankerScore : std::max(m_cbBankerScore, score));
    m_board->ownHand().redraw();
    m_calling->askForCall(call->wCurrentUser, call->cbCurrentScore);
    m_calling->showCall(call->wCallScoreUser, score);
}

void GameLand::OnSubBankerInfo(wire::Payload payload) {
    const auto info = payload.exact<CMD_S_BankerInfo>();
    // A repeated message fails here because its chair is the landlord already. Otherwise the three
    // cards would be added to the hand a second time.
    if (!info || !verifyChair(info->wBankerUser) || !verifyChairOrNobody(info->wCurrentUser) ||
        !base::verify(info->wBankerUser != m_wBankerUser && m_board->handCount(info->wBankerUser) <= kDealtCards,
                      "the landlord does not have the three cards yet"))
        return;
    SetGameStatus(GS_PLAY_CARD);
    SetBankerUser(info->wBankerUser);
    setStakes(m_lCellScore, info->cbBankerScore);
    m_calling->hideButtons();
    m_board->SetWaitCallScore(false);
    m_board->hideCalls();
    m_board->showBankerCards(info->cbBankerCard);
    // SetBankerUser must have run by now, since m_wBankerUser decides who gets the cards. The own
    // hand takes the faces, while for another player just the count rises to 20.
    if (IsCurrentUser(m_wBankerUser))
        m_board->ownHand().addBankerCards(info->cbBankerCard);
    else
        m_board->SetHandCardCount(m_wBankerUser, kMostCards);
    PlaySound("sound/land/BANKER_INFO.wav");
    m_play->start(info->wCurrentUser);
}

void GameLand::setStakes(std::int32_t cell, std::uint8_t call) {
    m_lCellScore = cell;
    SetBankerScore(call);
    m_board->SetCellScore(cell, call);
}

// The user ID is kept beside the chair so that onUserSit can give the mark back to a landlord who
// sits down again. INVALID_CHAIR stands for no landlord.
void GameLand::SetBankerUser(std::uint16_t chair) {
    const tagUserInfo* user = GetTableUserItem(chair);
    m_wBankerUser = chair;
    m_dwBankerUserID = user ? std::optional(user->dwUserID) : std::nullopt;
    for (UserLayer* seat : seats())
        seat->showBankerUser(seat == seatOf(chair));
}

void GameLand::OnSubGameConclude(wire::Payload payload) {
    const auto end = payload.exact<CMD_S_GameConclude>();
    if (!end || !verifyChairOrNobody(end->wFleeChairID))
        return;
    // From here on isRoundOpen() is false, so onGameMessage drops a result that is sent twice.
    SetGameStatus(GAME_STATUS_FREE);
    KillGameClock();
    m_calling->hideButtons();
    m_play->stop();
    m_board->hideCountWarnings();
    m_board->SetWaitCallScore(false);
    m_board->hidePassMarks();
    m_board->ownHand().endRound();

    // Kept in a member because showScoreInfo is also handed to the animations as a callback and
    // reads it from there. It must be made while m_wBankerUser still names the landlord, which
    // ClearTable resets.
    m_ScoreInfo = makeScoreInfo(*end);
    if (end->cbSpring == 1)
        m_board->showAniChunTian([this] { showScoreInfo(); });
    if (end->cbAntiSpring == 1)
        m_board->showAniFanChunTian([this] { showScoreInfo(); });
    if (end->cbSpring != 1 && end->cbAntiSpring != 1)
        showScoreInfo();
    // The sign of the own score picks the sound: 200 wins, -200 loses, and 0 plays the one for a
    // plain end.
    const std::int64_t own = end->lGameScore[GetMeChairID()];
    PlaySound(own > 0   ? "sound/land/GAME_WIN.wav"
              : own < 0 ? "sound/land/GAME_LOSE.wav"
                        : "sound/land/GAME_CONCLUDE.wav");

    if (isMatchRoom()) {
        hideRoundButtons();
        unschedule(&GameLand::onTimeSwitchTable);
        // Asks for another table again and again until enterRound stops it. The interval is 3
        // seconds plus a random part, and the limit is passed less one because the first call is
        // not a repeat.
        schedule(&GameLand::onTimeSwitchTable, static_cast<float>(3 + base::randomBelow(4)), kMostSwitchRequests - 1);
    }
    // Asks the server to end automatic play with the round; m_bTrustee stays set until
    // OnSubTrustee has the answer.
    if (m_bTrustee)
        OnMessageTrustee(false);
}

tagScoreInfo GameLand::makeScoreInfo(const CMD_S_GameConclude& end) const {
    tagScoreInfo info{.cbBombCount = end.cbBombCount,
                      .lCellScore = end.lCellScore,
                      .wMeChairID = GetMeChairID(),
                      .wBankerViewID = SwitchViewChairID(m_wBankerUser),
                      .cbRoundExtra = end.cbRoundExtra,
                      .wFleeChairID = end.wFleeChairID,
                      .cbSpring = end.cbSpring,
                      .cbAntiSpring = end.cbAntiSpring,
                      .szNickName = end.szNickName};
    // The message counts by chair and the result by view, so extras and scores change places here.
    // wMeChairID and wFleeChairID remain chair numbers and must not index these two arrays.
    for (std::uint16_t chair = 0; chair < kChairs; ++chair) {
        info.cbViewExtra[SwitchViewChairID(chair)] = end.cbChairExtra[chair];
        info.lGameScore[SwitchViewChairID(chair)] = end.lGameScore[chair];
    }
    return info;
}

void GameLand::showScoreInfo() {
    m_result->SetScoreInfo(m_ScoreInfo);
    if (isMatchRoom())
        return;
    m_btStart->setVisible(true);
    m_btExit->setVisible(true);
    offerSwitchTable();
    // When this clock runs out, OnEventGameClockInfo takes the player away from the table.
    SetGameClock(GetMeChairID(), CLOCK_START, m_times.cbTimeStartGame);
}

// ---- Clocks and automatic play

void GameLand::OnEventGameClockInfo(std::uint16_t chair, std::uint16_t clockId, std::uint32_t secondsLeft) {
    // Ticks for other chairs are ignored, so the warning sounds for the own clock only.
    if (!IsCurrentUser(chair))
        return;
    // With 20 seconds for a play and automatic play on, 19 left gives 19 + 1 < 20, which is false,
    // and 18 left gives true. Without automatic play a turn is due only at 0.
    const bool ranOut = secondsLeft == 0;
    if (secondsLeft <= kWarningSeconds)
        PlaySound("sound/land/GAME_WARN.wav");

    // Automatic play takes the turn on the play clock's second tick.
    const bool due = ranOut || (m_bTrustee && secondsLeft + 1 < m_times.cbTimeOutCard);
    if (clockId == CLOCK_START && ranOut) {
        menuDisconnect(POPUP_OK);
    } else if (clockId == CLOCK_CALL_SCORE && due) {
        m_calling->OnMessageCallScore(kNoCall);
    } else if (clockId == CLOCK_OUT_CARD && due) {
        // Only turns that run out without automatic play are counted. The third asks the server
        // for it, and the move below is still made with m_bTrustee false, because that flag
        // changes only in OnSubTrustee.
        if (!m_bTrustee && ++m_nTimeOutCount >= kTimeOutsBeforeTrustee)
            OnMessageTrustee(true);
        m_play->moveForPlayer(m_bTrustee);
    }
}

// Sends the wish and changes nothing on the screen; the buttons, the layer and m_bTrustee wait for
// OnSubTrustee. The count starts again whether automatic play is asked for or ended.
void GameLand::OnMessageTrustee(bool on) {
    m_nTimeOutCount = 0;
    sendGame(SUB_C_TRUSTEE, CMD_C_Trustee{GetMeChairID(), on});
}

void GameLand::OnSubTrustee(wire::Payload payload) {
    const auto trustee = payload.exact<CMD_S_Trustee>();
    if (!trustee || !verifyChair(trustee->wChairID))
        return;
    const bool on = trustee->bTrustee == 1;
    seatOf(trustee->wChairID)->showTrustee(on);
    // Any chair can get the mark, but only the own one switches the buttons, the layer and the
    // flag that the clock reads.
    if (!IsCurrentUser(trustee->wChairID))
        return;
    m_bTrustee = on;
    showTrusteeButton(on);
    m_trusteeLayer->setVisible(on);
}

void GameLand::showTrusteeButton(bool cancels) {
    m_btTrustee->setVisible(!cancels);
    m_btCancelTrustee->setVisible(cancels);
}

// ---- Users

void GameLand::beforeUserEnter(tagUserInfo& user) {
    if (isMatchRoom())
        user.szNickName = NetUtil::utf82ansi("比赛玩家");
}

void GameLand::onUserSit(const tagUserInfo& user) {
    SeatedTable::onUserSit(user);
    // Matching by user ID ties the mark to the person, so a newcomer in the landlord's chair does
    // not take it over.
    if (m_dwBankerUserID)
        seatOf(user.wChairID)->showBankerUser(user.dwUserID == *m_dwBankerUserID);
    if (isMe(user))
        updateRoundButtons();
}

void GameLand::onUserLeave(const tagUserInfo& user) {
    m_board->hideHand(user.wChairID);
    SeatedTable::onUserLeave(user);
}

// ---- Between rounds

void GameLand::ClearTable() {
    // The landlord's user ID, the marks at the seats and the stakes are left alone; forgetRound
    // resets those as well.
    m_wBankerUser = INVALID_CHAIR;
    SetBombCount(0);
    m_nTimeOutCount = 0;
    m_calling->hideButtons();
    m_play->stop();
    m_board->clear();
    m_result->CloseControl();
}

void GameLand::forgetRound() {
    ClearTable();
    SetBankerUser(INVALID_CHAIR);
    setStakes(0, 0);
}

void GameLand::hideRoundButtons() {
    SeatedTable::hideRoundButtons();
    m_btExit->setVisible(false);
}

void GameLand::menuStart() {
    // Only these two buttons go, so the one for switching tables stays as it was.
    m_btStart->setVisible(false);
    m_btExit->setVisible(false);
    forgetRound();
    sendReady();
}

void GameLand::menuSwitchTable() {
    hideRoundButtons();
    KillGameClock();
    forgetRound();
    sendChangeTable();
}

void GameLand::onTimeSwitchTable(float) {
    // The timer can run this many times in a row, so each step has to bear repetition. ClearTable
    // instead of forgetRound keeps the landlord mark and the stakes.
    m_btSwitchTable->setVisible(false);
    KillGameClock();
    ClearTable();
    sendChangeTable();
}

void GameLand::menuBackCallback() {
    // During a round the request goes through askToStandUp; between rounds the player leaves at
    // once and sounding effects are cut off.
    if (GetGameStatus() != GAME_STATUS_FREE)
        return askToStandUp("GoBack");
    menuDisconnect(POPUP_OK);
    audio().stopAllEffects();
}

void GameLand::onBackKey() {
    // With automatic play on, the key ends that instead of leaving. A press after that asks for
    // confirmation during a round and leaves at once outside one.
    if (m_trusteeLayer->isVisible())
        OnMessageTrustee(false);
    else if (GetGameStatus() != GAME_STATUS_FREE)
        PopupLayer::showPopup(chinese("GoBack"), POPUP_OK | POPUP_CANCEL,
                              [this](int button) { menuDisconnect(button); });
    else
        menuDisconnect(POPUP_OK);
}
