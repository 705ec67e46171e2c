// The personal centre: a page each for the player's public profile, private details and log-on password. The lobby
// owns it, and drops it when the account is switched.
#pragma once

#include "Core/ShadeLayer.h"
#include "Hall/Forms.h"
#include "Hall/HallRequester.h"

class Lobby;

class UserInfoCenter : public ShadeLayer, private HallRequester::Client {
public:
    static UserInfoCenter* create(Lobby* lobby);

    /// Turns to the first page and asks the server for the player's details.
    void open();
    /// Also gives up the request under way, whose overlay would otherwise greet the player next time.
    void close() override;

    enum Mission { MISSION_BASE_INFO = 11, MISSION_DETAILS = 12, MISSION_PASSWORD = 13, MISSION_QUERY = 15 };

private:
    enum Page { PAGE_BASE, PAGE_DETAIL, PAGE_PASSWORD, PAGE_COUNT };

    struct Tab {
        engine::Sprite* mark = nullptr;
        engine::Button* button = nullptr;
        engine::Node* page = nullptr;
    };

    bool Init(Lobby* lobby);
    void buildTabs();
    void buildBasePage(engine::Node* page);
    void buildDetailPage(engine::Node* page);
    void ShowPageInfo(Page page);
    void UpdateUserInfo();
    void onOk();
    std::uint8_t chosenGender() const;

    void doMission(int mission) override;
    void sendBaseInfo();

    void onAnswer(int mission, TCP_Command command, wire::Payload payload) override;
    void onResult(int mission, wire::Payload payload);
    void onPersonalInfo(wire::Payload payload);
    void storeBaseInfo();
    void storeDetails();
    void storePassword();
    void OnModifyInfoSuccess(int button);

    Lobby* m_lobby = nullptr;
    HallRequester* m_requester = nullptr;
    std::array<Tab, PAGE_COUNT> m_tabs;
    Page m_page = PAGE_BASE;

    engine::Label* m_account = nullptr;
    engine::Label* m_gameNumber = nullptr;
    engine::EditBox* m_nickname = nullptr;
    engine::EditBox* m_signature = nullptr;
    engine::CheckBox* m_male = nullptr;
    engine::CheckBox* m_female = nullptr;
    DetailsForm m_details;
    PasswordForm m_passwords;
};
