// The bank: it turns between its four pages, makes their requests and acts on the replies. The log-on scene owns it,
// and drops it when the account is switched.
#pragma once

#include "Core/ShadeLayer.h"
#include "Hall/Bank/BankPages.h"
#include "Hall/Bank/BankRecordsPage.h"
#include "Hall/Forms.h"
#include "Hall/HallRequester.h"

class Login;

class BankLayerNew : public ShadeLayer, private HallRequester::Client {
public:
    static BankLayerNew* create(Login* login);

    /// Books the bank's figures as the server has stated them, and shows them here and in the lobby.
    void setInsureInfo(const tagInsureInfo& info);
    /// Also gives up the request under way, whose reply or time-out would otherwise come to a closed bank.
    void close() override;

private:
    enum Page { PAGE_TRANSFER, PAGE_RECORDS, PAGE_CASH, PAGE_PASSWORD, PAGE_COUNT };

public:
    enum Mission {
        MISSION_PASSWORD = 13,
        MISSION_TRANSFER = 16,
        MISSION_RECORDS = 17,
        MISSION_FIND_TARGET = 18,
        MISSION_BANK_INFO = 90,
        MISSION_SAVE = 91,
        MISSION_TAKE = 92,
    };

private:
    struct Tab {
        engine::Button* resting = nullptr;
        engine::Button* chosen = nullptr;
        engine::Node* page = nullptr;
    };

    bool Init(Login* login);
    void buildTabs(engine::Node* root);
    void buildPages();
    void ShowPage(Page page);
    void update(float);

    void Cancel() { close(); }
    void GoldTranse();
    void MakeSureToTranse(int button);
    void SaveGold() { moveGold(MISSION_SAVE); }
    void OutGold() { moveGold(MISSION_TAKE); }
    void moveGold(Mission mission);
    void RecordSearch();
    void ChangePw();
    /// Tells the player when the last accepted click was too recent.
    bool acceptClick();
    void startMission(Mission mission, HallRequester::Repeat repeat = HallRequester::Repeat::Freely);
    void refreshFigures();

    void doMission(int mission) override;
    void sendBankSaveScore(std::int64_t amount);
    void sendBankOutScore(std::int64_t amount);
    template <class Record>
    void send(std::uint16_t sub, const Record& record) {
        m_requester->connection().sendData(MAIN_HALL_USER, sub, record);
    }

    void onAnswer(int mission, TCP_Command command, wire::Payload payload) override;
    void onResultUnknown(int mission) override;
    void setAmounts(std::int64_t score, std::int64_t insure);
    void onBankInfo(wire::Payload payload);
    void onRecvInsureSuccess(wire::Payload payload);
    void onRecvInsureFailure(wire::Payload payload);
    void onTargetInfo(wire::Payload payload);
    void onRecordsFinish(wire::Payload);
    void onTransferDone(wire::Payload payload);
    void onResult(int mission, wire::Payload payload);
    void onRefusal(wire::Payload payload);
    void onPasswordChanged();

    Login* m_login = nullptr;
    HallRequester* m_requester = nullptr;
    std::array<Tab, PAGE_COUNT> m_tabs;
    Page m_page = PAGE_CASH;
    BankTransferPage m_transfer;
    BankRecordsPage m_records;
    BankCashPage m_cash;
    PasswordForm m_passwords;
    std::int64_t m_lastClickTime = 0;
    /// Coins may have moved without the server saying how many are left.
    bool m_figuresUnknown = false;
};
