// One game server.
#pragma once

#include "practice-server/Network.h"
#include "protocol/Table.h"

namespace practice {

struct RoomPlan {
    std::uint16_t kindID;
    std::string_view name;
    std::int64_t minimumScore;
    std::uint16_t serverType = SERVER_TYPE_ORDINARY;
};

std::span<const RoomPlan> roomPlans();

class Room final : public Service {
public:
    struct Place {
        const Account* account;
        std::uint32_t score;
        std::uint32_t prize;
    };

    Room(World& world, Network& network, const RoomPlan& plan);

    tagGameServer listing() const { return m_listing; }
    const std::vector<Place>& ranking() const { return m_ranking; }
    void advance(double) {}
    void onRequest(const Request& request) override;

private:
    tagGameServer m_listing;
    std::vector<Place> m_ranking;
};

} // namespace practice
