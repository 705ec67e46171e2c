// The dialog that asks for an identity-card number and a captcha when the hall server wants one, and then repeats
// the log-on with that number. The log-on scene owns it.
#pragma once

#include "Core/ShadeLayer.h"
#include "engine/EditBox.h"

#include <array>

class Login;

class AuthenticLayer : public ShadeLayer {
public:
    static AuthenticLayer* create(Login* login);

    /// Draws a new captcha.
    void onMenuChange();

private:
    bool initWithRoom(Login* login);
    void onMenuOK();
    void onMenuCancel() { close(); }

    Login* m_login = nullptr;
    engine::EditBox* m_idBox = nullptr;
    engine::EditBox* m_captchaBox = nullptr;
    std::array<engine::Sprite*, 4> m_captchaSprites{};
    std::string m_captcha;
};
