#include "practice-server/rooms/Room.h"

namespace practice {

Room::Room(World& world, Network& network, const RoomPlan& plan) {
    const auto number = static_cast<std::uint16_t>(world.rooms.size() + 1);
    m_listing = {.wKindID = plan.kindID,
                 .wSortID = number,
                 .wServerID = number,
                 .wServerPort = network.listen(0, *this),
                 .dwFullCount = 100,
                 .szServerName = toWire<32>(plan.name),
                 .wServerType = plan.serverType,
                 .lShownScore = plan.minimumScore};
    const auto bots = world.accounts.bots();
    for (std::uint32_t place = 0; place < 10; ++place)
        m_ranking.push_back({bots[place], (10 - place) * 1000, (10 - place) * 100});
}

void Room::onRequest(const Request& request) {
    request.refuse("the room has no game", SUB_GR_LOGON_FAILURE, "这个房间暂未开放。");
}

} // namespace practice
