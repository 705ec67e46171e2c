#include "Hall/LogonRequester.h"

#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/PopupLayer.h"

namespace {

constexpr float kFailOverConnectSeconds = 1;

} // namespace

LogonRequester::LogonRequester(Client& client, HallAnswers answers, ConnectLayer* overlay)
    : m_client(client), m_answers(answers), m_pConnectLayer(overlay), m_pNetDelegate(makeConnection(*this, {})) {}

void LogonRequester::activeMission(int mission) {
    m_followsAnswer = false;
    m_networkCheck.cancel();
    m_nMission = mission;
    m_unanswered = true;
    if (m_pNetDelegate->isConnected())
        return doMission();
    m_pConnectLayer->setVisible(true);
    connect(Attempt::First);
}

// A name is looked up away from the main thread, and the attempt goes on once its address is known. One that does
// not resolve is a refused connection. The lookup has a bound of its own, so a fail-over's time-out starts only once
// the address is known: its time belongs to the server.
void LogonRequester::connect(Attempt attempt) {
    InetAddress address;
    if (address.setIp(session().m_strLogonServer))
        return connectTo(address, attempt);
    m_lookup.start(session().m_strLogonServer, [this, attempt](std::optional<std::uint32_t> ip) {
        if (!ip)
            return onExceptionCaught(eSocketConnectFailed);
        InetAddress found;
        found.setIp(*ip);
        connectTo(found, attempt);
    });
}

void LogonRequester::connectTo(InetAddress address, Attempt attempt) {
    address.setPort(static_cast<std::uint16_t>(session().m_nLogonPort));
    address.setIpV6(session().m_bIPv6);
    m_pNetDelegate->setInetAddress(address);
    // The connect comes last: it can fail at once, and the rest of the series then runs inside it.
    if (attempt == Attempt::FailOver)
        schedule(&LogonRequester::LoginTimeOut, kHallTimeOutSeconds);
    m_pNetDelegate->connect();
}

LogonRequester::LogonMode LogonRequester::logonModeOf(int mission) {
    switch (mission) {
    case MISSION_ACCOUNT_LOGON:
        return LogonMode::Account;
    case MISSION_WECHAT_LOGON:
        return LogonMode::WeChat;
    case MISSION_VISITOR_LOGON:
        return LogonMode::Visitor;
    case MISSION_REGISTER:
        return LogonMode::Registration;
    }
    return LogonMode::None;
}

void LogonRequester::doMission() {
    if (const LogonMode mode = logonModeOf(m_nMission); mode != LogonMode::None) {
        m_byLogonMode = mode;
        schedule(&LogonRequester::LoginTimeOut, kHallTimeOutSeconds);
    } else {
        // Armed first: entering the room list settles itself inside the mission.
        scheduleOnce(&LogonRequester::ReplyTimeOut, kHallReplySeconds);
    }
    m_client.doMission(m_nMission);
}

void LogonRequester::endSeries() {
    // Nothing of a settled request may act later, for this player or for the next.
    m_networkCheck.cancel();
    m_unanswered = false;
    m_followsAnswer = false;
    m_byLogonMode = LogonMode::None;
    m_nLogonTryIndex = 0;
    unschedule(&LogonRequester::LoginTimeOut);
    unschedule(&LogonRequester::ReplyTimeOut);
}

void LogonRequester::awaitFurther(int mission) {
    endSeries();
    m_nMission = mission;
    m_unanswered = true;
    m_followsAnswer = true;
    scheduleOnce(&LogonRequester::ReplyTimeOut, kHallReplySeconds);
}

void LogonRequester::onMessageRead(TCP_Command command, wire::Payload payload) {
    if (!isAnswer(m_answers, m_unanswered ? m_nMission : HallAnswer::kNoMission, command, payload.size()))
        return;
    // A list comes in several messages; the time-out bounds the silence between them.
    if (isScheduled(&LogonRequester::ReplyTimeOut)) {
        unschedule(&LogonRequester::ReplyTimeOut);
        scheduleOnce(&LogonRequester::ReplyTimeOut, kHallReplySeconds);
    }
    m_client.onAnswer(m_nMission, command, payload);
}

void LogonRequester::onConnected() {
    doMission();
}

void LogonRequester::onConnectTimeout() {
    m_pNetDelegate->disconnect();
    TryConnect();
}

void LogonRequester::onDisconnected(SocketStatus status) {
    // The attempt has gone, and so has any name that it was waiting for.
    m_lookup.cancel();
    m_pConnectLayer->setVisible(false);
    // What follows an answer is due from the server that gave it, and no other.
    if (m_followsAnswer && (status == eSocketClosed || status == eSocketIoError))
        return giveUp("SocketIoClosed");
    // Servers close a connection that has gone idle; that is no reason to log on again.
    if (status == eSocketClosed && m_unanswered)
        TryConnect();
}

// No attempt runs while the network is checked, and the overlay stays as it is. A check that the resolver leaves
// unanswered counts as a dead network.
void LogonRequester::onExceptionCaught(SocketStatus status) {
    base::log("onExceptionCaught: {}", static_cast<int>(status));
    unschedule(&LogonRequester::LoginTimeOut);
    m_networkCheck.start([this](bool networkUp) {
        m_pNetDelegate->disconnect();
        if (networkUp)
            return TryConnect();
        PopupLayer::showUnlessShown(chinese("ConnectException"));
    });
}

void LogonRequester::TryConnect() {
    if (!takeNextAddress())
        return;
    base::log("尝试连接IP: {}", session().m_strLogonServer);
    m_pNetDelegate->setSoTimeout(kFailOverConnectSeconds);
    connectToTakenAddress();
}

void LogonRequester::LoginTimeOut(float) {
    unschedule(&LogonRequester::LoginTimeOut);
    m_pNetDelegate->disconnect();
    if (takeNextAddress() && m_byLogonMode != LogonMode::None)
        connectToTakenAddress();
}

// A bank request that the server has and leaves unanswered is not worth another server's time, and neither are the
// lists that a log-on's success promises: the player is told.
void LogonRequester::ReplyTimeOut(float) {
    base::log("ReplyTimeOut");
    giveUp("ReplyTimeout");
}

void LogonRequester::giveUp(std::string_view textKey) {
    endSeries();
    m_pNetDelegate->disconnect();
    m_pConnectLayer->setVisible(false);
    PopupLayer::showUnlessShown(chinese(textKey));
}

bool LogonRequester::takeNextAddress() {
    if (m_nLogonTryIndex < session().m_vServerIP.size()) {
        session().m_strLogonServer = session().m_vServerIP[m_nLogonTryIndex++];
        return true;
    }
    endSeries();
    m_pConnectLayer->setVisible(false);
    PopupLayer::showUnlessShown(allServersFailedText());
    return false;
}

void LogonRequester::connectToTakenAddress() {
    m_pConnectLayer->setVisible(true);
    m_pConnectLayer->setContent(static_cast<int>(m_nLogonTryIndex) - 1);
    unschedule(&LogonRequester::LoginTimeOut);
    connect(Attempt::FailOver);
}
