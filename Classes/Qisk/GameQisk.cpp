/*
 * Connects the fishing game to the hall: it passes users and game messages to the controller and
 * handles the match messages itself. An ordinary room sends its client option right after the
 * log-on and plays for coins. A match room shows a lobby instead and sends the option once the
 * match runs and the player has a seat. Two flags carry state between these steps: one keeps the
 * option from going out twice, the other tells whether the cannon's score may be stored as the
 * user's coins.
 */
#include "Qisk/GameQisk.h"

#include "Core/GlobalUnit.h"
#include "Core/Helpers.h"
#include "Core/PopupLayer.h"
#include "Core/Widgets.h"
#include "Qisk/CannonManager.h"
#include "Qisk/GameManager.h"
#include "Qisk/MatchLayer.h"
#include "Qisk/qelFishMidLayer.h"
#include "Table/Animation.h"
#include "base/Clock.h"
#include "net/NetUtil.h"

using namespace engine;
using namespace NsQisk;

namespace {

constexpr TableRules kRules{.kind = KIND_QISK,
                            .seats = GAME_PLAYER,
                            .ownView = 3,
                            .disconnectsOnExit = true,
                            .clientMark = kClientMark,
                            .logPrefix = "GameQisk::"};

// The result has the highest order, above the lobby, and the lobby is above the countdown.
enum ZOrder { kCountDownZ = 1, kLobbyZ = 3, kResultZ = 4 };

} // namespace

GameQisk::GameQisk()
    : TableFrame(kRules), m_pGameManager(GameManager::create(*this, this)),
      m_pCountDownSprite(hidden(addSprite(this, {}, visibleCentre(), kCountDownZ))) {
    setKeyListener([this](KeyCode) { onKeyReleased(); });
    // A match room is played through its lobby, so a table that could not show it does not open.
    if (!isOrdinaryRoom())
        lobby();
}

Scene* GameQisk::createScene() {
    return Scene::create(make<GameQisk>());
}

void GameQisk::onExit() {
    // The score is stored only if a scene message was applied since the player last sat down;
    // before that the cannon does not hold the player's coins yet. Clearing m_bOptionSent lets the
    // option go out again after the next log-on.
    TableFrame::onExit();
    // In a match room the cannon holds points, not coins.
    if (m_cannonHoldsCoins && isOrdinaryRoom() && isChair(GetMeChairID()))
        storeScore(m_pGameManager->cannons().GetFishScore(GetMeChairID()));
    m_bOptionSent = false;
}

// ---- Log-on and users

void GameQisk::onLogonFailure(const std::string& text) {
    // In a match room a failed log-on leads back to the lobby, not out of the room.
    isOrdinaryRoom() ? showFarewell(text) : ShowFishMatchMidLayer();
}

void GameQisk::onLogonFinish() {
    if (isOrdinaryRoom())
        sendOptionOnce();
}

void GameQisk::sendOptionOnce() {
    // The exchange returns the old value: false on the first call, which sends, and true on later
    // ones, which do nothing until onExit clears the flag.
    if (!std::exchange(m_bOptionSent, true))
        sendClientOption();
}

void GameQisk::onUserEnter(const tagUserInfo& user) {
    if (user.cbUserStatus >= USER_STATUS_SIT)
        onUserSit(user);
    if (isMe(user))
        updateLobbyForOwnUser();
}

void GameQisk::onUserSit(const tagUserInfo& user) {
    if (IsCurrentUser(user.wChairID)) {
        // From here until the next scene message the user record is the source of the coins, not
        // the cannon.
        m_cannonHoldsCoins = false;
        if (isOrdinaryRoom())
            storeScore(user.lScore);
    }
    m_pGameManager->OnEventUserEnter(user);
}

void GameQisk::updateLobbyForOwnUser() {
    const std::uint8_t status = me().cbUserStatus;
    const bool running = lobby().matchState() == MATCH_RUNNING;
    lobby().setSignedUp(me().cbSignedUp != 0);
    // An ended match always shows the lobby. Otherwise it is hidden from a seated player, and
    // during a running match also from one whose status is sitting or higher.
    lobby().setVisible(lobby().matchState() == MATCH_ENDED || !(isSeated() || (running && status >= USER_STATUS_SIT)));

    // Going from sitting to playing is not a new arrival, so it does not count. Playing straight
    // from another status does, as the sitting step was never seen.
    const bool joins =
        status == USER_STATUS_SIT || (status == USER_STATUS_PLAYING && m_statusBeforeEnter != USER_STATUS_SIT);
    if (isMatchRoom() && running && joins)
        sendOptionOnce();
}

void GameQisk::onUserLeave(const tagUserInfo& user) {
    // Those who wait in a match lobby all have the same chair, none, and must not take the player with them.
    if (isMe(user) || IsCurrentUser(user.wChairID))
        menuDisconnect(POPUP_OK);
    m_pGameManager->OnEventUserLeave(user.wChairID);
}

// Those who left while the connection was down are never reported as leaving, so no cannon outlasts the log-on.
void GameQisk::onUsersForgotten() {
    for (Chair chair = 0; chair < GAME_PLAYER; ++chair)
        m_pGameManager->OnEventUserLeave(chair);
}

// ---- The game

void GameQisk::onEventSceneMessage(std::uint8_t status, wire::Payload payload) {
    if (m_pGameManager->protocol().OnEventSceneMessage(status, payload))
        m_cannonHoldsCoins = true;
}

void GameQisk::onGameMessage(std::uint16_t sub, wire::Payload payload) {
    if (!m_pGameManager->protocol().OnEventSocket(sub, payload))
        base::log("onEventSubMessage wSubID={}", sub);
}

// ---- The match

void GameQisk::onOtherMessage(TCP_Command command, wire::Payload payload) {
    const auto is = [command](std::uint16_t main, std::uint16_t sub) {
        return command.wMainCmdID == main && command.wSubCmdID == sub;
    };
    // The main and the sub number must both fit. Other pairs are ignored, and so is a match info
    // of the wrong size.
    if (is(MAIN_GR_MATCH, SUB_GR_MATCH_SIGNUP_RESULT))
        onSignUpResult(payload);
    else if (is(MAIN_GR_MATCH, SUB_GR_MATCH_TEXT))
        onMatchText(payload);
    else if (is(MAIN_GR_FRAME, SUB_GR_MATCH_COUNTDOWN))
        OnSocketSubCountDown();
    else if (is(MAIN_GR_FRAME, SUB_GR_MATCH_RESULT))
        OnSocketSubMatchResult(payload);
    else if (is(MAIN_GR_MATCH, SUB_GR_MATCH_INFO))
        if (const auto info = payload.exact<CMD_GR_MatchInfo>())
            onMatchInfo(*info);
}

// The lobby is built on first use and starts hidden. Code that only wants to hide it tests the
// pointer instead, so as not to build one for nothing.
qelFishMidLayer& GameQisk::lobby() {
    if (!m_pFishMatchMidLayer)
        m_pFishMatchMidLayer = hidden(add(qelFishMidLayer::create(*this), {}, kLobbyZ));
    return *m_pFishMatchMidLayer;
}

void GameQisk::ShowFishMatchMidLayer() {
    lobby().setVisible(true);
}

// The C library counts months from 0 and years from 1900, so March 2024 becomes 2 and 124. The
// fields are read as local time, which does no harm because only the difference of two results is
// used.
std::time_t GameQisk::systime_to_timet(const _SYSTEMTIME& time) {
    std::tm fields{.tm_sec = time.wSecond,
                   .tm_min = time.wMinute,
                   .tm_hour = time.wHour,
                   .tm_mday = time.wDay,
                   .tm_mon = time.wMonth - 1,
                   .tm_year = time.wYear - 1900,
                   .tm_wday = time.wDayOfWeek};
    return std::mktime(&fields);
}

void GameQisk::onMatchInfo(const CMD_GR_MatchInfo& info) {
    const std::int32_t state = info.nMatchState;
    if (state == MATCH_WAITING) {
        // Only the wait is taken from the server, since the device's clock may differ from its.
        const std::time_t wait = systime_to_timet(info.startTime) - systime_to_timet(info.serverTime);
        // With a start at 10:00 and a server time of 09:50 the wait is 600 seconds, counted from
        // the device's present time.
        lobby().setSchedule(base::clock::seconds() + wait,
                            fmt::format("{:02}:{:02}-{:02}:{:02}", info.startTime.wHour, info.startTime.wMinute,
                                        info.endTime.wHour, info.endTime.wMinute));
    }
    if (state == MATCH_ENDED && (!m_pMatchLayer || m_pMatchLayer->isVisible()))
        lobby().setSchedule(0, " 比赛已结束 ");
    lobby().setMatch(state, info.lNeedScore);
    lobby().LoadBackImage(info.nRoomType);

    // A seated player goes straight into a running match. In the other cases a known state shows
    // the lobby, and an unknown one leaves it as it was.
    if (state == MATCH_RUNNING && isSeated()) {
        sendOptionOnce();
        lobby().setVisible(false);
    } else if (state >= MATCH_WAITING && state <= MATCH_ENDED) {
        ShowFishMatchMidLayer();
    }
    // Refreshes the lobby now, with no time passed, so that it shows the new state at once.
    lobby().update(0);
}

void GameQisk::onSignUpResult(wire::Payload payload) {
    const auto result = payload.head<CMD_GR_MatchSignUpResult>();
    if (!result)
        return;
    PopupLayer::showPopup(fmt::format(" 报名成功，初始积分{} ", result->lInitialScore));
    lobby().setSignedUp(true);
}

void GameQisk::onMatchText(wire::Payload payload) {
    const auto message = payload.padded<CMD_GR_MatchText>();
    // The padding fills in a text that was cut short, so a separate test makes sure that the
    // leading field really arrived. The text is converted to UTF-8 before it is shown.
    if (payload.head<decltype(message.cbUnused)>() && !message.szText.empty())
        PopupLayer::showPopup(NetUtil::ansi2utf8(message.szText.view()));
}

void GameQisk::OnSocketSubCountDown() {
    playOnce(m_pCountDownSprite, {"ani_CountDown_", 20, 0.5f});
}

void GameQisk::OnSocketSubMatchResult(wire::Payload payload) {
    const auto result = payload.exact<CMD_GR_MatchResult>();
    if (!result)
        return;
    // Clearing the game stops all effects, so it has to come before the result's sound is played.
    m_pGameManager->ClearGame();
    stopAndHide(m_pCountDownSprite);
    if (auto* results = showDialog(m_pMatchLayer, this, kResultZ))
        results->ShowMatchResult(*result);
    PlaySound("sound/effect/bgmMatch.mp3");
    if (m_pFishMatchMidLayer)
        m_pFishMatchMidLayer->setVisible(false);
}

// ---- Leaving

void GameQisk::onKeyReleased() {
    // An open popup keeps the key from also leaving the game. Which key was released makes no
    // difference.
    if (PopupLayer::isPopupShow())
        return;
    base::log("QISK keyreleased");
    m_pGameManager->OnMsgBtGoBack();
}

void GameQisk::menuDisconnect2(int button) {
    // Without a seat there is no game to leave, so the button goes straight to the table. With
    // one, anything but cancel takes the longer way, which asks the server first.
    if (!isSeated())
        menuDisconnect(button);
    else if (button != POPUP_CANCEL)
        m_pGameManager->OnMsgBtGoBack();
}

void GameQisk::onLeaving() {
    // This may follow a leave request that has cleared the game already, so ClearGame must bear
    // being called twice.
    m_pGameManager->ClearGame();
}
