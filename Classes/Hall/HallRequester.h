// The short connection over which a screen after log-on makes its requests, one at a time: it connects when a
// request is made, has the request sent once connected, moves along the session's address list when a hall server
// fails, and gives up on one that has the request and stays silent. Of what the server sends, it passes on only what
// its screen's table names as an answer to the request under way. The room list, the personal centre and the bank
// each own one, as a child node.
#pragma once

#include "Core/ConnectLayer.h"
#include "Core/GlobalUnit.h"
#include "Core/HallAnswers.h"
#include "Core/NetworkCheck.h"
#include "net/NetDelegate.h"

/// The message that no hall server answers, with a mark before its closing blank.
std::string allServersFailedText(std::string_view mark = {});

class HallRequester : public engine::Node, private NetListener {
public:
    class Client {
    public:
        /// Sends the request with this id; the connection is open.
        virtual void doMission(int mission) = 0;
        /// A reply that answers `mission`, the request under way. Where it is the whole answer or the last part of
        /// it, the handler ends the request with `finish`.
        virtual void onAnswer(int mission, TCP_Command command, wire::Payload payload) = 0;
        /// A request that may not be repeated was written, and its answer will not come: the connection is closed.
        /// The server may or may not have carried it out. By default the player is told so.
        virtual void onResultUnknown(int mission);

    protected:
        ~Client() = default;
    };

    struct Habits {
        /// The all-servers message ends in a digit that tells which failure came last.
        bool marksFailures = false;
        /// An attempt that follows a time-out is watched by the time-out too, not just by the connection's own.
        bool rearmsAfterTimeOut = true;
        /// The player is told of a receive error.
        bool reportsErrors = true;
    };

    /// Whether the fail-over may send a request again that a server may already have carried out.
    enum class Repeat { Freely, Never };

    HallRequester(Client& client, HallAnswers answers, ConnectLayer* overlay, Habits habits);
    /// Also gives `screen` its connecting overlay.
    static HallRequester* addTo(engine::Node* screen, Client& client, HallAnswers answers, Habits habits);

    /// Does nothing, and answers false, while another request is under way: its reply could be lost.
    bool activeMission(int mission, Repeat repeat = Repeat::Freely);
    /// The request is answered: closes the connection and takes the overlay down; no fail-over follows.
    void finish();
    /// Gives up the request under way, for a player who leaves the screen.
    void cancel();

    NetDelegate& connection() const { return *m_connection.get(); }
    ConnectLayer* overlay() const { return m_overlay; }

private:
    enum class Failure { TimeOut, ConnectTimeOut, Closed, Refused };

    void onMessageRead(TCP_Command command, wire::Payload payload) override;
    void onConnected() override;
    void onConnectTimeout() override;
    void onDisconnected(SocketStatus status) override;
    void onExceptionCaught(SocketStatus status) override;
    void LoginTimeOut(float);
    void ReplyTimeOut(float);
    void awaitReply();
    void failOver(Failure failure);
    void giveUp(std::string_view textKey);

    Client& m_client;
    HallAnswers m_answers;
    ConnectLayer* m_overlay;
    Habits m_habits;
    engine::RefPtr<NetDelegate> m_connection;
    int m_mission = 0;
    Repeat m_repeat = Repeat::Freely;
    /// From the start of a request until its final reply has come or it has failed.
    bool m_busy = false;
    NetworkCheck m_networkCheck;
};
