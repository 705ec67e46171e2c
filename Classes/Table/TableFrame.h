// What all nine tables share: the connection to the game server, the table log-on, the users, system messages, the
// one game clock and the ways of leaving. It draws nothing but the connecting overlay. A table states its
// `TableRules`, reads its own game's messages, and overrides the hooks where it differs. The table's scene owns it.
#pragma once

#include "Core/ConnectLayer.h"
#include "Core/NetworkCheck.h"
#include "Table/UserInfo.h"
#include "net/NetDelegate.h"

#include <map>

struct TableRules {
    std::uint16_t kind = 0;
    /// Chairs from this number on are outside the table. The many-player tables, which have no views, leave it as it
    /// is.
    std::uint16_t seats = INVALID_CHAIR;
    /// The view in which the own chair is shown; the following chairs take the following views.
    std::uint16_t ownView = 0;
    /// The connection is closed whenever the table leaves the stage, which includes the app going to the background.
    bool disconnectsOnExit = false;
    /// Loops while the table is on the stage. A table that has music falls silent when it is left.
    const char* music = nullptr;
    std::uint16_t clientMark = CMD_GR_LogonUser::kCardTableMark;
    /// Without it, the log gets no line for a time-out, a disconnection or an arriving user's name and score.
    bool logsDetails = true;
    /// Goes before the log's lines for the connection's events.
    const char* logPrefix = "";
    /// Without it, the log gets no line for a new connection, an arriving user's name and score, or a sitting down.
    bool logsArrivals = true;
};

class TableFrame : public engine::Layer, private NetListener {
public:
    struct GameClock {
        std::uint16_t chair = INVALID_CHAIR;
        std::uint16_t view = INVALID_CHAIR;
        std::uint16_t id = 0;
        std::uint32_t secondsLeft = 0;
        bool running = false;
    };

    void onEnter() override;
    void onExit() override;

    // Chairs and users.
    const TableRules& rules() const { return m_rules; }
    const tagUserInfo& me() const { return m_MeUserInfo; }
    /// `INVALID_CHAIR` until the own user has come.
    std::uint16_t GetMeChairID() const { return m_MeUserInfo.wChairID; }
    bool isChair(std::uint16_t chair) const { return chair < m_rules.seats; }
    /// The same for a chair from the wire: a wrong one leaves an assertion line.
    bool verifyChair(std::uint16_t chair, std::source_location where = std::source_location::current()) const;
    bool verifyChairOrNobody(std::uint16_t chair, std::source_location where = std::source_location::current()) const;
    bool IsCurrentUser(std::uint16_t chair) const { return isChair(chair) && chair == GetMeChairID(); }
    /// `INVALID_CHAIR` when the chair, or the own one, is not at the table.
    std::uint16_t SwitchViewChairID(std::uint16_t chair) const;
    /// The user with the lowest id on that chair, or null. The pointer is good until the next message.
    const tagUserInfo* GetTableUserItem(std::uint16_t chair) const;
    const std::map<std::uint32_t, tagUserInfo>& users() const { return m_mapUserInfo; }
    bool isMatchRoom() const { return m_serverType == SERVER_TYPE_MATCH; }
    bool isOrdinaryRoom() const { return m_serverType == SERVER_TYPE_ORDINARY; }

    std::uint8_t GetGameStatus() const { return m_cbGameStatus; }
    void SetGameStatus(std::uint8_t status) { m_cbGameStatus = status; }

    // Requests. What is sent while the connection is down is lost.
    NetDelegate& connection() const { return *m_pNetDelegate.get(); }
    ConnectLayer* connectLayer() const { return m_pConnectLayer; }
    void sendGame(std::uint16_t sub, wire::Bytes payload = {});
    template <wire::IsRecord Record>
    void sendGame(std::uint16_t sub, const Record& record) {
        sendGame(sub, wire::bytesOf(record));
    }
    void sendClientOption();
    void sendReady();
    /// Also asks for the new table's scene.
    void sendChangeTable();
    void SendUserChatMessage(std::string_view gbk);
    /// True when the connection is up. Otherwise it shows the overlay and connects, which logs on again.
    bool ensureConnected();

    // The game clock. A new one replaces the one that runs.
    /// Does nothing for `INVALID_CHAIR`.
    void SetGameClock(std::uint16_t chair, std::uint16_t clockId, std::uint32_t seconds);
    void KillGameClock();
    const GameClock& gameClock() const { return m_clock; }

    // Leaving. However many of these fire, the table leaves once.
    /// Disconnects and returns to the room list.
    void leave();
    /// The callback of a message box: every button but Cancel leaves.
    void menuDisconnect(int button);
    /// The callback of a question: OK gives the seat up, in the middle of a round too, and leaves.
    void menuStandUp(int button);
    /// Shows a box whose button leaves the table. A later box does not lose it: it comes back once that is answered.
    void showFarewell(std::string_view text);
    /// Asks the question that has this key in the texts for the player, and stands up on OK.
    void askToStandUp(std::string_view questionKey);
    bool isLeaving() const { return m_leaving; }

protected:
    explicit TableFrame(const TableRules& rules);

    /// `status` is that of the last game-status message, and says which record this is.
    virtual void onEventSceneMessage(std::uint8_t status, wire::Payload payload) = 0;
    virtual void onGameMessage(std::uint16_t sub, wire::Payload payload) = 0;
    /// A command that the frame does not know.
    virtual void onOtherMessage(TCP_Command, wire::Payload) {}

    virtual void onLogonFailure(const std::string& text) { showFarewell(text); }
    virtual void onLogonFinish() { sendClientOption(); }
    /// For every reason but a want of coins.
    virtual void onRequestRefused(const std::string& text);

    /// A user has come, or come again with new figures; nothing has been stored yet. Looking-on users never come.
    virtual void beforeUserEnter(tagUserInfo&) {}
    /// The user is stored, and the own one is also in `me()`.
    virtual void onUserEnter(const tagUserInfo&) {}
    /// The new status is stored. For a user who is leaving, `onUserLeave` follows.
    virtual void onUserStatus(const tagUserInfo&) {}
    /// The user is forgotten afterwards.
    virtual void onUserLeave(const tagUserInfo&) {}
    /// A new log-on has begun: every user of the last connection is forgotten, and the server names anew those who
    /// are still at the table.
    virtual void onUsersForgotten() {}
    virtual void onUserChat(const tagUserInfo& /*sender*/, const std::string& /*text*/) {}

    virtual void ShowDriftMessage(const std::string&) {}
    /// The server will close the table when the round is over.
    virtual void onCloseAfterRound(const std::string& text) { showFarewell(text); }

    /// The clock has started, counted or stopped.
    virtual void onClockChanged() {}
    /// After each count; `secondsLeft` is 0 when the clock has run out.
    virtual void OnEventGameClockInfo(std::uint16_t /*chair*/, std::uint16_t /*clockId*/,
                                      std::uint32_t /*secondsLeft*/) {}

    /// The table is about to go.
    virtual void onLeaving() {}

    bool isMe(const tagUserInfo& user) const;
    void forgetUsers() { m_mapUserInfo.clear(); }
    /// Lets the clock run on for nobody.
    void disownClock() { m_clock.chair = INVALID_CHAIR; }
    void OnUserCome(wire::Payload payload);
    /// Makes a score the session's coins; the bank's stay as they are.
    static void storeScore(std::int64_t score);

private:
    void onConnected() override;
    void onConnectTimeout() override;
    void onDisconnected(SocketStatus status) override;
    void onExceptionCaught(SocketStatus status) override;
    void onMessageRead(TCP_Command command, wire::Payload payload) override;
    void onConnectionLost(std::string_view textKey);

    void onSocketSubRequestRefused(wire::Payload payload);
    void onSocketSubUserEnter(wire::Payload payload);
    void onSocketSubUserStatus(wire::Payload payload);
    void onSocketSubGameStatus(wire::Payload payload);
    void OnSocketSubUserChat(wire::Payload payload);
    void OnSocketSubSystemMessage(wire::Payload payload);

    void onTimer(float);
    void LogonTimeOut(float);
    /// Starts a new attempt, which calls off the check of an earlier one. A log-on behind the overlay is bound.
    void connectAnew();
    void endLogonWait();
    void popTable();

    TableRules m_rules;
    std::uint16_t m_serverType = 0;
    engine::RefPtr<NetDelegate> m_pNetDelegate;
    ConnectLayer* m_pConnectLayer;
    std::map<std::uint32_t, tagUserInfo> m_mapUserInfo;
    tagUserInfo m_MeUserInfo;
    std::uint8_t m_cbGameStatus = GAME_STATUS_FREE;
    std::uint8_t m_cbSceneStatus = GAME_STATUS_FREE;
    GameClock m_clock;
    bool m_leaving = false;
    NetworkCheck m_networkCheck;
};
