/*
 * Takes the player from the log-on form to the open lobby. Buttons start a mission, doMission
 * turns its number into a request, and onAnswer passes each reply to the method for it; kAnswers
 * lists which replies belong to which mission. A log-on has two stages, the reply itself and then
 * the server lists, and the lobby shows only when the lists are finished. Account, password and
 * hash wait in members between request and reply. Bank missions and replies go on to m_bank, while
 * the session carries the player's data to the other screens.
 */
#include "Hall/LoginScene.h"

#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/JavaBridge.h"
#include "Core/PopupLayer.h"
#include "Core/Widgets.h"
#include "Hall/AuthenticLayer.h"
#include "Hall/Lobby.h"
#include "Hall/LogonPages.h"
#include "Hall/LogonRecords.h"
#include "Hall/LotteryLayer.h"
#include "Hall/RegisterLayer.h"
#include "Hall/RoomScene.h"
#include "Hall/WeChat.h"
#include "engine/Director.h"
#include "net/NetUtil.h"

using namespace engine;

namespace {

// Missions that share the replies below. A new way to log on belongs here as well as in doMission.
constexpr int kLogons[] = {MISSION_REGISTER, MISSION_ACCOUNT_LOGON, MISSION_WECHAT_LOGON, MISSION_VISITOR_LOGON};
// The third value is the least size a reply must have. For a failure it counts only the bytes
// before szDescribe, so one with a short or empty text still passes.
constexpr HallReply kLogonReplies[] = {
    {MAIN_HALL_LOGON, SUB_HALL_LOGON_SUCCESS, sizeof(CMD_HallLogonSuccess)},
    {MAIN_HALL_LOGON, SUB_HALL_LOGON_FAILURE, offsetof(CMD_HallLogonFailure, szDescribe)},
    {MAIN_HALL_LOGON, SUB_HALL_LOGON_CLOSE},
    {MAIN_HALL_LOGON, SUB_HALL_NEED_IDENTITY},
};
// Any refusal of the bank, even one too short to read, is its word that it stays shut.
constexpr HallReply kBankRefusal{MAIN_HALL_USER, SUB_HALL_BANK_LOGON_FAILURE};
// MISSION_LOGON_LISTS has no request of its own: it stands for the second stage of a log-on, which
// onSocketSubLogonSuccess begins.
constexpr HallAnswer kOtherAnswers[] = {
    {MISSION_LOGON_LISTS, {MAIN_HALL_LIST, SUB_HALL_KIND_LIST}},
    {MISSION_LOGON_LISTS, {MAIN_HALL_LIST, SUB_HALL_SERVER_LIST}},
    {MISSION_LOGON_LISTS, {MAIN_HALL_LIST, SUB_HALL_LIST_FINISH}},
    {MISSION_BANK_LOGON, {MAIN_HALL_USER, SUB_HALL_BANK_LOGON_SUCCESS}},
    {MISSION_BANK_LOGON, kBankRefusal},
    {MISSION_BANK_LOGON, kOperateSuccess},
    {MISSION_BANK_LOGON, kOperateFailure},
    {MISSION_BANK_INFO, {MAIN_HALL_USER, SUB_HALL_BANK_INFO, sizeof(tagInsureInfo)}},
    {MISSION_BANK_INFO, kBankRefusal},
    {MISSION_BANK_INFO, kOperateSuccess},
    {MISSION_BANK_INFO, kOperateFailure},
};

/// Every log-on is answered alike.
constexpr auto kAnswers = [] {
    // Four log-ons with four replies each make 16 rows, and the 11 others bring the table to 27.
    // The size is worked out from the same arrays that fill it, so rows can be added to them
    // without a change here.
    std::array<HallAnswer, std::size(kLogons) * std::size(kLogonReplies) + std::size(kOtherAnswers)> table;
    auto row = table.begin();
    for (const int logon : kLogons)
        for (const HallReply& reply : kLogonReplies)
            *row++ = {logon, reply};
    std::ranges::copy(kOtherAnswers, row);
    return table;
}();

} // namespace

Login::~Login() {
    // The global pointer must not outlast the scene.
    m_pGlobalLogin = nullptr;
}

Scene* Login::createScene() {
    return Scene::create(engine::create<Login>(&Login::init));
}

// The order counts: the requester is given the connect layer, the bank is given the requester, and
// the pages made by buildScreen are asked about the automatic log-on.
bool Login::init() {
    if (!ShadeLayer::init())
        return false;
    m_pGlobalLogin = this;
    m_pConnectLayer = ConnectLayer::addTo(this);
    m_requester = add(make<LogonRequester>(static_cast<LogonRequester::Client&>(*this), kAnswers, m_pConnectLayer));
    m_bank.emplace(*this, *m_requester);
    buildScreen();
    setKeyListener([this](KeyCode key) { onKeyReleased(key); });
    // Put off until init is over, because the scene is not running yet and doMission drops a
    // mission in that state.
    if (m_pages->wantsAutoLogon())
        scheduleOnce(&Login::AutoLogin, 0.1f);
    return true;
}

void Login::buildScreen() {
    const Vec2 centre = visibleCentre();
    addBackground("login/bg_login.png");
    addSprite(this, "login/pic_loginaddress.png", centre + Vec2{-166, -70});
    hidden(addSprite(this, "login/pic_login.png", centre + Vec2{222, 170}));

    // Visitor and account both end in logOnAfresh, the account only after its fields are checked.
    // WeChat has its own start, and its account and hash enter through logOnByWeChat.
    const LogonPages::Actions actions{.visitor = [this] { logOnAfresh(MISSION_VISITOR_LOGON); },
                                      .weChat = WeChat::startLogin,
                                      .account = [this] { onClickLoginButton(); }};
    m_pages = add(make<LogonPages>(actions), centre + Vec2{-180, 170}, 2);
    addSprite(this, "login/m_fengexian.png", {centre.x - 180, 125}, 2);
    addButton(
        this, "login/bt_Register", {centre.x - 180, 74}, [this] { onClickRegisterButton(); }, 1);
    addVersionLabel(this, kWhite, centre + Vec2{-352, -226});
}

void Login::onClickLoginButton() {
    // With both fields empty, only the account is complained of. The session is left alone until
    // both are filled.
    if (m_pages->getAccount().empty()) {
        PopupLayer::showPopup(chinese("AccountEmpty"));
    } else if (m_pages->getPassword().empty()) {
        PopupLayer::showPopup(chinese("PasswordEmpty"));
    } else {
        session().m_cbWxBind = 0;
        logOnAfresh(MISSION_ACCOUNT_LOGON);
    }
}

void Login::AutoLogin(float) {
    // Goes through the same checks as a press of the button, so a remembered account without a
    // password brings up the message and sends nothing.
    onClickLoginButton();
}

void Login::onClickRegisterButton() {
    showDialog(m_pRegisterLayer, this, 2);
}

// Clears the last player's data before the request goes out, so that nothing of it mixes with the
// reply.
void Login::logOnAfresh(LogonMission mission) {
    session().ResetGameServer();
    session().ResetUserInfoData();
    activeMission(mission);
}

void Login::logOnByWeChat(std::string account, std::string passwordHash) {
    // Stored rather than passed along, as a mission is only a number and doMission picks these up
    // when it sends.
    m_strWxAccounts = std::move(account);
    m_strWxPassword = std::move(passwordHash);
    activeMission(MISSION_WECHAT_LOGON);
}

void Login::showIdentityDialog() {
    if (auto* identity = showDialog(m_pAuthenticLayer, this, 2))
        identity->onMenuChange();
}

// Ends the player's stay without leaving the scene. Needs a lobby, so it may be called only after
// a log-on has opened one.
void Login::switchAccounts() {
    m_requester->endSeries();
    connection().disconnect();
    m_bank->forgetPlayer();
    m_pLobbyLayer->forgetPlayer();
    dropDialog(m_pAuthenticLayer);
    // A WeChat log-on resets nothing, and its reply may leave these out.
    session().m_PersonalInfo = {};
    session().m_UserData.szSignature = {};
    session().m_bLowCoin = false;
    // Hidden, not dropped: the next log-on shows the same layer again and refreshes it.
    m_pLobbyLayer->setVisible(false);
}

// Expects the hash, not the password as typed.
void Login::passwordChanged(const std::string& passwordHash) {
    m_pages->replaceRememberedPassword(passwordHash);
}

void Login::GoExit() {
    showDialog(m_pExitLayer, this, 100);
}

void Login::onKeyReleased(KeyCode key) {
    // Once there is a lobby, the back key is its business.
    if (key != KeyCode::Back || PopupLayer::isPopupShow() || m_pLobbyLayer)
        return;
    // An open register page is closed first; only the next press asks whether to quit.
    if (m_pRegisterLayer && m_pRegisterLayer->isVisible())
        m_pRegisterLayer->close();
    else
        PopupLayer::showPopup(chinese("CloseMessage"), POPUP_OK | POPUP_CANCEL,
                              [this](int button) { onPopupClose(button); });
}

void Login::onPopupClose(int button) {
    // Cancel needs no case, since the popup has nothing to undo.
    if (button == POPUP_OK)
        director().end();
}

void Login::doMission(int mission) {
    // A late request must not empty the server list under a room list or a table, nor open a second room list.
    if (!isRunning()) {
        // The mission is given up altogether: its series ends and the connection that was made for
        // it is closed.
        m_requester->endSeries();
        return connection().disconnect();
    }
    switch (mission) {
    case MISSION_REGISTER:
        // Account and password are taken from the register page, not from the log-on form, and
        // sent as an ordinary account.
        if (const RegisterLayer* page = m_pRegisterLayer)
            sendRegData(page->getAccount(), page->getNickname(), page->getPassword(), page->isFemale(),
                        LOGON_KIND_ACCOUNT);
        return;
    case MISSION_ACCOUNT_LOGON:
        m_strAccounts = m_pages->getAccount();
        m_strPassword = m_pages->getPassword();
        // The hash comes from the pages, not from the text read above, which is kept only for
        // remembering.
        return sendLogonData(m_strAccounts, m_pages->getPasswordHash());
    case MISSION_WECHAT_LOGON:
        return sendLogonDataWX(m_strWxAccounts, m_strWxPassword);
    case MISSION_VISITOR_LOGON:
        return sendLoginDataYK();
    case MISSION_ENTER_ROOM_LIST:
        return enterRoomList();
    case MISSION_BANK_INFO:
        return m_bank->sendBankInfo();
    case MISSION_BANK_LOGON:
        return m_bank->sendBankLogin();
    }
}

void Login::sendLogonData(std::string_view account, std::string passwordHash) {
    sendLogon(account, std::move(passwordHash), LOGON_KIND_ACCOUNT);
}

void Login::sendLogonDataWX(std::string_view account, std::string passwordHash) {
    sendLogon(account, std::move(passwordHash), LOGON_KIND_WECHAT);
}

// Common to account and WeChat, which differ only in the kind. That kind is stored before sending,
// because the success handler goes by it.
void Login::sendLogon(std::string_view account, std::string passwordHash, std::uint8_t logonKind) {
    session().ResetGameServer();
    session().m_wGameKindID = 0;
    session().m_byLogonKind = logonKind;
    m_szPasswordMD5 = std::move(passwordHash);
    connection().sendData(MAIN_HALL_LOGON, SUB_HALL_LOGON, makeLogonRequest(account, m_szPasswordMD5, logonKind));
}

// Unlike sendLogon, this leaves the server list and the game kind as they are. The nickname is
// only a view, so the caller's string must last until the request has been made.
void Login::sendRegData(std::string account, std::string_view nickname, std::string password, bool female,
                        std::uint8_t logonKind) {
    session().m_byLogonKind = logonKind;
    m_strAccounts = std::move(account);
    m_strPassword = std::move(password);
    m_szPasswordMD5 = NetUtil::md5(m_strPassword);
    connection().sendData(MAIN_HALL_LOGON, SUB_HALL_REGISTER,
                          makeRegisterRequest(m_strAccounts, nickname, m_szPasswordMD5, female, logonKind));
}

void Login::sendLoginDataYK() {
    const std::string machineId = getMachineId();
    // All three arguments come from one local string: account and password are copies, the
    // nickname a view of it that stays valid through the call.
    sendRegData(machineId, machineId, machineId, true, LOGON_KIND_VISITOR);
}

// Nothing is sent: that the hall server could be reached is all that the room list needs to know.
void Login::enterRoomList() {
    // The series ends before the connection closes, an order kept wherever this scene hangs up.
    m_requester->endSeries();
    connection().disconnect();
    engine::director().pushScene(Room::createScene());
}

// The mission number isn't needed, as the command alone decides. The last two tests can leave out
// the main command because the only other one in kAnswers is MAIN_HALL_LIST. A kind list is
// accepted but leads to no action.
void Login::onAnswer(int, TCP_Command command, wire::Payload payload) {
    const std::uint16_t sub = command.wSubCmdID;
    if (command.wMainCmdID == MAIN_HALL_LOGON)
        onLogonReply(sub, payload);
    else if (command.wMainCmdID == MAIN_HALL_USER)
        m_bank->onReply(sub, payload);
    else if (sub == SUB_HALL_SERVER_LIST)
        onSocketSubServerList(payload);
    else if (sub == SUB_HALL_LIST_FINISH)
        onSocketSubListFinish();
}

// Success alone keeps the series going; the other replies end it.
void Login::onLogonReply(std::uint16_t sub, wire::Payload payload) {
    switch (sub) {
    case SUB_HALL_LOGON_SUCCESS:
        return onSocketSubLogonSuccess(payload);
    case SUB_HALL_LOGON_FAILURE:
        return onSocketSubLogonFailure(payload);
    case SUB_HALL_LOGON_CLOSE:
        m_requester->endSeries();
        return connection().disconnect();
    case SUB_HALL_NEED_IDENTITY:
        m_requester->endSeries();
        connection().disconnect();
        return showIdentityDialog();
    }
}

void Login::onSocketSubLogonSuccess(wire::Payload payload) {
    const auto head = payload.head<CMD_HallLogonSuccess>();
    if (!head)
        return;
    // The lobby opens once the server has listed its rooms.
    m_requester->awaitFurther(MISSION_LOGON_LISTS);
    // A new registration counts as an account and is remembered too. Visitors and WeChat users are
    // not.
    if (session().m_byLogonKind == LOGON_KIND_ACCOUNT && !m_strAccounts.empty())
        m_pages->remember(m_strAccounts, m_strPassword, m_szPasswordMD5);
    m_strAccounts.clear();
    m_strPassword.clear();
    if (m_pRegisterLayer)
        m_pRegisterLayer->close();

    // The server's address is taken from the connection while it is still open.
    storeLogonSuccess(*head, payload.from(sizeof *head), connection().getInetAddress().getIpValue());
    session().m_UserData.szPassword = m_szPasswordMD5;
    // Comes last, when the session already holds the player's data and the password hash.
    m_bank->onLoggedOn();
}

void Login::onSocketSubLogonFailure(wire::Payload payload) {
    const auto failure = CMD_HallLogonFailure::read(payload);
    if (!failure)
        return;
    m_requester->endSeries();
    connection().disconnect();
    if (failure->lResultCode == RESULT_NEED_IDENTITY)
        showIdentityDialog();
    else
        PopupLayer::showPopup(NetUtil::ansi2utf8(failure->szDescribe.view()));
    // Cleared whichever dialog was shown, so a refused account is not left over for a later reply
    // to remember.
    m_strAccounts.clear();
    m_strPassword.clear();
}

void Login::onSocketSubServerList(wire::Payload payload) {
    // value_or gives back a vector of its own, which the loop keeps alive; an unreadable list
    // turns into an empty one.
    for (const tagGameServer& server : payload.list<tagGameServer>().value_or(std::vector<tagGameServer>()))
        session().AddGameServer(server);
    session().SortGameServer();
}

void Login::onSocketSubListFinish() {
    // The log-on is complete only here, so the connect layer stays up through both stages.
    m_requester->endSeries();
    m_pConnectLayer->setVisible(false);
    m_pages->forgetUnrememberedPassword();
    // The lobby may be an old one hidden by switchAccounts, so it is refreshed here even if it was
    // filled before.
    if (auto* lobby = showDialog(m_pLobbyLayer, this, 3))
        lobby->updateUserInfo();
}
