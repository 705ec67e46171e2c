// The panel with which the player moves coins between the table and the bank, over the table's own connection.
#pragma once

#include "Betting/TableMission.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "net/NetDelegate.h"
#include "protocol/TableBank.h"

class CoinBank {
public:
    enum class Button { Save, Take, Query, SelectAll, Close };

    CoinBank(engine::Node* root, NetDelegate& connection, const MissionSink& request);
    CoinBank(const CoinBank&) = delete;

    void sendSave();
    void sendTake();
    void OnBnClickedFresh();

    /// Answers the coins at the table, when the reply states them.
    std::optional<std::int64_t> onReply(std::uint16_t sub, wire::Payload payload);

private:
    void OpenYinhang();
    void YinhangTouch(Button button);
    bool ccYinhangTouchBegin(const engine::Touch& touch) const;
    void ccYinhangTouchMove(const engine::Touch& touch);
    void setSelectAll(bool all);
    /// The typed amount. Without a positive one the player gets the reminder.
    std::optional<std::int64_t> getEditScore(std::string_view reminder) const;

    NetDelegate& m_connection;
    MissionSink m_request;
    engine::Node* m_panel;
    engine::Node* m_handle;
    engine::Label* m_balance;
    engine::EditBox* m_pEditScore;
    engine::EditBox* m_pEditPass;
    bool m_bSelectAll = false;
};
