// The new-account page. It checks what was typed and has the log-on scene, which owns it, send the registration.
#pragma once

#include "Core/ShadeLayer.h"
#include "engine/EditBox.h"

#include <optional>

class Login;
class WebLayer;

class RegisterLayer : public ShadeLayer {
public:
    static RegisterLayer* create(Login* login);

    // These three getters return what stands in the boxes at the moment of the call, without
    // checking it; the rules are applied in findFault.
    std::string getAccount() const { return m_accountBox->getText(); }
    std::string getNickname() const { return m_nicknameBox->getText(); }
    std::string getPassword() const { return m_passwordBox->getText(); }
    // Read from the male box alone, so it relies on the two boxes being a radio pair.
    bool isFemale() const { return !m_maleCheck->isSelected(); }

private:
    bool initWithLogin(Login* login);
    void buildGenderRow();
    std::optional<std::string> findFault() const;
    void submit();
    void showAgreement();

    Login* m_login = nullptr;
    engine::EditBox* m_accountBox = nullptr;
    engine::EditBox* m_nicknameBox = nullptr;
    engine::EditBox* m_passwordBox = nullptr;
    engine::CheckBox* m_maleCheck = nullptr;
    engine::CheckBox* m_agreementCheck = nullptr;
    // Null until the agreement is first opened.
    WebLayer* m_agreementPage = nullptr;
};
