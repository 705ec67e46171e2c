// The dialog that asks for the bank password and starts the bank log-on. The log-on scene owns it.
#pragma once

#include "Core/ShadeLayer.h"
#include "engine/EditBox.h"

class Login;

class BankPassLayer : public ShadeLayer {
public:
    static BankPassLayer* create(Login* login);

    void setPassword(std::string_view password) { m_passwordBox->setText(password); }

private:
    bool initWithRoom(Login* login);
    void onMenuOK();
    void onMenuCancel() { close(); }

    Login* m_login = nullptr;
    engine::EditBox* m_passwordBox = nullptr;
};
