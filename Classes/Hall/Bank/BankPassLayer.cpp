#include "Hall/Bank/BankPassLayer.h"

#include "Core/Widgets.h"
#include "Hall/LoginScene.h"

using namespace engine;

BankPassLayer* BankPassLayer::create(Login* login) {
    return engine::create<BankPassLayer>(&BankPassLayer::initWithRoom, login);
}

bool BankPassLayer::initWithRoom(Login* login) {
    if (!ShadeLayer::init())
        return false;
    m_login = login;
    const Vec2 centre = addBackground("room/bg_BankPass.png")->getPosition();
    m_passwordBox = addEditBox(this, {{304, 40}, kFormInk, 32, true}, centre + Vec2{0, 40}, 2);
    addButton(this, "common/bt_DlgOk", centre + Vec2{-70, -25}, [this] { onMenuOK(); });
    addButton(this, "common/bt_DlgCancel", centre + Vec2{70, -25}, [this] { onMenuCancel(); });
    return true;
}

void BankPassLayer::onMenuOK() {
    close();
    m_login->bank().open(m_passwordBox->getText());
}
