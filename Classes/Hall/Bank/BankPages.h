// The bank's pages, each over its panel of the layout. They keep what the player has entered and know nothing of
// the connection; the bank dialog holds them and binds the buttons that start requests.
#pragma once

#include "engine/EditBox.h"
#include "engine/Label.h"
#include "protocol/Account.h"

/// Whom to give how much.
class BankTransferPage {
public:
    void build(engine::Node* page);
    void update();

    /// Tells the player what is missing, if anything is.
    bool check() const;
    std::string amountText() const { return m_amount->getText(); }
    CMD_InsureQueryTarget targetRequest() const;
    CMD_InsureTransfer transferRequest() const;

private:
    void onCheckBoxEvent(bool byNickName);
    void AddSendGold(int index);

    engine::Node* m_nameCaption = nullptr;
    engine::Node* m_numberCaption = nullptr;
    engine::EditBox* m_target = nullptr;
    engine::EditBox* m_amount = nullptr;
    engine::Label* m_inBank = nullptr;
    bool m_byNickName = true;
};

/// The amount to deposit or withdraw.
class BankCashPage {
public:
    void build(engine::Node* page);
    void update();

    std::int64_t getEditScore() const;

private:
    void setEditGoldText(int index);

    engine::EditBox* m_amount = nullptr;
    engine::Label* m_total = nullptr;
    engine::Label* m_inBank = nullptr;
    engine::Label* m_inHand = nullptr;
};
