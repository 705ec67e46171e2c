#include "Hall/Bank/BankPages.h"

#include "Core/GlobalUnit.h"
#include "Core/Helpers.h"
#include "Core/JavaBridge.h"
#include "Core/PopupLayer.h"
#include "Hall/Forms.h"
#include "base/Saturating.h"
#include "base/Text.h"
#include "engine/Layout.h"
#include "net/NetUtil.h"

using namespace engine;
using InputMode = EditBox::InputMode;

namespace {

constexpr Color kYellow{255, 255, 0};
constexpr std::int64_t kQuickSteps[] = {1'000'000, 10'000'000, 50'000'000, 100'000'000};

std::int64_t getLLNum(const EditBox* box) {
    return base::parseInteger(box->getText());
}

/// Binds "Button1" and those after it; `action` hears which one was pressed, counted from 0.
void bindQuickAmounts(Node* page, int count, const std::function<void(int)>& action) {
    for (int index = 0; index < count; ++index)
        onPress(findChild<Button>(page, fmt::format("Button{}", index + 1)), std::bind_front(action, index));
}

/// The first buttons add a step to the box, the next ones enter the `totals`, and the last one enters zero.
void enterQuickAmount(EditBox* box, std::size_t index, std::initializer_list<std::int64_t> totals) {
    std::int64_t amount = 0;
    if (index < std::size(kQuickSteps))
        amount = base::saturatingAdd(getLLNum(box), kQuickSteps[index]);
    else if (const std::size_t total = index - std::size(kQuickSteps); total < totals.size())
        amount = std::data(totals)[total];
    box->setText(std::to_string(amount));
}

Label* findAmountLabel(Node* page, std::string_view name) {
    Label* label = findChild<Label>(page, name);
    label->setFontSize(20);
    label->setColor(kYellow);
    return label;
}

} // namespace

void BankTransferPage::build(Node* page) {
    constexpr std::size_t kNoLimit = EditBox::kLongestText;
    m_nameCaption = findChild(page, "Image_Name");
    m_numberCaption = findChild(page, "Image_Id");
    m_inBank = findAmountLabel(page, "Text_gold");
    CheckBox* byNickName = addRadioBox(page, {-115, 48});
    CheckBox* byNumber = addRadioBox(page, {37, 48});
    makeRadioPair(byNickName, byNumber, [this](bool first) { onCheckBoxEvent(first); });
    m_target = addAccountBox(page, {126, 40}, {-145, -13}, 15);
    m_amount = addAccountBox(page, {136, 40}, {97, -13}, kNoLimit, InputMode::Numeric);
    bindQuickAmounts(page, 6, [this](int index) { AddSendGold(index); });
    onCheckBoxEvent(true);
}

void BankTransferPage::onCheckBoxEvent(bool byNickName) {
    m_byNickName = byNickName;
    m_nameCaption->setVisible(byNickName);
    m_numberCaption->setVisible(!byNickName);
    m_target->setInputMode(byNickName ? InputMode::SingleLine : InputMode::Numeric);
    m_target->setText({});
}

void BankTransferPage::AddSendGold(int index) {
    enterQuickAmount(m_amount, index, {session().m_UserData.lInsure});
}

void BankTransferPage::update() {
    m_inBank->setString(MakeString(session().m_InsureInfo.lInsure));
}

bool BankTransferPage::check() const {
    if (m_target->getText().empty())
        PopupLayer::showPopup(" 昵称(或用户ID)不能为空 ");
    else if (amountText().empty())
        PopupLayer::showPopup(" 请输入赠送金币数 ");
    else
        return true;
    return false;
}

CMD_InsureQueryTarget BankTransferPage::targetRequest() const {
    CMD_InsureQueryTarget request{.cbByNickName = m_byNickName};
    request.szTarget.fill(NetUtil::utf82ansi(m_target->getText(), sizeof request.szTarget));
    return request;
}

CMD_InsureTransfer BankTransferPage::transferRequest() const {
    const tagUserData& user = session().m_UserData;
    const CMD_InsureQueryTarget target = targetRequest();
    CMD_InsureTransfer request{.dwUserID = user.dwUserID,
                               .cbByNickName = target.cbByNickName,
                               .lTransferScore = getLLNum(m_amount),
                               .szInsurePass = user.szInsurePass,
                               .szTarget = target.szTarget,
                               .szMachineID = getMachineId(),
                               .byLogonKind = session().m_byLogonKind,
                               .lClientTime = TimeNow(),
                               .szLogonTicket = user.szLogonTicket};
    request.szCheckCode = NetUtil::md5(request.checkText());
    return request;
}

void BankCashPage::build(Node* page) {
    m_total = findChild<Label>(page, "Text_10");
    m_total->setColor(kYellow);
    m_inBank = findAmountLabel(page, "Text_bankhas");
    m_inHand = findAmountLabel(page, "Text_handhas");
    m_amount = addAccountBox(page, {204, 40}, {-133, 69}, 16, InputMode::Numeric);
    bindQuickAmounts(page, 7, [this](int index) { setEditGoldText(index); });
}

void BankCashPage::setEditGoldText(int index) {
    enterQuickAmount(m_amount, index, {session().m_UserData.lScore, session().m_UserData.lInsure});
}

void BankCashPage::update() {
    const tagInsureInfo& summary = session().m_InsureInfo;
    m_total->setString(" 总额： " + MakeString(base::saturatingAdd(summary.lScore, summary.lInsure)));
    m_inBank->setString(MakeString(summary.lInsure));
    m_inHand->setString(MakeString(summary.lScore));
}

std::int64_t BankCashPage::getEditScore() const {
    return getLLNum(m_amount);
}
