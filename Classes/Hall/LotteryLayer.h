// The exit dialog, which also offers to switch accounts. The log-on scene owns it.
#pragma once

#include "Core/ShadeLayer.h"

class Login;

class LotteryLayer : public ShadeLayer {
public:
    static LotteryLayer* create(Login* login);

private:
    bool initWithLogin(Login* login);
    void onSwitchAccounts();
    static void onMenuExit();

    Login* m_login = nullptr;
};
