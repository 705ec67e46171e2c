// What the log-on scene sends to the hall server, and what it does with the replies.
#include "Core/GlobalUnit.h"
#include "Core/JavaBridge.h"
#include "Core/PopupLayer.h"
#include "Hall/Lobby.h"
#include "Hall/LoginScene.h"
#include "Hall/LogonPages.h"
#include "Hall/LogonRecords.h"
#include "Hall/RegisterLayer.h"
#include "Hall/RoomScene.h"
#include "engine/Director.h"
#include "net/NetUtil.h"

namespace {

/// Visitors and WeChat users have chosen no bank password; their log-on hash serves as one.
bool hasOwnBankPassword() {
    // Goes by the kind stored when the last log-on or registration was sent, so the answer means
    // nothing before that.
    return session().m_byLogonKind != LOGON_KIND_WECHAT && session().m_byLogonKind != LOGON_KIND_VISITOR;
}

} // namespace

// Turns a mission number into its request. The form fields are read here, at the moment of
// sending, and a number without a case sends nothing.
void Login::doMission(int mission) {
    // A late request must not empty the server list under a room list or a table, nor open a second room list.
    if (!isRunning()) {
        m_requester->endSeries();
        return connection().disconnect();
    }
    switch (mission) {
    case MISSION_REGISTER:
        // Without a register page there is nothing to send.
        if (const RegisterLayer* page = m_pRegisterLayer)
            sendRegData(page->getAccount(), page->getNickname(), page->getPassword(), page->isFemale(),
                        LOGON_KIND_ACCOUNT);
        return;
    case MISSION_ACCOUNT_LOGON:
        // Both are kept until the reply, because only a successful log-on hands them to the pages
        // to be remembered.
        m_strAccounts = m_pages->getAccount();
        m_strPassword = m_pages->getPassword();
        return sendLogonData(m_strAccounts, m_pages->getPasswordHash(), LOGON_KIND_ACCOUNT);
    case MISSION_WECHAT_LOGON:
        return sendLogonData(m_strWxAccounts, m_strWxPassword, LOGON_KIND_WECHAT);
    case MISSION_VISITOR_LOGON:
        return sendLoginDataYK();
    case MISSION_ENTER_ROOM_LIST:
        return enterRoomList();
    case MISSION_BANK_INFO:
        return sendBankInfo();
    case MISSION_BANK_LOGON:
        return sendBankLogin();
    }
}

void Login::sendLogonData(std::string_view account, std::string passwordHash, std::uint8_t logonKind) {
    // Server lists are added to what the session holds, so the old list has to go first or a
    // second log-on would show servers twice.
    session().ResetGameServer();
    session().m_wGameKindID = 0;
    session().m_byLogonKind = logonKind;
    // The hash outlives the request: on success it is copied into the user data. After the move,
    // only the member may be read.
    m_szPasswordMD5 = std::move(passwordHash);
    connection().sendData(MAIN_HALL_LOGON, SUB_HALL_LOGON, makeLogonRequest(account, m_szPasswordMD5, logonKind));
}

void Login::sendRegData(std::string account, std::string_view nickname, std::string password, bool female,
                        std::uint8_t logonKind) {
    session().m_byLogonKind = logonKind;
    m_strAccounts = std::move(account);
    m_strPassword = std::move(password);
    // Hashes the member, as the parameter has been moved from and no longer holds the password.
    m_szPasswordMD5 = NetUtil::md5(m_strPassword);
    connection().sendData(MAIN_HALL_LOGON, SUB_HALL_REGISTER,
                          makeRegisterRequest(m_strAccounts, nickname, m_szPasswordMD5, female, logonKind));
}

// Visitors have no log-on form: the machine's id stands for account, nickname and password alike,
// and goes out as a registration. The same device thus sends the same three values each time.
void Login::sendLoginDataYK() {
    const std::string machineId = getMachineId();
    sendRegData(machineId, machineId, machineId, true, LOGON_KIND_VISITOR);
}

void Login::sendBankLogin() {
    tagUserData& user = session().m_UserData;
    // A typed bank password is hashed into the user data, where sendBankInfo finds it later. For
    // the other kinds the field already holds the log-on hash and must not be hashed again.
    if (hasOwnBankPassword())
        user.szInsurePass = NetUtil::md5(m_strBankPass);
    // WeChat and visitor go out as themselves; whatever else the session holds is sent as an
    // account.
    const std::uint8_t logonKind = hasOwnBankPassword() ? LOGON_KIND_ACCOUNT : session().m_byLogonKind;
    connection().sendData(MAIN_HALL_USER, SUB_HALL_BANK_LOGON,
                          CMD_BankLogon{user.dwUserID, user.szInsurePass, getMachineId(), logonKind});
}

// Relies on szInsurePass as sendBankLogin left it, so the bank log-on comes first.
void Login::sendBankInfo() {
    const tagUserData& user = session().m_UserData;
    connection().sendData(MAIN_HALL_USER, SUB_HALL_BANK_INFO_QUERY,
                          CMD_BankInfoQuery{user.dwUserID, user.szInsurePass, session().m_byLogonKind});
}

// Nothing is sent: that the hall server could be reached is all that the room list needs to know.
void Login::enterRoomList() {
    m_requester->endSeries();
    connection().disconnect();
    // This scene stays on the stack below the room list but no longer runs, which is the state
    // doMission tests for.
    engine::director().pushScene(Room::createScene());
}

void Login::onMessageRead(TCP_Command command, wire::Payload payload) {
    const std::uint16_t sub = command.wSubCmdID;
    if (command.wMainCmdID == MAIN_HALL_LOGON)
        onLogonReply(sub, payload);
    else if (command.wMainCmdID == MAIN_HALL_USER)
        onBankReply(sub, payload);
    else if (command.wMainCmdID == MAIN_HALL_LIST && sub == SUB_HALL_SERVER_LIST)
        onSocketSubServerList(payload);
    else if (command.wMainCmdID == MAIN_HALL_LIST && sub == SUB_HALL_LIST_FINISH)
        onSocketSubListFinish();
}

// Success leaves the connection open because the server lists are still to come; the other three
// replies close it.
void Login::onLogonReply(std::uint16_t sub, wire::Payload payload) {
    switch (sub) {
    case SUB_HALL_LOGON_SUCCESS:
        return onSocketSubLogonSuccess(payload);
    case SUB_HALL_LOGON_FAILURE:
        return onSocketSubLogonFailure(payload);
    case SUB_HALL_LOGON_CLOSE:
        return connection().disconnect();
    case SUB_HALL_NEED_IDENTITY:
        connection().disconnect();
        return showIdentityDialog();
    }
}

void Login::onSocketSubLogonSuccess(wire::Payload payload) {
    const auto head = payload.head<CMD_HallLogonSuccess>();
    if (!head)
        return;
    // The kind has to be tested as well as the name, since a visitor's registration fills
    // m_strAccounts too. This must come before the two are cleared.
    if (session().m_byLogonKind == LOGON_KIND_ACCOUNT && !m_strAccounts.empty())
        m_pages->remember(m_strAccounts, m_strPassword, m_szPasswordMD5);
    m_strAccounts.clear();
    m_strPassword.clear();
    if (m_pRegisterLayer)
        m_pRegisterLayer->close();

    // The fixed head is followed by further data, passed on from the first byte after it.
    storeLogonSuccess(*head, payload.from(sizeof *head));
    session().m_UserData.szPassword = m_szPasswordMD5;
    // From here on the log-on hash serves at the bank, so sendBankLogin can send it as it stands.
    if (!hasOwnBankPassword()) {
        session().m_UserData.szInsurePass = m_szPasswordMD5;
        m_strBankPass = m_szPasswordMD5;
    }
}

void Login::onSocketSubLogonFailure(wire::Payload payload) {
    const auto failure = CMD_HallLogonFailure::read(payload);
    if (!failure)
        return;
    connection().disconnect();
    // This one code opens the identity dialog in place of the server's text.
    if (failure->lResultCode == RESULT_NEED_IDENTITY)
        showIdentityDialog();
    else
        PopupLayer::showPopup(NetUtil::ansi2utf8(failure->szDescribe.view()));
    m_strAccounts.clear();
    m_strPassword.clear();
}

void Login::onSocketSubServerList(wire::Payload payload) {
    // A list that can't be read counts as empty. The list may come in several messages, so each
    // one adds its servers and sorts the whole again.
    for (const tagGameServer& server : payload.list<tagGameServer>().value_or(std::vector<tagGameServer>()))
        session().AddGameServer(server);
    session().SortGameServer();
}

void Login::onSocketSubListFinish() {
    m_pConnectLayer->setVisible(false);
    m_pages->forgetUnrememberedPassword();
    showDialog(m_pLobbyLayer, this, 3)->updateUserInfo();
    // The exchange empties the stored kind, so a game asked for at the start opens once; the next
    // log-on stops at the lobby.
    if (const auto kind = std::exchange(session().m_startKindID, std::nullopt))
        m_pLobbyLayer->chooseGame(*kind);
}

void Login::onBankReply(std::uint16_t sub, wire::Payload payload) {
    switch (sub) {
    case SUB_HALL_BANK_LOGON_SUCCESS:
        // The bank opens in two steps: its log-on is accepted first, then the balance is asked
        // for.
        return activeMission(MISSION_BANK_INFO);
    case SUB_HALL_BANK_INFO:
        return onRecvBankInfo(payload);
    case SUB_HALL_BANK_LOGON_FAILURE:
        return onBankLogonFailure(payload);
    case SUB_HALL_OPERATE_SUCCESS:
    case SUB_HALL_OPERATE_FAILURE:
        connection().disconnect();
        if (const auto result = CMD_HallOperateResult::read(payload); result && !result->szDescribe.empty())
            PopupLayer::showPopup(NetUtil::ansi2utf8(result->szDescribe.view()));
        return;
    }
}

void Login::onRecvBankInfo(wire::Payload payload) {
    base::log("收到银行返回的消息 显示银行");
    // Hangs up before reading, so that a reply too short for the summary still ends the
    // connection.
    connection().disconnect();
    const auto summary = payload.head<tagInsureInfo>();
    if (!summary)
        return;
    session().m_InsureInfo = *summary;
    // The score goes into the session first, because the lobby reads it from there.
    session().UpdateGlobalUserScore(summary->lScore, summary->lInsure);
    if (m_pLobbyLayer)
        m_pLobbyLayer->updateUserInfo();
}

void Login::onBankLogonFailure(wire::Payload payload) {
    connection().disconnect();
    const auto failure = CMD_HallOperateResult::read(payload);
    if (!failure || failure->szDescribe.empty())
        return;
    const std::string text = NetUtil::ansi2utf8(failure->szDescribe.view());
    // Here the bank password is kept and the popup has no follow-up. With other codes the password
    // is cleared and the popup's button leads to menuLoginInsureFailed.
    if (failure->lResultCode == RESULT_NEED_DETAILS) {
        PopupLayer::showPopup(text);
        return;
    }
    m_strBankPass.clear();
    PopupLayer::showPopup(text, POPUP_OK, [this](int button) { menuLoginInsureFailed(button); });
}
