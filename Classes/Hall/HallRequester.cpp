#include "Hall/HallRequester.h"

#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/PopupLayer.h"

std::string allServersFailedText(std::string_view mark) {
    return fmt::format(" 尝试了所有的服务器都无法成功连接服务器，请留意网站维护公告或稍后再试。{} ", mark);
}

HallRequester::HallRequester(Client& client, HallAnswers answers, ConnectLayer* overlay, Habits habits)
    : m_client(client), m_answers(answers), m_overlay(overlay), m_habits(habits),
      m_connection(makeConnection(*this, session().GetHallAddress())) {}

HallRequester* HallRequester::addTo(engine::Node* screen, Client& client, HallAnswers answers, Habits habits) {
    return screen->add(engine::make<HallRequester>(client, answers, ConnectLayer::addTo(screen), habits));
}

void HallRequester::Client::onResultUnknown(int) {
    PopupLayer::showPopup(chinese("ResultUnknown"));
}

bool HallRequester::activeMission(int mission, Repeat repeat) {
    if (m_busy)
        return false;
    m_busy = true;
    m_mission = mission;
    m_repeat = repeat;
    if (m_connection->isConnected()) {
        onConnected();
        return true;
    }
    scheduleOnce(&HallRequester::LoginTimeOut, kHallTimeOutSeconds);
    m_overlay->setVisible(true);
    m_connection->setInetAddress(session().GetHallAddress());
    m_connection->connect();
    return true;
}

void HallRequester::finish() {
    m_busy = false;
    m_networkCheck.cancel();
    unschedule(&HallRequester::LoginTimeOut);
    unschedule(&HallRequester::ReplyTimeOut);
    m_overlay->setVisible(false);
    m_connection->disconnect();
}

void HallRequester::cancel() {
    if (m_busy)
        giveUp({});
}

void HallRequester::onMessageRead(TCP_Command command, wire::Payload payload) {
    if (!isAnswer(m_answers, m_busy ? m_mission : HallAnswer::kNoMission, command, payload.size()))
        return;
    m_overlay->setVisible(false);
    // A list comes in several messages; the time-out bounds the silence between them.
    awaitReply();
    m_client.onAnswer(m_mission, command, payload);
}

void HallRequester::onConnected() {
    unschedule(&HallRequester::LoginTimeOut);
    // Armed first: a request that wants no answer finishes inside `doMission`.
    awaitReply();
    m_client.doMission(m_mission);
}

void HallRequester::awaitReply() {
    unschedule(&HallRequester::ReplyTimeOut);
    scheduleOnce(&HallRequester::ReplyTimeOut, kHallReplySeconds);
}

void HallRequester::LoginTimeOut(float) {
    failOver(Failure::TimeOut);
    base::log("{}", m_overlay->isVisible() ? "LoginTimeOut2" : "LoginTimeOut1");
}

// The server has the request and says nothing. Another server might carry it out a second time, so the player is
// told instead.
void HallRequester::ReplyTimeOut(float) {
    base::log("ReplyTimeOut");
    giveUp("ReplyTimeout");
}

void HallRequester::onConnectTimeout() {
    base::log("onConnectTimeout");
    failOver(Failure::ConnectTimeOut);
}

void HallRequester::onDisconnected(SocketStatus status) {
    base::log("onDisconnected");
    const bool mayRepeat = m_repeat == Repeat::Freely || !m_connection->hasWritten();
    if (status == eSocketClosed && mayRepeat)
        failOver(Failure::Closed);
    else if (status == eSocketClosed || status == eSocketIoError)
        giveUp(status == eSocketIoError && !m_habits.reportsErrors ? "" : "SocketIoClosed");
}

// No attempt runs while the network is checked, and the overlay stays.
void HallRequester::onExceptionCaught(SocketStatus) {
    base::log("onExceptionCaught");
    unschedule(&HallRequester::LoginTimeOut);
    m_networkCheck.start([this](bool networkUp) {
        if (networkUp)
            return failOver(Failure::Refused);
        giveUp("ConnectException");
    });
}

void HallRequester::giveUp(std::string_view textKey) {
    const bool resultUnknown = m_repeat == Repeat::Never && m_connection->hasWritten();
    finish();
    if (resultUnknown)
        m_client.onResultUnknown(m_mission);
    else if (!textKey.empty())
        PopupLayer::showUnlessShown(chinese(textKey));
}

void HallRequester::failOver(Failure failure) {
    unschedule(&HallRequester::LoginTimeOut);
    unschedule(&HallRequester::ReplyTimeOut);
    m_connection->disconnect();
    // Armed first: the next attempt can fail at once, and then comes through here again before it returns.
    if (failure != Failure::TimeOut || m_habits.rearmsAfterTimeOut)
        scheduleOnce(&HallRequester::LoginTimeOut, kHallTimeOutSeconds);
    if (session().TryConnect(m_connection))
        return m_overlay->setContent(session().m_nTryIndex);

    finish();
    const bool marked = m_habits.marksFailures && failure != Failure::TimeOut;
    PopupLayer::showPopup(allServersFailedText(marked ? std::to_string(static_cast<int>(failure)) : ""));
}
