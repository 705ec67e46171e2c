#include "Hall/Bank/BankLayerNew.h"

#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/Helpers.h"
#include "Core/JavaBridge.h"
#include "Hall/HallResult.h"
#include "Hall/Lobby.h"
#include "Hall/LoginScene.h"
#include "engine/Layout.h"
#include "net/NetUtil.h"

using namespace engine;

namespace {

constexpr std::int64_t kClickSpacingMs = 2000;
constexpr Vec2 kPasswordPlaces[] = {{-142, 97}, {-142, 35}, {-142, -28}};
constexpr const char* kTransferDone = " 赠送成功 ";

using Mission = BankLayerNew::Mission;

// The bank's own replies, at the sizes that can be read. A summary of coins that ends in a text may leave its text out.
constexpr HallReply kSummary{MAIN_HALL_USER, SUB_HALL_BANK_INFO, sizeof(tagInsureInfo)};
constexpr HallReply kLogonRefusal{MAIN_HALL_USER, SUB_HALL_BANK_LOGON_FAILURE, 4};
constexpr HallReply kMoved{MAIN_HALL_USER, SUB_HALL_INSURE_SUCCESS, offsetof(CMD_InsureSuccess, szDescribe),
                           sizeof(CMD_InsureSuccess)};
constexpr HallReply kRefusal{MAIN_HALL_USER, SUB_HALL_INSURE_FAILURE, offsetof(CMD_HallOperateResult, szDescribe) + 1,
                             sizeof(CMD_HallOperateResult)};
constexpr HallReply kTarget{MAIN_HALL_USER, SUB_HALL_INSURE_TARGET_INFO, sizeof(CMD_InsureTargetInfo)};
constexpr HallReply kTransferred{MAIN_HALL_USER, SUB_HALL_INSURE_TRANSFER_DONE, sizeof(CMD_InsureTransferDone),
                                 sizeof(CMD_InsureTransferDone)};
constexpr HallReply kRecord{MAIN_HALL_USER, SUB_HALL_INSURE_RECORD, sizeof(tagInsureRecord)};
constexpr HallReply kRecordsEnd{MAIN_HALL_USER, SUB_HALL_INSURE_RECORD_FINISH};

constexpr HallAnswer kAnswers[] = {
    {Mission::MISSION_BANK_INFO, kSummary},
    {Mission::MISSION_BANK_INFO, kLogonRefusal},
    {Mission::MISSION_BANK_INFO, kOperateFailure},
    {Mission::MISSION_SAVE, kMoved},
    {Mission::MISSION_SAVE, kRefusal},
    {Mission::MISSION_SAVE, kOperateSuccess},
    {Mission::MISSION_SAVE, kOperateFailure},
    {Mission::MISSION_TAKE, kMoved},
    {Mission::MISSION_TAKE, kRefusal},
    {Mission::MISSION_TAKE, kOperateSuccess},
    {Mission::MISSION_TAKE, kOperateFailure},
    {Mission::MISSION_FIND_TARGET, kTarget},
    {Mission::MISSION_FIND_TARGET, kRefusal},
    {Mission::MISSION_FIND_TARGET, kOperateFailure},
    {Mission::MISSION_TRANSFER, kTransferred},
    {Mission::MISSION_TRANSFER, kRefusal},
    {Mission::MISSION_TRANSFER, kOperateSuccess},
    {Mission::MISSION_TRANSFER, kOperateFailure},
    {Mission::MISSION_RECORDS, kRecord},
    {Mission::MISSION_RECORDS, kRecordsEnd},
    {Mission::MISSION_RECORDS, kOperateSuccess},
    {Mission::MISSION_RECORDS, kOperateFailure},
    {Mission::MISSION_PASSWORD, kRefusal},
    {Mission::MISSION_PASSWORD, kOperateSuccess},
    {Mission::MISSION_PASSWORD, kOperateFailure},
};

} // namespace

BankLayerNew* BankLayerNew::create(Login* login) {
    return engine::create<BankLayerNew>(&BankLayerNew::Init, login);
}

bool BankLayerNew::Init(Login* login) {
    if (!ShadeLayer::init())
        return false;
    m_login = login;
    m_requester = HallRequester::addTo(this, *this, kAnswers, {});
    Node* root = add(loadLayout("res/Bank/BankLayer.csb"), visibleCentre());
    root->setAnchorPoint(anchor::Centre);
    onPress(findChild<Button>(root, "ButtonCancel"), [this] { Cancel(); });
    buildTabs(root);
    buildPages();
    ShowPage(PAGE_CASH);
    update(0);
    schedule(&BankLayerNew::update, 1);
    base::log("银行IP地址: {}", static_cast<std::int32_t>(session().m_dwCurrentIP));
    return true;
}

void BankLayerNew::buildTabs(Node* root) {
    for (const Page page : {PAGE_TRANSFER, PAGE_RECORDS, PAGE_CASH, PAGE_PASSWORD}) {
        Node* buttons = findChild(root, fmt::format("ButtonPanel{}", page + 1));
        m_tabs[page] = {findChild<Button>(buttons, "Button_A"), findChild<Button>(buttons, "Button_L"),
                        findChild(root, fmt::format("OperatePanel{}", page + 1))};
        for (Button* button : {m_tabs[page].resting, m_tabs[page].chosen})
            button->onTouch([this, page](TouchEvent) { ShowPage(page); });
    }
}

void BankLayerNew::buildPages() {
    m_transfer.build(m_tabs[PAGE_TRANSFER].page);
    m_records.build(m_tabs[PAGE_RECORDS].page);
    m_cash.build(m_tabs[PAGE_CASH].page);
    m_passwords.build(m_tabs[PAGE_PASSWORD].page, {345, 40}, kPasswordPlaces, 32);

    const auto button = [this](Page page, const char* name) { return findChild<Button>(m_tabs[page].page, name); };
    onPress(button(PAGE_TRANSFER, "Button_send"), [this] { GoldTranse(); });
    onPress(button(PAGE_RECORDS, "Button_9"), [this] { RecordSearch(); });
    onPress(button(PAGE_CASH, "Button_13"), [this] { SaveGold(); });
    onPress(button(PAGE_CASH, "Button_13_0"), [this] { OutGold(); });
    onPress(button(PAGE_PASSWORD, "Button_23"), [this] { ChangePw(); });
}

void BankLayerNew::ShowPage(Page page) {
    m_page = page;
    for (const Tab& tab : m_tabs) {
        const bool shown = &tab == &m_tabs[page];
        tab.resting->setVisible(!shown);
        tab.chosen->setVisible(shown);
        tab.page->setVisible(shown);
    }
}

void BankLayerNew::update(float) {
    m_transfer.update();
    m_records.update();
    m_cash.update();
}

void BankLayerNew::setInsureInfo(const tagInsureInfo& info) {
    session().m_InsureInfo = info;
    m_figuresUnknown = false;
    setAmounts(info.lScore, info.lInsure);
}

void BankLayerNew::close() {
    m_requester->cancel();
    ShadeLayer::close();
}

void BankLayerNew::setAmounts(std::int64_t score, std::int64_t insure) {
    session().m_InsureInfo.lScore = score;
    session().m_InsureInfo.lInsure = insure;
    session().UpdateGlobalUserScore(score, insure);
    if (Lobby* lobby = m_login->getLobby())
        lobby->updateUserInfo();
    update(0);
}

void BankLayerNew::GoldTranse() {
    if (m_transfer.check())
        startMission(MISSION_FIND_TARGET);
}

void BankLayerNew::MakeSureToTranse(int button) {
    if (button == POPUP_OK && m_transfer.check())
        startMission(MISSION_TRANSFER, HallRequester::Repeat::Never);
}

void BankLayerNew::moveGold(Mission mission) {
    if (m_cash.getEditScore() <= 0)
        PopupLayer::showPopup(" 存取款金额不能为零，请重新输入！ ");
    else if (acceptClick())
        startMission(mission, HallRequester::Repeat::Never);
}

void BankLayerNew::RecordSearch() {
    if (acceptClick())
        startMission(MISSION_RECORDS);
}

void BankLayerNew::ChangePw() {
    if (m_passwords.check(" 两次输入的新保险柜密码不一致，请重新输入！ "))
        startMission(MISSION_PASSWORD, HallRequester::Repeat::Never);
}

bool BankLayerNew::acceptClick() {
    if (TimeNow() - m_lastClickTime <= kClickSpacingMs) {
        PopupLayer::showPopup(" 您的点击频率太高，请稍侯再试！ ");
        return false;
    }
    m_lastClickTime = TimeNow();
    return true;
}

void BankLayerNew::startMission(Mission mission, HallRequester::Repeat repeat) {
    // The player decides on the server's figures, not on those from before a request that may have moved coins.
    if (m_figuresUnknown)
        return refreshFigures();
    m_requester->activeMission(mission, repeat);
}

void BankLayerNew::refreshFigures() {
    m_requester->activeMission(MISSION_BANK_INFO);
}

void BankLayerNew::doMission(int mission) {
    switch (mission) {
    case MISSION_BANK_INFO:
        return send(SUB_HALL_BANK_INFO_QUERY, bankInfoQuery());
    case MISSION_SAVE:
        return sendBankSaveScore(m_cash.getEditScore());
    case MISSION_TAKE:
        return sendBankOutScore(m_cash.getEditScore());
    case MISSION_FIND_TARGET:
        return send(SUB_HALL_INSURE_QUERY_TARGET, m_transfer.targetRequest());
    case MISSION_TRANSFER:
        return send(SUB_HALL_INSURE_TRANSFER, m_transfer.transferRequest());
    case MISSION_RECORDS:
        return send(SUB_HALL_INSURE_QUERY_RECORD, m_records.beginSearch());
    case MISSION_PASSWORD:
        return send(SUB_HALL_MODIFY_INSURE_PASS, m_passwords.request());
    }
}

void BankLayerNew::sendBankSaveScore(std::int64_t amount) {
    send(SUB_HALL_INSURE_SAVE, CMD_InsureSave{session().m_UserData.dwUserID, amount, getMachineId()});
}

void BankLayerNew::sendBankOutScore(std::int64_t amount) {
    const tagUserData& user = session().m_UserData;
    send(SUB_HALL_INSURE_TAKE,
         CMD_InsureTake{user.dwUserID, amount, user.szInsurePass, getMachineId(), session().m_byLogonKind});
}

void BankLayerNew::onAnswer(int mission, TCP_Command command, wire::Payload payload) {
    static constexpr std::pair<std::uint16_t, void (BankLayerNew::*)(wire::Payload)> kFinalReplies[] = {
        {SUB_HALL_BANK_INFO, &BankLayerNew::onBankInfo},
        {SUB_HALL_BANK_LOGON_FAILURE, &BankLayerNew::onRefusal},
        {SUB_HALL_INSURE_SUCCESS, &BankLayerNew::onRecvInsureSuccess},
        {SUB_HALL_INSURE_FAILURE, &BankLayerNew::onRecvInsureFailure},
        {SUB_HALL_INSURE_TARGET_INFO, &BankLayerNew::onTargetInfo},
        {SUB_HALL_INSURE_RECORD_FINISH, &BankLayerNew::onRecordsFinish},
        {SUB_HALL_INSURE_TRANSFER_DONE, &BankLayerNew::onTransferDone},
        {SUB_HALL_OPERATE_FAILURE, &BankLayerNew::onRefusal},
    };
    if (command.wSubCmdID == SUB_HALL_INSURE_RECORD)
        return m_records.add(payload.padded<tagInsureRecord>());
    m_requester->finish();
    if (command.wSubCmdID == SUB_HALL_OPERATE_SUCCESS)
        return onResult(mission, payload);
    for (const auto& [sub, handler] : kFinalReplies)
        if (sub == command.wSubCmdID)
            return (this->*handler)(payload);
}

void BankLayerNew::onResultUnknown(int mission) {
    if (mission == MISSION_PASSWORD)
        return Client::onResultUnknown(mission);
    m_figuresUnknown = true;
    PopupLayer::showPopup(chinese("BankResultUnknown"), POPUP_OK,
                          [self = RefPtr(this)](int) { self->refreshFigures(); });
}

void BankLayerNew::onBankInfo(wire::Payload payload) {
    setInsureInfo(payload.padded<tagInsureInfo>());
}

void BankLayerNew::onRecvInsureSuccess(wire::Payload payload) {
    const auto success = payload.padded<CMD_InsureSuccess>();
    setAmounts(success.lScore, success.lInsure);
    showServerText(success.szDescribe.view());
}

void BankLayerNew::onRecvInsureFailure(wire::Payload payload) {
    const auto failure = payload.padded<CMD_HallOperateResult>();
    if (failure.szDescribe.empty())
        return;
    // The server has no code for a wrong bank password; only its words tell.
    if (NetUtil::ansi2utf8(failure.szDescribe.view()).starts_with(chinese("BankGetOutError")))
        m_login->bank().setPassword({});
    showServerText(failure.szDescribe.view());
}

void BankLayerNew::onTargetInfo(wire::Payload payload) {
    const auto target = payload.padded<CMD_InsureTargetInfo>();
    PopupLayer::showPopup(
        fmt::format(" 您确定要给[{}] ID:{} 赠送 {} 游戏币? ", NetUtil::ansi2utf8(target.szNickName.view()),
                    target.dwTargetGameID, m_transfer.amountText()),
        POPUP_OK | POPUP_CANCEL, [self = RefPtr(this)](int button) { self->MakeSureToTranse(button); });
}

void BankLayerNew::onRecordsFinish(wire::Payload) {
    m_records.RecordFlash();
}

void BankLayerNew::onTransferDone(wire::Payload payload) {
    setAmounts(session().m_InsureInfo.lScore, payload.padded<CMD_InsureTransferDone>().lInsure);
    PopupLayer::showPopup(kTransferDone);
}

// The request that it answers says what a success was.
void BankLayerNew::onResult(int mission, wire::Payload payload) {
    const auto result = payload.padded<CMD_HallOperateResult>();
    if (result.lResultCode != 0 || mission == MISSION_SAVE || mission == MISSION_TAKE)
        showServerText(result.szDescribe.view());
    else if (mission == MISSION_TRANSFER)
        PopupLayer::showPopup(kTransferDone);
    else if (mission == MISSION_PASSWORD)
        onPasswordChanged();
}

void BankLayerNew::onRefusal(wire::Payload payload) {
    showResultText(payload);
}

void BankLayerNew::onPasswordChanged() {
    if (session().m_byLogonKind != LOGON_KIND_WECHAT) {
        m_login->bank().setPassword(m_passwords.newPassword());
        session().m_UserData.szInsurePass = NetUtil::md5(m_passwords.newPassword());
    }
    m_passwords.clear();
    PopupLayer::showPopup(" 修改成功 ");
}
