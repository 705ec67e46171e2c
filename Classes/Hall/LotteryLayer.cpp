#include "Hall/LotteryLayer.h"

#include "Core/Widgets.h"
#include "Hall/LoginScene.h"
#include "engine/Director.h"

using namespace engine;

LotteryLayer* LotteryLayer::create(Login* login) {
    return engine::create<LotteryLayer>(&LotteryLayer::initWithLogin, login);
}

bool LotteryLayer::initWithLogin(Login* login) {
    if (!ShadeLayer::init())
        return false;
    m_login = login;
    addCloseButton(addBackground("room/bg_ExitDlg.png"));
    addButton(this, "room/bt_SwitchAccounts", visibleCentre() + Vec2{-85, -50}, [this] { onSwitchAccounts(); });
    addButton(this, "room/bt_Exit", visibleCentre() + Vec2{87, -50}, onMenuExit);
    return true;
}

void LotteryLayer::onSwitchAccounts() {
    close();
    m_login->switchAccounts();
}

void LotteryLayer::onMenuExit() {
    director().end();
}
