/*
 * Brings the client to a table of the scripted game server and then speaks for that server. The
 * constructor puts the port of `game` into the only room of the list, logs on at the hall and
 * calls enterRoom, which returns once the table has sent something. The test goes on with seat and
 * the other senders, most of which end in send and its short wait, so the client has handled a
 * message before the test looks.
 */
#include "support/ScriptedTable.h"

ScriptedTable::ScriptedTable(std::uint16_t kind, unsigned serverType, const OptionTexts& options) {
    serve(game);
    start(options, kind);
    logOn({room(kind, 1, "测试房", game.port(), serverType)});
    enterRoom();
}

void ScriptedTable::enterRoom() {
    game.poll();
    // Messages from an earlier visit would end the wait below at once, before the new log-on has
    // come.
    game.received().clear();
    press("room/bt_RoomEnterN.png");
    if (!waitUntil([this] { return !game.received().empty(); }, 2))
        throw std::runtime_error("the table does not log on");
}

void ScriptedTable::seat(const std::vector<User>& users) {
    send(1, 102);
    for (const User& user : users)
        sendUser(user);
}

void ScriptedTable::send(std::uint16_t main, std::uint16_t sub, wire::Bytes payload) {
    game.send(main, sub, payload);
    wait(0.05);
}

RawRecord ScriptedTable::userRecord(const User& user) {
    RawRecord record(81);
    // For the default user the first number is 7001 + 81000 = 88001, the same as kGameID.
    record.u32(0, user.id + 81000).u32(4, user.id).u16(12, user.face).u8(18, user.gender);
    return record.u16(21, 3).u16(23, user.chair).u8(25, user.status).i64(26, user.score).field(10, gbk(user.nickname));
}

void ScriptedTable::sendStatus(std::uint32_t userID, unsigned status) {
    send(3, 102, RawRecord(49).u32(0, userID).u8(12, status));
}

void ScriptedTable::sendScene(unsigned status, const RawRecord& scene) {
    // Sent without this class's wait, so that no time passes between the status and its scene.
    game.send(100, 100, RawRecord(2).u8(0, status));
    send(100, 101, scene);
}

void ScriptedTable::sendSystemMessage(unsigned type, std::string_view text) {
    // The length counts GBK bytes and not characters: "公告" gives 4, and a record of 8 bytes.
    const std::string bytes = gbk(text);
    send(1000, 1, RawRecord(4).u16(0, type).u16(2, static_cast<unsigned>(bytes.size())).text(4, bytes));
}
