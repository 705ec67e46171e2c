// The way into the bank: the cached bank password, the bank log-on over the log-on scene's connection, and the
// dialogs that it leads to. The log-on scene owns it, and the dialogs are that scene's children.
#pragma once

#include "Hall/LogonRequester.h"
#include "protocol/Hall.h"

#include <string>

class BankLayerNew;
class BankPassLayer;
class Login;
class ModifyInfoLayer;

/// The request for the figures of the player's bank, which the bank itself makes too.
CMD_BankInfoQuery bankInfoQuery();

class BankLogon {
public:
    BankLogon(Login& login, LogonRequester& requester);

    /// Logs on to the bank, after asking for its password unless that is cached.
    void open();
    /// With what the player has typed. Where the log-on's hash serves as the bank's password, an empty box sends that.
    void open(std::string password);
    /// The password for the next log-on, also as the password dialog's text. An empty one has it asked for again.
    void setPassword(std::string password);
    /// Visitors and WeChat users have chosen no bank password; their log-on hash serves as one.
    void onLoggedOn();
    /// Leaves nothing of what the player has typed or been shown.
    void forgetPlayer();
    BankPassLayer* getBankPassLayer() const { return m_pBankPassLayer; }

    void sendBankLogin();
    void sendBankInfo();
    /// An answer of `MAIN_HALL_USER` to the bank's log-on or to the query that follows it.
    void onReply(std::uint16_t sub, wire::Payload payload);

private:
    void useLogonHash();
    void onRecvBankInfo(wire::Payload payload);
    void onRefused(wire::Payload payload);
    void onResult(wire::Payload payload);
    void menuLoginNeedModify(int button);
    void menuLoginInsureFailed(int button);

    Login& m_login;
    LogonRequester& m_requester;
    NetDelegate& m_connection;
    std::string m_strBankPass; ///< empty when none is cached
    /// The cached password is the log-on's hash, which the session already holds as the bank's. Anything else was
    /// typed by the player, and is hashed.
    bool m_isLogonHash = false;
    BankPassLayer* m_pBankPassLayer;
    // Made on first use.
    BankLayerNew* m_pBankLayer = nullptr;
    ModifyInfoLayer* m_pModifyInfoLayer = nullptr;
};
