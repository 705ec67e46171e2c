// The base of every game. A table has one player, and bots in the other chairs, so whatever it sends goes to that
// player. Its room owns it: from the player's log-on until they change table or leave, or until their connection is
// gone and the game no longer holds them.
//
// A game that runs by itself (betting, fishing) derives from this class, and one with a ready step from `RoundTable`.
#pragma once

#include "practice-server/Network.h"
#include "practice-server/rooms/Timers.h"
#include "protocol/Table.h"

namespace practice {

class Room;

struct TableSetup {
    World& world;
    Room& room;
    Account& player;
    std::uint16_t tableID;
};

class Table {
public:
    using Chair = std::uint16_t;

    Table(const TableSetup& setup, Chair chairCount);
    virtual ~Table() = default;

    // For the room.
    void open() { onOpen(); }
    /// Tells a new connection who is here.
    void attach(Connection& client);
    void finishLogon();
    /// The connection is gone; the seat stays.
    void detach();
    /// The player goes for good.
    void close();
    void receive(const Request& request);
    void advance(double seconds) { m_timers.advance(seconds); }

    Account& player() const { return m_player; }
    Connection* client() const { return m_client; }
    bool hasPlayerLeft() const { return m_playerLeft; }

    /// True while the player has something at stake. They then cannot change table, and keep the seat when their
    /// connection drops, so the game must be able to go on without them.
    virtual bool holdsPlayer() const = 0;

protected:
    /// Seats the player on any chair and fills the others. Nothing is sent yet.
    virtual void onOpen();
    /// The connection has been told the users and that its log-on is finished.
    virtual void onLoggedOn() {}
    /// The client asks for the game as it stands. Answer with `sendScene`.
    virtual void onSceneWanted() = 0;
    /// A message under `MAIN_GR_GAME`, from the seated player. False when the game does not know it.
    virtual bool onGameMessage(const Request& request) = 0;
    /// Any other message that the table does not answer itself: ready, coin bank, match. False when unknown.
    virtual bool onOtherMessage(const Request&) { return false; }
    /// The last call that the table gets, to book what is open. By default the clock runs ahead until the game no
    /// longer holds the player.
    virtual void onClose();
    /// A last word on a user-enter record before it is sent.
    virtual void describeUser(const Account&, tagUserEnterHead&) const {}

    World& world() const { return m_world; }
    Room& room() const { return m_room; }
    Timers& timers() { return m_timers; }
    double now() const { return m_timers.now(); }
    base::Random& random() const { return m_world.random; }
    /// Runs a bot's move after the moment that a person would take.
    Timers::Id afterThinking(std::function<void()> move);

    Chair chairCount() const { return static_cast<Chair>(m_seats.size()); }
    /// `INVALID_CHAIR` while the player stands.
    Chair playerChair() const { return m_playerChair; }
    /// Null for an empty chair.
    Account* occupant(Chair chair) const { return m_seats.at(chair).account; }
    bool isBot(Chair chair) const { return occupant(chair) && chair != m_playerChair; }
    std::uint8_t statusOf(Chair chair) const { return m_seats.at(chair).status; }

    // These tell the client what they change. There are 24 bots, and each sits at a table once.
    void seatPlayer(Chair chair);
    Account& seatBot(Chair chair);
    void seatBot(Chair chair, Account& bot);
    void fillWithBots();
    void removeBot(Chair chair);
    void setStatus(Chair chair, std::uint8_t status);
    /// Tells the client that the player has stood up, on which it leaves. The room then closes the table.
    void dismissPlayer();

    /// Books a win or a loss. No account goes below nothing, and a bot that runs low is given more.
    void settle(Chair chair, std::int64_t change);
    /// Repeats every user-enter record, the player's first, which is how a card table learns new scores. It would
    /// empty a fishing cannon.
    void announceUsers();
    /// The same with a new status for everybody.
    void announceUsers(std::uint8_t status);

    /// Nothing is sent while the player has no connection.
    void send(std::uint16_t main, std::uint16_t sub, wire::Bytes payload = {});
    template <wire::IsRecord Record>
    void send(std::uint16_t main, std::uint16_t sub, const Record& record) {
        send(main, sub, wire::bytesOf(record));
    }
    /// A game's own message. A client gets none before it has asked for the scene.
    void sendGame(std::uint16_t sub, wire::Bytes payload = {});
    template <wire::IsRecord Record>
    void sendGame(std::uint16_t sub, const Record& record) {
        sendGame(sub, wire::bytesOf(record));
    }
    template <wire::IsRecord Record>
    void sendScene(std::uint8_t gameStatus, const Record& scene) {
        send(MAIN_GR_FRAME, SUB_GR_GAME_STATUS, CMD_GR_GameStatus{gameStatus});
        send(MAIN_GR_FRAME, SUB_GR_GAME_SCENE, scene);
    }
    /// `type` is made of the flags of `CMD_GR_SystemMessage`.
    void sendSystemMessage(std::uint16_t type, std::string_view text);

private:
    struct Seat {
        Account* account = nullptr;
        std::uint8_t status = USER_STATUS_NULL;
    };

    bool dispatch(const Request& request);
    void onClientOption(const Request& request);
    void onStandUp(const Request& request);
    void onChat(const Request& request);
    void announce(Chair chair);
    void sendStatus(const Account& account, std::uint8_t status);

    World& m_world;
    Room& m_room;
    Account& m_player;
    std::uint16_t m_tableID;
    std::vector<Seat> m_seats;
    Chair m_playerChair = INVALID_CHAIR;
    Timers m_timers;
    Connection* m_client = nullptr;
    bool m_clientHasScene = false;
    bool m_playerLeft = false;
};

template <class Game>
std::unique_ptr<Table> makeTable(const TableSetup& setup) {
    return std::make_unique<Game>(setup);
}

} // namespace practice
