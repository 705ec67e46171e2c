#include "Hall/LogonPages.h"

#include "Core/GlobalConfig.h"
#include "Core/JavaBridge.h"
#include "Core/PopupLayer.h"
#include "Core/Widgets.h"
#include "engine/Settings.h"
#include "net/NetUtil.h"

using namespace engine;

LogonPages::LogonPages(const Actions& actions)
    : m_pQuickPage(add(Node::create())), m_pAccountPage(add(Node::create())) {
    buildQuickPage(actions);
    buildAccountPage(actions);
    restore();
    onClickChangeLoginPage(m_pQuickPage);
    // In the first frame of the log-on screen, when a box has a scene to stand on.
    if (!keepsMachineId()) {
        const auto tell = [this] { tellNotKept(); };
        scheduleOnce("tell not kept", tell, 0);
    }
}

void LogonPages::buildQuickPage(const Actions& actions) {
    addSprite(m_pQuickPage, "login/m_YXDL.png", {});
    addButton(m_pQuickPage, "login/bt_YkLogin", {0, -84}, actions.visitor);
    addButton(m_pQuickPage, "login/bt_Login", {0, -157}, [this] { onClickChangeLoginPage(m_pAccountPage); });
    addButton(m_pQuickPage, "login/bt_WxLogin", {0, -230}, actions.weChat);
}

void LogonPages::buildAccountPage(const Actions& actions) {
    Node* page = m_pAccountPage;
    addSprite(page, "login/m_ZHDL.png", {});
    addSprite(page, "login/pic_edtAccount.png", {0, -70});
    addSprite(page, "login/pic_edtPass.png", {0, -125});
    m_pAccountEdit = addEditBox(page, {{200, 38}, kWhite, 32}, {35, -70});
    m_pPasswordEdit = addEditBox(page, {{200, 38}, kWhite, 32, true}, {35, -125});
    m_pPasswordEdit->onEdited([this] { m_bRememberedHash = false; });
    m_pRememberCheck =
        page->add(CheckBox::create("login/chk_RemenberOff.png", "login/chk_RemenberOn.png"), {-80, -175});
    m_pAutoLogonCheck =
        page->add(CheckBox::create("login/chk_AutoLoginOff.png", "login/chk_AutoLoginOn.png"), {45, -175});
    addButton(page, {"login/m_loginOK1.png", "login/m_loginOK2.png"}, {75, -240}, actions.account);
    addButton(page, {"login/m_loginCancel1.png", "login/m_loginCancel2.png"}, {-70, -240},
              [this] { onClickChangeLoginPage(m_pQuickPage); });
}

void LogonPages::onClickChangeLoginPage(Node* page) {
    m_pQuickPage->setVisible(page == m_pQuickPage);
    m_pAccountPage->setVisible(page == m_pAccountPage);
}

void LogonPages::restore() {
    m_pAccountEdit->setText(settings().getString("UserName"));
    m_pPasswordEdit->setText(settings().getString("Password"));
    m_bRememberedHash = !getPassword().empty();
    m_pRememberCheck->setSelected(settings().getInteger("PassCheck") == 1);
    m_pAutoLogonCheck->setSelected(settings().getInteger("AutoLogin") == 1);
}

void LogonPages::store() {
    if (!settings().flush())
        tellNotKept();
}

// Kept, so that no later box hides it before the player has read it.
void LogonPages::tellNotKept() {
    if (!std::exchange(m_toldNotKept, true))
        PopupLayer::showKeptNext(chinese("DataNotKept"), POPUP_OK, {});
}

std::string LogonPages::getPasswordHash() const {
    return m_bRememberedHash ? getPassword() : NetUtil::md5(getPassword());
}

void LogonPages::remember(const std::string& account, const std::string& password, const std::string& passwordHash) {
    settings().setInteger("PassCheck", m_pRememberCheck->isSelected());
    settings().setInteger("AutoLogin", m_pAutoLogonCheck->isSelected());
    settings().setString("UserName", account);
    settings().setString("Password", m_pRememberCheck->isSelected() ? passwordHash : "");
    store();

    m_pAccountEdit->setText(account);
    m_pPasswordEdit->setText(password);
    m_bRememberedHash = password == passwordHash;
}

// The server's spelling of the account is no test of whose it is: it may differ from what was typed in case, or cut
// a long name to the field.
void LogonPages::replaceRememberedPassword(const std::string& passwordHash) {
    if (settings().getInteger("PassCheck") != 1)
        return;
    settings().setString("Password", passwordHash);
    store();
    m_pPasswordEdit->setText(passwordHash);
    m_bRememberedHash = true;
}

void LogonPages::forgetUnrememberedPassword() {
    if (m_pRememberCheck->isSelected())
        return;
    m_pPasswordEdit->setText({});
    m_bRememberedHash = false;
}
