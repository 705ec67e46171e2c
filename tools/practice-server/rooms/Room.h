// One game server, on a port of its own. It checks the table log-on and gives each player a table.
#pragma once

#include "practice-server/rooms/Table.h"

namespace practice {

struct RoomPlan {
    std::uint16_t kindID;
    std::string_view name;
    std::int64_t minimumScore;
    /// A room without a game is listed, and lets nobody in.
    std::unique_ptr<Table> (*openTable)(const TableSetup&) = nullptr;
    std::uint16_t serverType = SERVER_TYPE_ORDINARY;
};

/// Every room, in the order of the hall's list.
std::span<const RoomPlan> roomPlans();

class Room final : public Service {
public:
    struct Place {
        const Account* account;
        std::uint32_t score;
        std::uint32_t prize;
    };

    /// The client shows a ranking only when it has this many places.
    static constexpr std::uint32_t kPlaces = 10;

    Room(World& world, Network& network, const RoomPlan& plan);

    const RoomPlan& plan() const { return m_plan; }
    tagGameServer listing() const;

    /// What the hall gives out as the last match's result, the winner first.
    const std::vector<Place>& ranking() const { return m_ranking; }
    void setRanking(std::vector<Place> ranking) { m_ranking = std::move(ranking); }

    /// False, with the refusal sent, when the player has less than the room asks for.
    bool checkCanPay(const Account& player, Connection& client) const;

    void advance(double seconds);
    void onRequest(const Request& request) override;
    void onClosed(Connection& client) override;

private:
    Account* identify(const Request& request, const CMD_GR_LogonUser& logon) const;
    void logOn(const Request& request);
    void changeTable(const Request& request, Table& table);
    Table& openTable(Account& player);
    Table* tableOf(const Connection& client) const;
    void closeDesertedTables();

    World& m_world;
    const RoomPlan& m_plan;
    std::uint16_t m_serverID;
    std::uint16_t m_port;
    std::map<std::uint32_t, std::unique_ptr<Table>> m_tables; ///< by the player's user id
    std::uint16_t m_nextTableID = 0;
    std::vector<Place> m_ranking;
    double m_sinceHeartbeat = 0;
};

} // namespace practice
