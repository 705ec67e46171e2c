#include "Hall/Bank/BankLogon.h"

#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/JavaBridge.h"
#include "Hall/Bank/BankLayerNew.h"
#include "Hall/Bank/BankPassLayer.h"
#include "Hall/Bank/ModifyInfoLayer.h"
#include "Hall/HallResult.h"
#include "Hall/LoginScene.h"
#include "net/NetUtil.h"

namespace {

constexpr int kDialogZOrder = 4;
constexpr int kPasswordZOrder = 10;

bool hasOwnBankPassword() {
    return session().m_byLogonKind != LOGON_KIND_WECHAT && session().m_byLogonKind != LOGON_KIND_VISITOR;
}

} // namespace

CMD_BankInfoQuery bankInfoQuery() {
    const tagUserData& user = session().m_UserData;
    return {user.dwUserID, user.szInsurePass, session().m_byLogonKind};
}

BankLogon::BankLogon(Login& login, LogonRequester& requester)
    : m_login(login), m_requester(requester), m_connection(requester.connection()),
      m_pBankPassLayer(hidden(login.add(BankPassLayer::create(&login), {}, kPasswordZOrder))) {}

void BankLogon::open() {
    if (m_strBankPass.empty())
        m_pBankPassLayer->setVisible(true);
    else
        m_login.activeMission(MISSION_BANK_LOGON);
}

void BankLogon::open(std::string password) {
    if (password.empty() && !hasOwnBankPassword()) {
        useLogonHash();
    } else {
        m_strBankPass = std::move(password);
        m_isLogonHash = false;
    }
    m_login.activeMission(MISSION_BANK_LOGON);
}

void BankLogon::setPassword(std::string password) {
    m_strBankPass = std::move(password);
    m_isLogonHash = false;
    m_pBankPassLayer->setPassword(m_strBankPass);
}

// Nothing is left of a player whose log-on never reached the lobby.
void BankLogon::onLoggedOn() {
    if (hasOwnBankPassword())
        setPassword({});
    else
        useLogonHash();
}

void BankLogon::useLogonHash() {
    tagUserData& user = session().m_UserData;
    user.szInsurePass = user.szPassword;
    m_strBankPass = user.szPassword.view();
    m_isLogonHash = true;
}

void BankLogon::forgetPlayer() {
    setPassword({});
    dropDialog(m_pBankLayer);
    // A removed form lives to the end of the frame, and its check could still answer in it: closing calls it off.
    if (m_pModifyInfoLayer)
        m_pModifyInfoLayer->close();
    dropDialog(m_pModifyInfoLayer);
    session().m_InsureInfo = {};
}

void BankLogon::sendBankLogin() {
    tagUserData& user = session().m_UserData;
    if (!m_isLogonHash)
        user.szInsurePass = NetUtil::md5(m_strBankPass);
    const std::uint8_t logonKind = hasOwnBankPassword() ? LOGON_KIND_ACCOUNT : session().m_byLogonKind;
    m_connection.sendData(MAIN_HALL_USER, SUB_HALL_BANK_LOGON,
                          CMD_BankLogon{user.dwUserID, user.szInsurePass, getMachineId(), logonKind});
}

void BankLogon::sendBankInfo() {
    m_connection.sendData(MAIN_HALL_USER, SUB_HALL_BANK_INFO_QUERY, bankInfoQuery());
}

void BankLogon::onReply(std::uint16_t sub, wire::Payload payload) {
    m_requester.endSeries();
    switch (sub) {
    case SUB_HALL_BANK_LOGON_SUCCESS:
        return m_login.activeMission(MISSION_BANK_INFO);
    case SUB_HALL_BANK_INFO:
        return onRecvBankInfo(payload);
    case SUB_HALL_BANK_LOGON_FAILURE:
        return onRefused(payload);
    case SUB_HALL_OPERATE_SUCCESS:
    case SUB_HALL_OPERATE_FAILURE:
        return onResult(payload);
    }
}

void BankLogon::onRecvBankInfo(wire::Payload payload) {
    base::log("收到银行返回的消息 显示银行");
    m_connection.disconnect();
    const auto summary = payload.head<tagInsureInfo>();
    if (BankLayerNew* bank = summary ? showDialog(m_pBankLayer, &m_login, kDialogZOrder) : nullptr)
        bank->setInsureInfo(*summary);
}

// Only a call for details keeps the password. Any other refusal, even one too short to read, has it asked for again.
void BankLogon::onRefused(wire::Payload payload) {
    m_connection.disconnect();
    const auto failure = CMD_HallOperateResult::read(payload);
    const std::string_view text = failure ? failure->szDescribe.view() : std::string_view();
    if (failure && failure->lResultCode == RESULT_NEED_DETAILS) {
        if (text.empty())
            return menuLoginNeedModify(POPUP_OK);
        return showServerText(text, [this](int button) { menuLoginNeedModify(button); });
    }
    // The box is masked, so a refused password left in it would spoil every one typed after it.
    setPassword({});
    const auto askAgain = [this](int button) { menuLoginInsureFailed(button); };
    if (text.empty())
        PopupLayer::showPopup(chinese("BankLogonRefused"), POPUP_OK, askAgain);
    else
        showServerText(text, askAgain);
}

void BankLogon::onResult(wire::Payload payload) {
    m_connection.disconnect();
    showResultText(payload);
}

void BankLogon::menuLoginNeedModify(int) {
    showDialog(m_pModifyInfoLayer, &m_login, kDialogZOrder);
}

void BankLogon::menuLoginInsureFailed(int) {
    m_pBankPassLayer->setVisible(true);
}
