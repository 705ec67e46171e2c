#include "Hall/WxBindLayer.h"

#include "Core/GlobalUnit.h"
#include "Core/Widgets.h"
#include "Hall/WeChat.h"
#include "net/NetUtil.h"

using namespace engine;

WxBindLayer* WxBindLayer::create(Lobby* lobby) {
    return engine::create<WxBindLayer>(&WxBindLayer::init, lobby);
}

bool WxBindLayer::init(Lobby*) {
    if (!ShadeLayer::init())
        return false;
    const Vec2 centre = addBackground("login/bg_WxBind.png")->getPosition();
    addSprite(this, "login/pic_WxBindT1.png", centre + Vec2{-160, 107})->setAnchorPoint(anchor::Left);
    addSprite(this, "login/pic_WxBindT2.png", centre + Vec2{0, -41});
    m_thisAccountCheck = addRadioBox(this, centre + Vec2{-180, 106});
    m_otherAccountCheck = addRadioBox(this, centre + Vec2{-180, 30});
    makeRadioPair(m_thisAccountCheck, m_otherAccountCheck);
    m_boundLabel = addLabel(this, {}, 22, {255, 0, 0}, centre + Vec2{-8, 107}, 2);
    m_accountBox = addEditBox(this, {{236, 40}, kFormInk, 18}, centre + Vec2{40, -26});
    m_passwordBox = addEditBox(this, {{236, 40}, kFormInk, 18, true}, centre + Vec2{40, -94});
    addButton(this, "common/bt_DlgOk", centre + Vec2{-100, -180}, [this] { bind(); });
    addButton(this, "common/bt_DlgCancel", centre + Vec2{100, -180}, [this] { close(); });
    return true;
}

void WxBindLayer::prepare() {
    const bool alreadyBound = session().m_byLogonKind == LOGON_KIND_WECHAT;
    m_boundLabel->setString(alreadyBound ? " (已绑定) " : "");
    m_thisAccountCheck->setEnabled(!alreadyBound);
    if (alreadyBound)
        chooseRadio(m_otherAccountCheck, m_thisAccountCheck);
    else
        chooseRadio(m_thisAccountCheck, m_otherAccountCheck);
    m_accountBox->setText({});
    m_passwordBox->setText({});
}

void WxBindLayer::bind() {
    const tagUserData& user = session().m_UserData;
    if (m_thisAccountCheck->isSelected())
        WeChat::startBinding(std::string(user.szAccounts.view()), std::string(user.szPassword.view()));
    else
        WeChat::startBinding(NetUtil::utf82ansi(m_accountBox->getText()), NetUtil::md5(m_passwordBox->getText()));
}
