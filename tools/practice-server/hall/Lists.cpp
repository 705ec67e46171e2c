/*
 * Sends the hall's lists: the rooms, their online counts and a room's ranking. All are read from
 * request.world.rooms at the time of the request, and each list closes with a finish message of
 * its own.
 */
#include "practice-server/hall/Hall.h"
#include "practice-server/rooms/Room.h"
#include "protocol/Hall.h"

namespace practice::hall {

namespace {

// A room that is not found is also reported as a fault, so callers only decide what to answer.
const Room* findRoom(const Request& request, std::uint16_t serverID) {
    for (const auto& room : request.world.rooms)
        if (room->listing().wServerID == serverID)
            return room.get();
    request.fault("unknown room");
    return nullptr;
}

} // namespace

void sendRoomList(const Request& request) {
    wire::Writer list;
    for (const auto& room : request.world.rooms)
        list.add(room->listing());
    request.client.send(MAIN_HALL_LIST, SUB_HALL_SERVER_LIST, list.bytes());
    request.client.send(MAIN_HALL_LIST, SUB_HALL_LIST_FINISH);
}

void sendOnlineCounts(const Request& request) {
    // The payload is a count followed by that many room numbers: for 3 rooms, 4 fields of
    // wire::U16. The list below is dereferenced on the strength of this size test.
    const std::size_t asked = request.payload.padded<wire::U16>();
    if (!request.hasSize((1 + asked) * sizeof(wire::U16)) ||
        !request.check(asked <= request.world.rooms.size(), "more rooms than there are"))
        return;
    const auto serverIDs = request.payload.from(sizeof(wire::U16)).list<wire::U16>();
    wire::Writer counts;
    counts.add(request.payload.padded<wire::U16>());
    for (const std::uint16_t serverID : *serverIDs) {
        const Room* room = findRoom(request, serverID);
        // An unknown room still gets an entry, with a default count, so the answer has as many
        // entries as its leading number says.
        counts.add(tagOnLineInfo{serverID, room ? room->listing().dwOnLineCount : wire::U32()});
    }
    request.client.send(MAIN_HALL_LIST, SUB_HALL_ONLINE_COUNTS, counts.bytes());
    request.client.send(MAIN_HALL_LIST, SUB_HALL_ONLINE_FINISH);
}

void sendRanking(const Request& request) {
    const auto query = request.read<CMD_MatchRankQuery>();
    if (!query)
        return;
    if (const Room* room = findRoom(request, query->wServerID))
        for (const auto& [account, score, prize] : room->ranking())
            request.client.send(MAIN_HALL_USER, SUB_HALL_MATCH_RANK_ITEM,
                                tagMatchRankItem{.szNickName = toWire<32>(account->nickname),
                                                 .dwValue1 = account->gameID,
                                                 .dwValue2 = score,
                                                 .dwValue3 = prize});
    // Sent for an unknown room too, as a ranking without items.
    request.client.send(MAIN_HALL_USER, SUB_HALL_MATCH_RANK_FINISH);
}

} // namespace practice::hall
