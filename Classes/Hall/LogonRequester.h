// The log-on scene's connection and its fail-over. Before log-on the only known addresses are the loader's, so this
// steps through those, and it also moves on when a server accepts the connection and then stays silent. A bank
// request that goes unanswered is given up with a message. The scene owns it, as a child node.
#pragma once

#include "Hall/HallRequester.h"

enum LogonMission {
    MISSION_REGISTER = 1,
    MISSION_ACCOUNT_LOGON = 2,
    MISSION_WECHAT_LOGON = 6,
    MISSION_VISITOR_LOGON = 7,
    MISSION_ENTER_ROOM_LIST = 20,
    MISSION_BANK_INFO = 90,
    MISSION_BANK_LOGON = 93,
};

/// What a message on the log-on connection was to the request under way. A reply that its handler drops, for its
/// size or for a sub that it does not know, answers nothing: the request waits on as in silence.
enum class Reply { Answer, NoAnswer };

class LogonRequester : public engine::Node, private NetListener {
public:
    class Client {
    public:
        /// Sends the request with this id; the connection is open.
        virtual void doMission(int mission) = 0;
        virtual Reply onMessageRead(TCP_Command command, wire::Payload payload) = 0;

    protected:
        ~Client() = default;
    };

    LogonRequester(Client& client, ConnectLayer* overlay);

    void activeMission(int mission);
    /// The request is settled: nothing is waited for or repeated, and the next failure starts at the first address.
    void endSeries();

    NetDelegate& connection() const { return *m_pNetDelegate.get(); }

private:
    enum class LogonMode : std::uint8_t { None, Account, WeChat, Visitor, Registration };

    static LogonMode logonModeOf(int mission);

    void onMessageRead(TCP_Command command, wire::Payload payload) override;
    void onConnected() override;
    void onConnectTimeout() override;
    void onDisconnected(SocketStatus status) override;
    void onExceptionCaught(SocketStatus status) override;

    void doMission();
    void connect();
    void TryConnect();
    void LoginTimeOut(float);
    void ReplyTimeOut(float);
    /// Makes the next address the session's log-on server. When none is left, tells the player and answers false.
    bool takeNextAddress();
    void connectToTakenAddress();

    Client& m_client;
    ConnectLayer* m_pConnectLayer;
    engine::RefPtr<NetDelegate> m_pNetDelegate;
    int m_nMission = 0;
    bool m_unanswered = false;
    /// While a reply's handler runs, until the reply is known to be an answer.
    bool m_judging = false;
    /// The log-on or registration in flight; no other request is worth repeating after silence.
    LogonMode m_byLogonMode = LogonMode::None;
    std::size_t m_nLogonTryIndex = 0;
    NetworkCheck m_networkCheck;
};
