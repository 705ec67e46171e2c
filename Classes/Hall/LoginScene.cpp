#include "Hall/LoginScene.h"

#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/PopupLayer.h"
#include "Core/Widgets.h"
#include "Hall/AuthenticLayer.h"
#include "Hall/BankPassLayer.h"
#include "Hall/Lobby.h"
#include "Hall/LogonPages.h"
#include "Hall/LotteryLayer.h"
#include "Hall/RegisterLayer.h"
#include "Hall/WeChat.h"
#include "engine/Director.h"

using namespace engine;

Login::~Login() {
    m_pGlobalLogin = nullptr;
}

Scene* Login::createScene() {
    return Scene::create(engine::create<Login>(&Login::init));
}

bool Login::init() {
    if (!ShadeLayer::init())
        return false;
    m_pGlobalLogin = this;
    m_pConnectLayer = ConnectLayer::addTo(this);
    m_requester = add(make<LogonRequester>(static_cast<HallRequester::Client&>(*this), m_pConnectLayer));
    buildScreen();
    setKeyListener([this](KeyCode key) { onKeyReleased(key); });
    if (m_pages->wantsAutoLogon())
        scheduleOnce(&Login::AutoLogin, 0.1f);
    return true;
}

void Login::buildScreen() {
    const Vec2 centre = visibleCentre();
    addBackground("login/bg_login.png");
    addSprite(this, "login/pic_loginaddress.png", centre + Vec2{-166, -70});
    hidden(addSprite(this, "login/pic_login.png", centre + Vec2{222, 170}));

    const LogonPages::Actions actions{.visitor = [this] { logOnAfresh(MISSION_VISITOR_LOGON); },
                                      .weChat = WeChat::startLogin,
                                      .account = [this] { onClickLoginButton(); }};
    m_pages = add(make<LogonPages>(actions), centre + Vec2{-180, 170}, 2);
    addSprite(this, "login/m_fengexian.png", {centre.x - 180, 125}, 2);
    addButton(
        this, "login/bt_Register", {centre.x - 180, 74}, [this] { onClickRegisterButton(); }, 1);
    addVersionLabel(this, kWhite, centre + Vec2{-352, -226});
    m_pBankPassLayer = hidden(add(BankPassLayer::create(this), {}, 10));
}

void Login::onClickLoginButton() {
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
    onClickLoginButton();
}

void Login::onClickRegisterButton() {
    showDialog(m_pRegisterLayer, this, 2);
}

void Login::logOnAfresh(LogonMission mission) {
    session().ResetGameServer();
    session().ResetUserInfoData();
    activeMission(mission);
}

void Login::logOnByWeChat(std::string account, std::string passwordHash) {
    m_strWxAccounts = std::move(account);
    m_strWxPassword = std::move(passwordHash);
    activeMission(MISSION_WECHAT_LOGON);
}

void Login::showIdentityDialog() {
    showDialog(m_pAuthenticLayer, this, 2)->onMenuChange();
}

void Login::switchAccounts() {
    m_requester->endSeries();
    connection().disconnect();
    m_pBankPassLayer->setPassword({});
    m_strBankPass.clear();
    session().m_bLowCoin = false;
    m_pLobbyLayer->setVisible(false);
}

void Login::GoExit() {
    showDialog(m_pExitLayer, this, 100);
}

void Login::openBank() {
    if (m_strBankPass.empty())
        m_pBankPassLayer->setVisible(true);
    else
        activeMission(MISSION_BANK_LOGON);
}

void Login::openBank(std::string password) {
    m_strBankPass = std::move(password);
    activeMission(MISSION_BANK_LOGON);
}

void Login::menuLoginInsureFailed(int) {
    m_pBankPassLayer->setVisible(true);
}

void Login::onKeyReleased(KeyCode key) {
    // Once there is a lobby, the back key is its business.
    if (key != KeyCode::Back || PopupLayer::isPopupShow() || m_pLobbyLayer)
        return;
    if (m_pRegisterLayer && m_pRegisterLayer->isVisible())
        m_pRegisterLayer->close();
    else
        PopupLayer::showPopup(chinese("CloseMessage"), POPUP_OK | POPUP_CANCEL,
                              [this](int button) { onPopupClose(button); });
}

void Login::onPopupClose(int button) {
    if (button == POPUP_OK)
        director().end();
}
