#include "Hall/HallRequester.h"

#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/PopupLayer.h"

bool isNetworkUp() {
    return InetAddress::resolve(option("ProbeHost")).has_value();
}

std::string allServersFailedText(std::string_view mark) {
    return fmt::format(" 尝试了所有的服务器都无法成功连接服务器，请留意网站维护公告或稍后再试。{} ", mark);
}

HallRequester::HallRequester(Client& client, ConnectLayer* overlay, Habits habits)
    : m_client(client), m_overlay(overlay), m_habits(habits),
      m_connection(makeConnection(*this, session().GetHallAddress())) {}

HallRequester* HallRequester::addTo(engine::Node* screen, Client& client, Habits habits) {
    return screen->add(engine::make<HallRequester>(client, ConnectLayer::addTo(screen), habits));
}

void HallRequester::activeMission(int mission, Repeat repeat) {
    m_mission = mission;
    m_repeat = repeat;
    if (m_connection->isConnected())
        return onConnected();
    scheduleOnce(&HallRequester::LoginTimeOut, kHallTimeOutSeconds);
    m_overlay->setVisible(true);
    m_connection->setInetAddress(session().GetHallAddress());
    m_connection->connect();
}

void HallRequester::finish() {
    unschedule(&HallRequester::LoginTimeOut);
    m_overlay->setVisible(false);
    m_connection->disconnect();
}

void HallRequester::onMessageRead(TCP_Command command, wire::Payload payload) {
    m_overlay->setVisible(false);
    m_client.onMessageRead(command, payload);
}

void HallRequester::onConnected() {
    unschedule(&HallRequester::LoginTimeOut);
    m_client.doMission(m_mission);
}

void HallRequester::LoginTimeOut(float) {
    failOver(Failure::TimeOut);
    base::log("{}", m_overlay->isVisible() ? "LoginTimeOut2" : "LoginTimeOut1");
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
    else if (status == eSocketClosed || (status == eSocketIoError && m_habits.reportsErrors))
        giveUp("SocketIoClosed");
}

void HallRequester::onExceptionCaught(SocketStatus) {
    base::log("onExceptionCaught");
    if (isNetworkUp())
        return failOver(Failure::Refused);
    giveUp("ConnectException");
}

void HallRequester::giveUp(std::string_view textKey) {
    finish();
    PopupLayer::showUnlessShown(chinese(textKey));
}

void HallRequester::failOver(Failure failure) {
    unschedule(&HallRequester::LoginTimeOut);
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
