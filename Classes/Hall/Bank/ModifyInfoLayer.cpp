#include "Hall/Bank/ModifyInfoLayer.h"

#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/HallAnswers.h"
#include "Hall/HallResult.h"
#include "Hall/LoginScene.h"
#include "Hall/PassPortID.h"

using namespace engine;

namespace {

constexpr int MISSION_MODIFY_INFO = 94;
constexpr HallAnswer kAnswers[] = {{MISSION_MODIFY_INFO, kOperateSuccess}, {MISSION_MODIFY_INFO, kOperateFailure}};

} // namespace

ModifyInfoLayer* ModifyInfoLayer::create(Login* login) {
    return engine::create<ModifyInfoLayer>(&ModifyInfoLayer::initWithLogin, login);
}

bool ModifyInfoLayer::initWithLogin(Login* login) {
    if (!ShadeLayer::init())
        return false;
    m_login = login;
    const Vec2 centre = addBackground("room/bg_ModifyInfo.png")->getPosition();
    const auto addBox = [&](float y, std::size_t maxLength) {
        return addEditBox(this, {{348, 38}, kFormInk, maxLength}, centre + Vec2{48, y});
    };
    m_details = {addBox(124, DetailsForm::kRealNameLength), addBox(60, DetailsForm::kPassPortLength),
                 addBox(-4, DetailsForm::kPhoneLength), addBox(-68, DetailsForm::kFourthLength)};
    addButton(this, "room/bt_ModifyInfo", centre + Vec2{-80, -170}, [this] { onModify(); });
    addButton(this, "common/bt_DlgCancel", centre + Vec2{80, -170}, [this] { onMenuClose(); });
    m_connection = makeConnection(*this, session().GetHallAddress());
    return true;
}

void ModifyInfoLayer::close() {
    // The connection's end ends the wait, and what the check of a refusal would say is no longer wanted.
    m_networkCheck.cancel();
    m_connection->disconnect();
    ShadeLayer::close();
}

void ModifyInfoLayer::onModify() {
    if (m_details.realName->getText().empty()) {
        PopupLayer::showPopup("真实姓名为必填项，请重新输入！");
    } else if (const auto fault = EfficacyPassPortID(m_details.passPortID->getText())) {
        PopupLayer::showPopup(*fault);
    } else if (m_details.phone->getText().empty()) {
        PopupLayer::showPopup("手机号码为必填项，请重新输入！");
    } else if (m_connection->isConnected()) {
        sendModifyInfo();
    } else {
        showOverlay(true);
        m_connection->connect();
    }
}

void ModifyInfoLayer::sendModifyInfo() {
    m_details.send(*m_connection.get());
    unschedule(&ModifyInfoLayer::ReplyTimeOut);
    scheduleOnce(&ModifyInfoLayer::ReplyTimeOut, kHallReplySeconds);
}

// The server has the details and says nothing. The player is told, and may press modify again.
void ModifyInfoLayer::ReplyTimeOut(float) {
    base::log("ReplyTimeOut");
    m_connection->disconnect();
    PopupLayer::showUnlessShown(chinese("ReplyTimeout"));
}

void ModifyInfoLayer::OnModifyInfoSuccess(int) {
    close();
    m_login->activeMission(MISSION_BANK_INFO);
}

void ModifyInfoLayer::showOverlay(bool shown) {
    m_login->getConnectLayer()->setVisible(shown);
}

// The reply's time-out runs while an answer is awaited.
void ModifyInfoLayer::onMessageRead(TCP_Command command, wire::Payload payload) {
    const bool awaited = isScheduled(&ModifyInfoLayer::ReplyTimeOut);
    if (!isAnswer(kAnswers, awaited ? MISSION_MODIFY_INFO : HallAnswer::kNoMission, command, payload.size()))
        return;
    showOverlay(false);
    switch (command.wSubCmdID) {
    case SUB_HALL_OPERATE_SUCCESS:
        m_connection->disconnect();
        return showResultText(payload, [self = RefPtr(this)](int button) { self->OnModifyInfoSuccess(button); });
    case SUB_HALL_OPERATE_FAILURE:
        m_connection->disconnect();
        return showResultText(payload);
    }
}

void ModifyInfoLayer::onConnected() {
    sendModifyInfo();
}

void ModifyInfoLayer::onConnectTimeout() {
    m_connection->disconnect();
    PopupLayer::showPopup(chinese("ConnectTimeout"));
}

// Every reply that the dialog takes, and every failure, closes the connection, and ends the wait with it.
void ModifyInfoLayer::onDisconnected(SocketStatus status) {
    unschedule(&ModifyInfoLayer::ReplyTimeOut);
    showOverlay(false);
    if (status == eSocketClosed)
        PopupLayer::showUnlessShown(chinese("SocketIoClosed"));
}

// The overlay stays while the network is checked, and the player learns whom to blame once that is known.
void ModifyInfoLayer::onExceptionCaught(SocketStatus) {
    m_networkCheck.blameRefusal(*m_connection.get());
}
