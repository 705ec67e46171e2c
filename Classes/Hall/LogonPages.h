// The two pages of the log-on screen, quick and by account, and the account that they remember between runs. Only
// the password's hash is ever stored. When this computer cannot keep that account, or the visitor's machine id, they
// tell the player once. The log-on scene owns them.
#pragma once

#include "engine/Controls.h"
#include "engine/EditBox.h"

class LogonPages : public engine::Node {
public:
    struct Actions {
        std::function<void()> visitor;
        std::function<void()> weChat;
        std::function<void()> account;
    };

    explicit LogonPages(const Actions& actions);

    std::string getAccount() const { return m_pAccountEdit->getText(); }
    std::string getPassword() const { return m_pPasswordEdit->getText(); }
    /// The remembered hash while the box holds that untouched, and otherwise the hash of the box's text.
    std::string getPasswordHash() const;
    bool wantsAutoLogon() const { return m_pAutoLogonCheck->isSelected(); }

    /// Stores an account that has just logged on, as far as the check boxes say, and puts it into the boxes.
    void remember(const std::string& account, const std::string& password, const std::string& passwordHash);
    void forgetUnrememberedPassword();
    /// Replaces the remembered password hash, if a password is remembered, so that the next log-on needs no key.
    /// For the player of an account log-on only: every such log-on has stored its account as typed.
    void replaceRememberedPassword(const std::string& passwordHash);

private:
    void buildQuickPage(const Actions& actions);
    void buildAccountPage(const Actions& actions);
    void restore();
    void store();
    void tellNotKept();
    void onClickChangeLoginPage(engine::Node* page);

    engine::Node* m_pQuickPage;
    engine::Node* m_pAccountPage;
    engine::EditBox* m_pAccountEdit = nullptr;
    engine::EditBox* m_pPasswordEdit = nullptr;
    engine::CheckBox* m_pRememberCheck = nullptr;
    engine::CheckBox* m_pAutoLogonCheck = nullptr;
    bool m_bRememberedHash = false;
    bool m_toldNotKept = false;
};
