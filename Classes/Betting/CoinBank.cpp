/*
 * Runs the bank panel at the table: it takes an amount and a password, sends the requests and
 * shows the balance that comes back. The save, take and query buttons only pass a mission to the
 * request sink; sendSave, sendTake and OnBnClickedFresh put the messages on the connection.
 * Opening the panel queries at once, without a mission. onReply writes the balance and hands the
 * user's score to its caller.
 */
#include "Betting/CoinBank.h"

#include "Betting/InfoPanels.h"
#include "Core/GlobalUnit.h"
#include "Core/Helpers.h"
#include "Core/PopupLayer.h"
#include "Core/Widgets.h"
#include "base/Text.h"
#include "engine/Layout.h"
#include "net/NetUtil.h"

using namespace engine;

namespace {

constexpr std::pair<const char*, CoinBank::Button> kButtons[] = {{"Button_Save", CoinBank::Button::Save},
                                                                 {"Button_Get", CoinBank::Button::Take},
                                                                 {"Button_Flash", CoinBank::Button::Query},
                                                                 {"Button_Select", CoinBank::Button::SelectAll},
                                                                 {"Button_14", CoinBank::Button::Close}};

EditBox* addBox(Node* panel, float x, std::size_t maxLength, bool password) {
    EditBox* box = addEditBox(panel, {{200, 35}, {8, 41, 74}, maxLength, password}, {x, -101});
    // This makes x the left edge: at 200 wide, the amount's box runs from -137 to 63, short of the
    // password's at 98.
    box->setAnchorPoint(anchor::Left);
    return box;
}

// WeChat users and visitors never chose a bank password; the one stored at log-on stands for it.
std::string passwordHash(std::string_view typed) {
    std::string hash = NetUtil::md5(typed);
    const std::uint8_t kind = session().m_byLogonKind;
    if (kind == LOGON_KIND_WECHAT || kind == LOGON_KIND_VISITOR) {
        const std::string_view stored = session().m_UserData.szInsurePass.view();
        // Overwrites as many leading characters as the stored value has. One as long as the hash
        // replaces it whole, whatever was typed.
        hash.replace(0, stored.size(), stored);
    }
    return hash;
}

} // namespace

// The handle, the balance and both boxes are reached through m_panel, so that member must be
// declared ahead of them.
CoinBank::CoinBank(Node* root, NetDelegate& connection, const MissionSink& request)
    : m_connection(connection), m_request(request), m_panel(findChild(root, "Panel_OxBattleBank")),
      m_handle(findChild(m_panel, "Image_12")), m_balance(findChild<Label>(m_panel, "Text_BankHas")),
      m_pEditScore(addBox(m_panel, -137, 16, false)), m_pEditPass(addBox(m_panel, 98, 32, true)) {
    m_pEditScore->setInputMode(EditBox::InputMode::Numeric);
    bindClick(root, "Button_2", [this] { OpenYinhang(); });
    for (const auto& [name, button] : kButtons)
        bindClick(m_panel, name, [this, button] { YinhangTouch(button); });
    m_handle->addTouchListener({.began = std::bind_front(&CoinBank::ccYinhangTouchBegin, this),
                                .moved = std::bind_front(&CoinBank::ccYinhangTouchMove, this)});
}

void CoinBank::OpenYinhang() {
    if (!toggle(m_panel))
        return;
    // Clears the amount left from the last visit. The balance on show stays the old one until the
    // query is answered.
    setSelectAll(false);
    OnBnClickedFresh();
}

void CoinBank::YinhangTouch(Button button) {
    switch (button) {
    case Button::Save:
        return m_request(TableMission::BankSave);
    case Button::Take:
        return m_request(TableMission::BankTake);
    case Button::Query:
        return m_request(TableMission::BankQuery);
    case Button::SelectAll:
        return setSelectAll(!m_bSelectAll);
    case Button::Close:
        return m_panel->setVisible(false);
    }
}

bool CoinBank::ccYinhangTouchBegin(const Touch& touch) const {
    return m_handle->containsWorldPoint(touch.location);
}

void CoinBank::ccYinhangTouchMove(const Touch& touch) {
    // Only y changes, so the panel slides up and down at a fixed x; a drag while it is hidden is
    // ignored.
    if (m_panel->isVisible())
        m_panel->setPosition(m_panel->getPosition() + Vec2{0, touch.delta().y});
}

void CoinBank::setSelectAll(bool all) {
    m_bSelectAll = all;
    // The amount is copied from the label, so it is the balance of the last reply, and a later
    // reply does not change it. The commas must go before it is read as a number: "1,234,567"
    // becomes "1234567".
    std::string amount = all ? m_balance->getString() : "";
    std::erase(amount, ',');
    m_pEditScore->setText(amount);
    findChild(m_panel, "Image_True")->setVisible(all);
    findChild(m_panel, "Image_False")->setVisible(!all);
}

// Zero or a negative amount shows the reminder and gives no value, and the two senders then send
// nothing.
std::optional<std::int64_t> CoinBank::getEditScore(std::string_view reminder) const {
    const std::int64_t amount = base::parseInteger(m_pEditScore->getText());
    if (amount > 0)
        return amount;
    PopupLayer::showPopup(reminder);
    return std::nullopt;
}

void CoinBank::sendSave() {
    if (const auto amount = getEditScore(" 请输入存款金币数 "))
        m_connection.sendData(MAIN_GR_BANK, SUB_GR_BANK_SAVE, CMD_GR_BankSave{.lSaveScore = *amount});
}

void CoinBank::sendTake() {
    if (const auto amount = getEditScore(" 请输入取款金币数 "))
        m_connection.sendData(MAIN_GR_BANK, SUB_GR_BANK_TAKE,
                              CMD_GR_BankTake{.lTakeScore = *amount,
                                              .szInsurePass = passwordHash(m_pEditPass->getText()),
                                              .byLogonKind = session().m_byLogonKind});
}

void CoinBank::OnBnClickedFresh() {
    m_connection.sendData(MAIN_GR_BANK, SUB_GR_BANK_QUERY, CMD_GR_BankQuery{});
}

// Gives a score only for a message that carries one. A failure, another sub or a record that is
// too short gives none, which tells the caller that there is no new score to show.
std::optional<std::int64_t> CoinBank::onReply(std::uint16_t sub, wire::Payload payload) {
    const auto showBalance = [this](const auto& reply) {
        m_balance->setString(MakeString(reply.lUserInsure));
        return reply.lUserScore.get();
    };
    switch (sub) {
    case SUB_GR_BANK_INFO:
        // A longer one is logged, and read all the same.
        if (payload.exact<CMD_GR_BankInfo>() || payload.size() > sizeof(CMD_GR_BankInfo))
            return showBalance(payload.padded<CMD_GR_BankInfo>());
        break;
    case SUB_GR_BANK_SUCCESS:
        if (const auto success = payload.head<CMD_GR_BankSuccess>()) {
            PopupLayer::showPopup(" 操作成功 ");
            return showBalance(*success);
        }
        break;
    case SUB_GR_BANK_FAILURE:
        // The description may arrive cut short, so only the head is required and the rest of the
        // record is padded.
        if (base::verify(payload.size() >= CMD_GR_BankFailure::kShortest, "a failure has its head")) {
            PopupLayer::showPopup(NetUtil::ansi2utf8(payload.padded<CMD_GR_BankFailure>().szDescribe.view()));
            // The password has to be typed again after a failure; the amount stays in its box.
            m_pEditPass->setText("");
        }
        break;
    }
    return std::nullopt;
}
