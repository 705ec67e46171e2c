// The log-on scene's connection and its fail-over. Before log-on the only known addresses are the loader's, so this
// steps through those, and it also moves on when a server accepts the connection and then stays silent. A bank
// request that goes unanswered is given up with a message. Of what the server sends, it passes on only what the
// scene's table names as an answer to the request under way. An address that is a name is looked up away from the
// main thread. The scene owns it, as a child node.
#pragma once

#include "Core/HallAnswers.h"
#include "Hall/HallRequester.h"

enum LogonMission {
    MISSION_REGISTER = 1,
    MISSION_ACCOUNT_LOGON = 2,
    MISSION_WECHAT_LOGON = 6,
    MISSION_VISITOR_LOGON = 7,
    MISSION_ENTER_ROOM_LIST = 20,
    MISSION_BANK_INFO = 90,
    MISSION_BANK_LOGON = 93,
    /// Not a request: the server lists after a log-on's success, which the lobby waits for.
    MISSION_LOGON_LISTS = 100,
};

class LogonRequester : public engine::Node, private NetListener {
public:
    class Client {
    public:
        /// Sends the request with this id; the connection is open.
        virtual void doMission(int mission) = 0;
        /// A reply that answers `mission`, the request under way. Where it is the whole answer or the last part of
        /// it, the handler says so with `endSeries` or `awaitFurther`.
        virtual void onAnswer(int mission, TCP_Command command, wire::Payload payload) = 0;

    protected:
        ~Client() = default;
    };

    LogonRequester(Client& client, HallAnswers answers, ConnectLayer* overlay);

    void activeMission(int mission);
    /// The request is settled: nothing is waited for or repeated, and the next failure starts at the first address.
    void endSeries();
    /// The request is settled, and the server has more to say: waits for the answer to `mission`, which sends
    /// nothing, as long as for a reply. Silence or a cut line ends the wait with a message.
    void awaitFurther(int mission);

    NetDelegate& connection() const { return *m_pNetDelegate.get(); }

private:
    enum class LogonMode : std::uint8_t { None, Account, WeChat, Visitor, Registration };

    static LogonMode logonModeOf(int mission);

    void onMessageRead(TCP_Command command, wire::Payload payload) override;
    void onConnected() override;
    void onConnectTimeout() override;
    void onDisconnected(SocketStatus status) override;
    void onExceptionCaught(SocketStatus status) override;

    /// A fail-over's attempt is watched by `LoginTimeOut` from the moment its address is known.
    enum class Attempt : std::uint8_t { First, FailOver };

    void doMission();
    void connect(Attempt attempt);
    void connectTo(InetAddress address, Attempt attempt);
    void TryConnect();
    void LoginTimeOut(float);
    void ReplyTimeOut(float);
    void giveUp(std::string_view textKey);
    /// Makes the next address the session's log-on server. When none is left, tells the player and answers false.
    bool takeNextAddress();
    void connectToTakenAddress();

    Client& m_client;
    HallAnswers m_answers;
    ConnectLayer* m_pConnectLayer;
    engine::RefPtr<NetDelegate> m_pNetDelegate;
    int m_nMission = 0;
    bool m_unanswered = false;
    /// What is awaited follows an answer; no request of it could be sent again.
    bool m_followsAnswer = false;
    /// The log-on or registration in flight; no other request is worth repeating after silence.
    LogonMode m_byLogonMode = LogonMode::None;
    std::size_t m_nLogonTryIndex = 0;
    NetworkCheck m_networkCheck;
    HostLookup m_lookup;
};
