/*
 * Runs a table's connection from entering the stage to leaving it. `onEnter` connects,
 * `onConnected` forgets the old users and sends the log-on, and `onMessageRead` then sorts the
 * messages: game commands go straight to the table, others to handlers that store the state first
 * and call the table's hooks after. The clock counts on its own timer and reports through two
 * hooks. The ways out meet in `popTable`, which sets `m_leaving`; from then on messages are
 * dropped and the table is not left twice. The overlay, the log-on time-out and the network check
 * belong to one wait, which `endLogonWait` ends.
 */
#include "Table/TableFrame.h"

#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/JavaBridge.h"
#include "Core/PopupLayer.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "net/NetUtil.h"

using namespace engine;

namespace {

// A little short of a second, so that the client's clock runs out before the server's.
constexpr float kTickSeconds = 0.99f;
constexpr std::size_t kLongestSystemText = 1024;
constexpr std::size_t kLongestChatText = 128;

// Packs both numbers into one `switch` key: main 2 and sub 3 give 0x00020003. The 16-bit sub
// cannot spill into the main half, so no two pairs share a key.
constexpr std::uint32_t command(std::uint16_t main, std::uint16_t sub) {
    return static_cast<std::uint32_t>(main) << 16 | sub;
}

CMD_GR_LogonUser makeTableLogon(const TableRules& rules) {
    const tagUserData& user = session().m_UserData;
    CMD_GR_LogonUser logon{.wKindID = rules.kind,
                           .wClientMark = rules.clientMark,
                           .dwUserID = user.dwUserID,
                           .szPassword = user.szPassword,
                           .szMachineID = getMachineId(),
                           .szLogonTicket = user.szLogonTicket,
                           .dwServerAddr = session().m_dwCurrentIP,
                           .byLogonKind = session().m_byLogonKind};
    // Hashed from the record's own fields, so it is filled in last. The id goes in as a signed
    // number: 4294967295 is written as -1.
    logon.szLogonCheck =
        NetUtil::md5(fmt::format("{}{}{}{}", static_cast<std::int32_t>(user.dwUserID), logon.szPassword.view(),
                                 logon.szMachineID.view(), logon.szLogonTicket.view()));
    return logon;
}

} // namespace

TableFrame::TableFrame(const TableRules& rules) : m_rules(rules), m_pConnectLayer(ConnectLayer::addTo(this)) {
    const tagGameServer& room = *session().GetCurrentGameServer();
    m_serverType = room.wServerType;
    m_pNetDelegate = makeConnection(*this, session().GetServerAddress(room.wServerPort));
}

void TableFrame::onEnter() {
    Layer::onEnter();
    // `onEnter` runs again when the table comes back to the stage. A table being left must not
    // connect again then; for others `connectAnew` returns at once if the connection has lasted.
    if (m_leaving)
        return;
    connectAnew();
    if (m_rules.music)
        audio().playBackgroundMusic(m_rules.music);
}

void TableFrame::onExit() {
    Layer::onExit();
    if (m_rules.disconnectsOnExit)
        connection().disconnect();
}

// ---- Chairs and users

bool TableFrame::verifyChair(std::uint16_t chair, std::source_location where) const {
    return base::verify(isChair(chair), "the chair is at the table", where);
}

bool TableFrame::verifyChairOrNobody(std::uint16_t chair, std::source_location where) const {
    return chair == INVALID_CHAIR || verifyChair(chair, where);
}

std::uint16_t TableFrame::SwitchViewChairID(std::uint16_t chair) const {
    if (!isChair(chair) || !isChair(GetMeChairID()))
        return INVALID_CHAIR;
    // Adding `seats` before subtracting keeps the sum from going below 0, where `%` would give a
    // negative rest. With 5 seats, own chair 3 and own view 0, chair 1 goes to (1 + 5 - 3 + 0) % 5
    // = 3, and chair 3 to 0.
    return static_cast<std::uint16_t>((chair + m_rules.seats - GetMeChairID() + m_rules.ownView) % m_rules.seats);
}

const tagUserInfo* TableFrame::GetTableUserItem(std::uint16_t chair) const {
    // The map is ordered by user id, so the first match has the lowest. The second test keeps a
    // search for `INVALID_CHAIR` from finding a user who has no chair.
    for (const auto& [id, user] : m_mapUserInfo)
        if (user.wChairID == chair && chair != INVALID_CHAIR)
            return &user;
    return nullptr;
}

bool TableFrame::isMe(const tagUserInfo& user) const {
    // Compares with the session's id rather than `me()`, which is not filled yet when the own
    // user's first record comes in.
    return user.dwUserID == session().m_UserData.dwUserID;
}

void TableFrame::storeScore(std::int64_t score) {
    session().UpdateGlobalUserScore(score, session().m_UserData.lInsure);
}

// ---- Requests

void TableFrame::sendGame(std::uint16_t sub, wire::Bytes payload) {
    connection().sendData(MAIN_GR_GAME, sub, payload);
}

void TableFrame::sendClientOption() {
    connection().sendData(MAIN_GR_FRAME, SUB_GR_CLIENT_OPTION, CMD_GR_ClientOption{});
}

void TableFrame::sendReady() {
    connection().sendData(MAIN_GR_FRAME, SUB_GR_USER_READY);
}

void TableFrame::sendChangeTable() {
    connection().sendData(MAIN_GR_USER, SUB_GR_CHANGE_TABLE);
    sendClientOption();
}

void TableFrame::SendUserChatMessage(std::string_view gbk) {
    connection().sendData(MAIN_GR_FRAME, SUB_GR_USER_CHAT,
                          CMD_GR_SendChat{.szChatString = gbk.substr(0, CMD_GR_SendChat::kLongestLine)});
}

bool TableFrame::ensureConnected() {
    if (connection().isConnected())
        return true;
    if (!m_leaving) {
        // The overlay comes first, because `connectAnew` sets the time limit only if it is
        // visible. The caller gets false even if the connecting goes well, and has to make its
        // request again later.
        m_pConnectLayer->setVisible(true);
        connectAnew();
    }
    return false;
}

// What a check of an earlier attempt answers is no answer about this one. A log-on that the player awaits behind the
// overlay, a request's or the one on coming back to a refused table, may take as long as a hall server's reply;
// whatever ends the wait sooner hides the overlay. Armed first: a connect that fails at once disarms it.
void TableFrame::connectAnew() {
    m_networkCheck.cancel();
    if (connection().isConnected())
        return;
    if (m_pConnectLayer->isVisible()) {
        unschedule(&TableFrame::LogonTimeOut);
        scheduleOnce(&TableFrame::LogonTimeOut, kHallReplySeconds);
    }
    connection().connect();
}

// The server has taken the connection and does not answer the log-on. The player is told, and can leave or ask again.
void TableFrame::LogonTimeOut(float) {
    base::log("{}LogonTimeOut", m_rules.logPrefix);
    endLogonWait();
    connection().disconnect();
    PopupLayer::showUnlessShown(chinese("ReplyTimeout"));
}

// Whichever way the log-on ends, nothing is left to cut the table later: the overlay may be shown again by another
// wait, such as the fishing lobby's ranking, which is none of the log-on's.
void TableFrame::endLogonWait() {
    unschedule(&TableFrame::LogonTimeOut);
    m_networkCheck.cancel();
    m_pConnectLayer->setVisible(false);
}

// ---- The connection's events

void TableFrame::onConnected() {
    if (m_rules.logsArrivals)
        base::log("{}onConnected", m_rules.logPrefix);
    // The server names everybody at the table again, and those who left while the connection was down are gone.
    forgetUsers();
    // The hook finds `users()` already empty. `me()` is left as it was, so the own chair stays
    // known until the server's new record replaces it.
    onUsersForgotten();
    connection().sendData(MAIN_GR_LOGON, SUB_GR_LOGON_USER, makeTableLogon(m_rules));
}

void TableFrame::onConnectTimeout() {
    if (m_rules.logsDetails)
        base::log("{}onConnectTimeout", m_rules.logPrefix);
    endLogonWait();
    showFarewell(chinese("ConnectTimeout"));
}

void TableFrame::onDisconnected(SocketStatus status) {
    if (m_rules.logsDetails)
        base::log("{}onDisconnected", m_rules.logPrefix);
    endLogonWait();
    if (status != eSocketDisconnected)
        onConnectionLost("SocketIoClosed");
}

// The overlay stays while the network is checked, and the player learns whom to blame once that is known.
void TableFrame::onExceptionCaught(SocketStatus) {
    base::log("onExceptionCaught");
    unschedule(&TableFrame::LogonTimeOut);
    if (!m_pConnectLayer->isVisible())
        m_pConnectLayer->setVisible(true);
    m_networkCheck.start([this](bool networkUp) {
        endLogonWait();
        onConnectionLost(NetworkCheck::refusalTextKey(networkUp));
    });
}

// A farewell that is up, or waits behind a later box, holds the server's reason for closing. Any other box is
// answered first, and then the player learns why the table has gone quiet.
void TableFrame::onConnectionLost(std::string_view textKey) {
    if (!PopupLayer::holdsKept())
        PopupLayer::showKeptNext(chinese(textKey), POPUP_OK, [this](int button) { menuDisconnect(button); });
}

void TableFrame::onMessageRead(TCP_Command message, wire::Payload payload) {
    base::log("wMainCmdID: {}  wSubCmdID: {}", message.wMainCmdID, message.wSubCmdID);
    // After `menuStandUp` the connection is still open, so messages can come in for a table whose
    // users are already forgotten.
    if (m_leaving)
        return;
    if (message.wMainCmdID == MAIN_GR_GAME)
        return onGameMessage(message.wSubCmdID, payload);

    switch (command(message.wMainCmdID, message.wSubCmdID)) {
    case command(MAIN_GR_LOGON, SUB_GR_LOGON_FAILURE):
        base::log("SUB_GR_LOGON_FAILURE");
        endLogonWait();
        return onLogonFailure(NetUtil::ansi2utf8(payload.padded<CMD_GR_LogonFailure>().szDescribe.view()));
    case command(MAIN_GR_LOGON, SUB_GR_LOGON_FINISH):
        base::log("SUB_GR_LOGON_FINISH");
        endLogonWait();
        return onLogonFinish();
    case command(MAIN_GR_LOGON, SUB_GR_UPDATE_NOTIFY):
        endLogonWait();
        return showFarewell("Update Notify");
    case command(MAIN_GR_CONFIG, SUB_GR_CONFIG_SERVER):
        return base::log("Read SUB_GR_CONFIG_SERVER");
    case command(MAIN_GR_CONFIG, SUB_GR_CONFIG_FINISH):
        return base::log("Read SUB_GR_CONFIG_FINISH");
    case command(MAIN_GR_USER, SUB_GR_USER_ENTER):
        return onSocketSubUserEnter(payload);
    case command(MAIN_GR_USER, SUB_GR_USER_STATUS):
        return onSocketSubUserStatus(payload);
    case command(MAIN_GR_USER, SUB_GR_REQUEST_REFUSED):
        return onSocketSubRequestRefused(payload);
    case command(MAIN_GR_FRAME, SUB_GR_USER_CHAT):
        return OnSocketSubUserChat(payload);
    case command(MAIN_GR_FRAME, SUB_GR_GAME_STATUS):
        return onSocketSubGameStatus(payload);
    case command(MAIN_GR_FRAME, SUB_GR_GAME_SCENE):
        // The scene is read by the last status received, so the game status has to come before the
        // scene; until one comes, `GAME_STATUS_FREE` is passed.
        return onEventSceneMessage(m_cbSceneStatus, payload);
    case command(MAIN_GR_FRAME, SUB_GR_FRAME_MESSAGE):
    case command(MAIN_GR_SYSTEM, SUB_GR_SYSTEM_MESSAGE):
        return OnSocketSubSystemMessage(payload);
    default:
        return onOtherMessage(message, payload);
    }
}

void TableFrame::onSocketSubRequestRefused(wire::Payload payload) {
    const auto refusal = payload.padded<CMD_GR_RequestRefused>();
    // It may be the answer to a new log-on, which the player is waiting for.
    endLogonWait();
    const std::string text = NetUtil::ansi2utf8(refusal.szDescribe.view());
    if (refusal.lErrorCode != CMD_GR_RequestRefused::kNotEnoughCoins)
        return onRequestRefused(text);
    // `menuDisconnect` takes the flag back on OK, and so does the next user to come in. If another
    // button leaves the table, the flag outlives it.
    session().m_bLowCoin = true;
    PopupLayer::showKept(text, POPUP_LOW_COIN, [this](int button) { menuDisconnect(button); });
}

void TableFrame::onRequestRefused(const std::string& text) {
    PopupLayer::showPopup(text);
}

void TableFrame::onSocketSubUserEnter(wire::Payload payload) {
    auto user = tagUserInfo::read(payload);
    if (!user || user->cbUserStatus == USER_STATUS_LOOKON)
        return;
    session().m_bLowCoin = false;
    // The hook may change the record, so it runs before the copies for `me()` and the map are
    // made. A user already in the map is overwritten.
    beforeUserEnter(*user);
    if (m_rules.logsDetails && m_rules.logsArrivals)
        base::log("{} 用户进入 积分{}", NetUtil::ansi2utf8(user->szNickName.view()), user->lScore);
    if (isMe(*user))
        m_MeUserInfo = *user;
    base::log("UserID:{}  come in {}", user->dwUserID, user->cbUserStatus);
    m_mapUserInfo[user->dwUserID] = *user;
    onUserEnter(*user);
}

void TableFrame::onSocketSubUserStatus(wire::Payload payload) {
    if (!payload.exact<CMD_GR_UserStatus>() && payload.size() < sizeof(CMD_GR_UserStatus))
        return;
    const auto change = payload.padded<CMD_GR_UserStatus>();
    base::log("User {} state: {}", change.dwUserID, change.cbUserStatus);
    const auto entry = m_mapUserInfo.find(change.dwUserID);
    if (entry == m_mapUserInfo.end())
        return;
    entry->second.cbUserStatus = change.cbUserStatus;
    const tagUserInfo user = entry->second; // a copy, since the hooks may empty the map
    if (isMe(user))
        m_MeUserInfo.cbUserStatus = user.cbUserStatus;
    if (user.cbUserStatus == USER_STATUS_SIT && m_rules.logsArrivals)
        base::log("User:{} User Sit", user.dwUserID);
    if (user.cbUserStatus == USER_STATUS_READY)
        base::log("User:{} User Ready", user.dwUserID);

    // The user is still in the map when the hooks start. The erasing goes by id and not through
    // `entry`: a hook that leaves the table clears the map and makes `entry` invalid, while
    // erasing an absent id does nothing.
    onUserStatus(user);
    if (user.cbUserStatus <= USER_STATUS_FREE) {
        onUserLeave(user);
        m_mapUserInfo.erase(user.dwUserID);
    }
}

void TableFrame::onSocketSubGameStatus(wire::Payload payload) {
    if (const auto status = payload.exact<CMD_GR_GameStatus>())
        m_cbSceneStatus = status->cbGameStatus;
}

void TableFrame::OnSocketSubUserChat(wire::Payload payload) {
    const auto head = payload.head<CMD_GR_UserChat>();
    // The announced length has to fill the payload exactly: a length of 20 needs 20 bytes after
    // the head, and with 19 or 21 the line is dropped.
    if (!head ||
        !base::verify(payload.size() == sizeof *head + head->wChatLength, "a chat line is as long as announced"))
        return;
    const auto sender = m_mapUserInfo.find(head->dwSendUserID);
    if (sender != m_mapUserInfo.end() && sender->second.cbUserStatus != USER_STATUS_LOOKON)
        onUserChat(sender->second, NetUtil::ansi2utf8(payload.from(sizeof *head, kLongestChatText).text()));
}

void TableFrame::OnSocketSubSystemMessage(wire::Payload payload) {
    using Message = CMD_GR_SystemMessage;
    const auto head = payload.padded<Message>();
    if (!base::verify(head.wLength > 0 && payload.size() == sizeof head + head.wLength,
                      "a message is as long as announced"))
        return;
    const std::string text = NetUtil::ansi2utf8(payload.from(sizeof head, kLongestSystemText).text());
    // Asks for all the given bits, since a constant may hold several: type 4 against bits 6 gives
    // 4, which is not 6.
    const auto has = [&head](std::uint16_t bits) { return (head.wType & bits) == bits; };
    if (head.wType & Message::DRIFT)
        ShowDriftMessage(text);
    // The first match wins, so a close after the round goes before a close at once and a plain
    // box. Drifting is tested apart and can go with any of them.
    if (has(Message::CLOSE_AFTER_ROUND))
        onCloseAfterRound(text);
    else if (has(Message::CLOSE_ROOM) || has(Message::CLOSE_GAME))
        showFarewell(text);
    else if (has(Message::BOX))
        PopupLayer::showPopup(text);
}

// ---- The game clock

void TableFrame::SetGameClock(std::uint16_t chair, std::uint16_t clockId, std::uint32_t seconds) {
    if (chair == INVALID_CHAIR)
        return;
    // Restarting the timer gives the new clock a full first tick, not the rest of the old one's.
    // The view is worked out once, here, and does not follow a later change of the own chair.
    unschedule(&TableFrame::onTimer);
    schedule(&TableFrame::onTimer, kTickSeconds);
    m_clock = {chair, SwitchViewChairID(chair), clockId, seconds, true};
    onClockChanged();
}

void TableFrame::KillGameClock() {
    unschedule(&TableFrame::onTimer);
    m_clock = {.id = m_clock.id};
    onClockChanged();
}

void TableFrame::onTimer(float) {
    // The copy keeps the chair, which `KillGameClock` resets, for the last report. A clock of 3
    // reports 2, 1 and 0 on three ticks, about 2.97 seconds in all; one of 0 or 1 ends on the
    // first tick.
    const GameClock before = m_clock;
    if (m_clock.secondsLeft > 1) {
        --m_clock.secondsLeft;
        onClockChanged();
    } else {
        KillGameClock();
    }
    OnEventGameClockInfo(before.chair, before.id, m_clock.secondsLeft);
}

void TableFrame::OnUserCome(wire::Payload payload) {
    const auto come = payload.exact<CMD_S_UserCome>();
    // `INVALID_CHAIR` passes the check without an assertion line, but `SetGameClock` then ignores
    // it and a running clock goes on.
    if (come && verifyChairOrNobody(come->wChairID) && come->lSeconds > 0)
        SetGameClock(come->wChairID, come->wClockID, come->lSeconds);
}

// ---- Leaving

void TableFrame::leave() {
    if (m_leaving)
        return;
    // The hook runs before the disconnect, so a table can still send from it. `m_leaving` is not
    // set yet, so the hook must not call `leave` itself.
    onLeaving();
    connection().disconnect();
    popTable();
}

void TableFrame::menuDisconnect(int button) {
    if (button == POPUP_OK)
        session().m_bLowCoin = false;
    if (button != POPUP_CANCEL)
        leave();
}

void TableFrame::menuStandUp(int button) {
    if (button != POPUP_OK || m_leaving)
        return;
    session().m_bLowCoin = false;
    onLeaving();
    // The connection stays, so that this frame's poll writes the request; it goes with the table.
    connection().sendData(
        MAIN_GR_USER, SUB_GR_USER_STANDUP,
        CMD_GR_UserStandUp{.wTableID = me().wTableID, .wChairID = me().wChairID, .dwUserID = me().dwUserID});
    popTable();
}

void TableFrame::popTable() {
    // Set first, so that a callback fired by the steps below finds the table already left. The
    // rules are read after `popScene`, so the table has to outlive that call.
    m_leaving = true;
    endLogonWait();
    forgetUsers();
    director().popScene();
    if (m_rules.music) {
        audio().stopAllEffects();
        audio().stopBackgroundMusic();
    }
}

void TableFrame::showFarewell(std::string_view text) {
    PopupLayer::showKept(text, POPUP_OK, [this](int button) { menuDisconnect(button); });
}

void TableFrame::askToStandUp(std::string_view questionKey) {
    PopupLayer::showPopup(chinese(questionKey), POPUP_OK | POPUP_CANCEL, [this](int button) { menuStandUp(button); });
}
