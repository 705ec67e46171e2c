/*
 * Launches the client against the scripted hall and plays the server's half of the log-on. logOn
 * presses the visitor button, takes the message that this causes, and lets acceptLogon send the
 * success, one list with all the rooms and the closing message. logonSuccess and room write the
 * records for it at fixed offsets.
 */
#include "support/ScriptedHall.h"

void ScriptedHall::start(OptionTexts changes, std::optional<std::uint16_t> kind) {
    // try_emplace leaves a LogonPort alone that the caller has set.
    changes.try_emplace("LogonPort", std::to_string(hall.port()));
    launch(changes, kind);
}

RawRecord ScriptedHall::logonSuccess(const std::vector<std::uint8_t>& hosts) {
    RawRecord success(203);
    success.u32(2, kUserID).u32(6, kGameID).i64(30, kScore).i64(38, kInsure).u8(46, 1);
    success.text(48, "player01").text(80, gbk("小明")).u32(159, static_cast<std::uint32_t>(hosts.size()));
    for (std::size_t index = 0; index < hosts.size(); ++index)
        success.raw(163 + 4 * index, {127, 0, 0, hosts[index]});
    // Appended behind whatever length the addresses have left.
    return success.field(5, kTicket);
}

RawRecord ScriptedHall::room(unsigned kind, unsigned sortID, std::string_view name, unsigned port, unsigned type) {
    return RawRecord(96)
        .u16(0, kind)
        .u16(4, sortID)
        .u16(6, 500 + sortID)
        .u16(8, port)
        .text(34, gbk(name))
        .u16(70, type);
}

void ScriptedHall::acceptLogon(ScriptedPeer& server, const std::vector<RawRecord>& rooms, const RawRecord& success) {
    server.send(1, 100, success);
    RawRecord list;
    for (const RawRecord& entry : rooms)
        list.raw(list.size(), entry.bytes());
    server.send(2, 104, list);
    server.send(2, 200);
    wait();
}

void ScriptedHall::logOn(const std::vector<RawRecord>& rooms, const RawRecord& success) {
    press("login/bt_YkLoginN.png");
    // value() throws when the client has sent no visitor log-on, so no answer goes out unasked.
    hall.take(1, 3).value();
    acceptLogon(hall, rooms, success);
}
