// The hall scene, at the bottom of the scene stack for the whole run. It shows the log-on screen, speaks the log-on
// protocol, and owns the lobby and the dialogs that need the log-on connection.
#pragma once

#include "Core/ShadeLayer.h"
#include "Hall/Bank/BankLogon.h"
#include "Hall/LogonRequester.h"

class AuthenticLayer;
class Lobby;
class LogonPages;
class LotteryLayer;
class RegisterLayer;

class Login : public ShadeLayer, private LogonRequester::Client {
public:
    ~Login() override;

    static engine::Scene* createScene();
    /// Null until the loader has finished.
    static Login* GetInstance() { return m_pGlobalLogin; }

    /// Starts one of the `LogonMission` requests.
    void activeMission(int mission) { m_requester->activeMission(mission); }
    /// Empties what the session knows of the last player, then starts a log-on or a registration.
    void logOnAfresh(LogonMission mission);
    /// Logs on with what the web server has answered for a WeChat user.
    void logOnByWeChat(std::string account, std::string passwordHash);
    /// Back to the log-on screen, with nothing private left in any dialog.
    void switchAccounts();
    /// The server has taken a new password for the account of an account log-on.
    void passwordChanged(const std::string& passwordHash);
    void GoExit();

    Lobby* getLobby() const { return m_pLobbyLayer; }
    BankLogon& bank() { return *m_bank; }
    ConnectLayer* getConnectLayer() const { return m_pConnectLayer; }

private:
    bool init();
    void buildScreen();
    void onClickLoginButton();
    void onClickRegisterButton();
    void AutoLogin(float);
    void onKeyReleased(engine::KeyCode key);
    void onPopupClose(int button);
    void showIdentityDialog();

    void doMission(int mission) override;
    void sendLogonData(std::string_view account, std::string passwordHash);
    void sendLogonDataWX(std::string_view account, std::string passwordHash);
    void sendLogon(std::string_view account, std::string passwordHash, std::uint8_t logonKind);
    void sendRegData(std::string account, std::string_view nickname, std::string password, bool female,
                     std::uint8_t logonKind);
    void sendLoginDataYK();
    void enterRoomList();

    void onAnswer(int mission, TCP_Command command, wire::Payload payload) override;
    void onLogonReply(std::uint16_t sub, wire::Payload payload);
    void onSocketSubLogonSuccess(wire::Payload payload);
    void onSocketSubLogonFailure(wire::Payload payload);
    void onSocketSubServerList(wire::Payload payload);
    void onSocketSubListFinish();
    NetDelegate& connection() const { return m_requester->connection(); }

    static inline Login* m_pGlobalLogin = nullptr;

    LogonRequester* m_requester = nullptr;
    ConnectLayer* m_pConnectLayer = nullptr;
    LogonPages* m_pages = nullptr;
    std::optional<BankLogon> m_bank;
    // Made on first use.
    RegisterLayer* m_pRegisterLayer = nullptr;
    AuthenticLayer* m_pAuthenticLayer = nullptr;
    Lobby* m_pLobbyLayer = nullptr;
    LotteryLayer* m_pExitLayer = nullptr;

    // Of the log-on or registration that is under way.
    std::string m_strAccounts;
    std::string m_strPassword;
    std::string m_szPasswordMD5;
    std::string m_strWxAccounts;
    std::string m_strWxPassword;
};
