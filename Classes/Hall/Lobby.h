// The hall's main screen: the player's card, the games, and the menu. It is a layer over the log-on scene, which
// owns it; it owns the dialogs that its buttons open, and makes each on first use.
#pragma once

#include "Core/ShadeLayer.h"
#include "engine/Label.h"

class ActivityLayer;
class Login;
class NoticeLayer;
class OptionLayer;
class ReChargeLayer;
class ServiceLayer;
class UserInfoCenter;
class WebLayer;
class WxBindLayer;

class Lobby : public ShadeLayer {
public:
    ~Lobby() override;

    static Lobby* create(Login* login);
    /// Null until the first log-on.
    static Lobby* GetInstance() { return m_pGlobalLobby; }

    void onEnter() override;
    /// Shows the session's face, nickname, game number and score.
    void updateUserInfo();
    /// Goes on to the room list of a game, once a hall server has been reached.
    void chooseGame(std::uint16_t kind);
    /// Hands the four fields of an exchange reply to the recharge dialog.
    void updateRechargeDlg(std::string_view code, std::string_view amount, std::string_view text1,
                           std::string_view text2);
    /// Drops the dialogs that hold something of the player's own.
    void forgetPlayer();

private:
    bool initWithLogin(Login* login);
    void buildLeftColumn();
    void buildPlayerCard();
    void buildGamePages();
    void buildMenu();
    void onKeyReleased(engine::KeyCode key);

    void HomeCallback();
    void ActivityCallback();
    void PayCallback();
    void OptionCallback();
    void HelpCallback();
    void ServiceCallback();

    static inline Lobby* m_pGlobalLobby = nullptr;

    Login* m_login = nullptr;
    engine::Sprite* m_face = nullptr;
    engine::Label* m_nickname = nullptr;
    engine::Label* m_gameNumber = nullptr;
    engine::Label* m_score = nullptr;
    WebLayer* m_homePage = nullptr;
    UserInfoCenter* m_userCentre = nullptr;
    NoticeLayer* m_notices = nullptr;
    ActivityLayer* m_activity = nullptr;
    OptionLayer* m_options = nullptr;
    ServiceLayer* m_service = nullptr;
    ReChargeLayer* m_recharge = nullptr;
    WxBindLayer* m_wxBind = nullptr;
};
