// The server's records of the two-seat ox game. All arrays are by chair.
#pragma once

#include "protocol/OxTable.h"

namespace NsNiuNiu {

// Lays out byte for byte what the server sends in the two-seat game: the messages of a round, then
// one scene record for each game state, picked by the status message that comes before the scene.
// Grouping them in one struct lets a template take this set or the four-seat one as a type
// argument and use the same member names. The field order is the wire order, and the checks after
// the struct stop the build when a size or a checked offset moves.
struct Records {
    static constexpr std::uint16_t kChairs = 2;
    using Scores = std::array<wire::I64, kChairs>;
    using Flags = std::array<std::uint8_t, kChairs>;
    using Hands = std::array<NsOxTable::Hand, kChairs>;

    struct CMD_S_CallBanker {
        wire::U16 wCallBanker;
        // Unread bytes still count towards the length: `Payload::exact` wants 2 + 3 = 5 bytes here
        // and yields nothing for the 3 bytes of the four-seat record.
        wire::Unread<3> cbUnused{};
    };

    struct CMD_S_GameStart {
        wire::I64 lTurnMaxScore;
        wire::U16 wBankerUser;
        Flags cbPlayStatus{};
    };

    struct CMD_S_SendCard {
        NsOxTable::Hand cbCardData{}; ///< the receiver's own cards
    };

    struct CMD_S_GameEnd {
        wire::Unread<16> cbUnused1{};
        Scores lGameScore;
        Hands cbCardData{};
        wire::Unread<3> cbUnused2{};
    };

    struct CMD_S_StatusFree {
        wire::Unread<8> cbUnused1{};
        // The last score precedes the total here and follows it in `NsOx`. Both have the same
        // type, so a size check cannot notice an exchange.
        Scores lLastScore;
        Scores lTotalScore;
        wire::Unread<32> cbUnused2{};
        NsOxTable::tagTimes times;
    };

    struct CMD_S_StatusCall {
        wire::U16 wCallBanker;
        wire::Unread<1> cbUnused1{};
        Flags cbPlayStatus{};
        Scores lLastScore;
        Scores lTotalScore;
        wire::Unread<32> cbUnused2{};
        NsOxTable::tagTimes times;
    };

    struct CMD_S_StatusScore {
        Flags cbPlayStatus{};
        wire::Unread<1> cbUnused1{};
        wire::I64 lTurnMaxScore;
        Scores lTableScore;
        wire::U16 wBankerUser;
        wire::Unread<32> cbUnused2{};
        Scores lLastScore;
        Scores lTotalScore;
        NsOxTable::tagTimes times;
    };

    struct CMD_S_StatusPlay {
        Flags cbPlayStatus{};
        wire::Unread<1> cbUnused1{};
        wire::I64 lTurnMaxScore;
        Scores lTableScore;
        wire::U16 wBankerUser;
        Hands cbHandCardData{};
        Flags cbOpenOx{};
        Scores lLastScore;
        Scores lTotalScore;
        wire::Unread<32> cbUnused2{};
        NsOxTable::tagTimes times;
    };
};

WIRE_SIZE(Records::CMD_S_CallBanker, 5);
WIRE_SIZE(Records::CMD_S_GameStart, 12);
WIRE_SIZE(Records::CMD_S_SendCard, 5);
WIRE_SIZE(Records::CMD_S_GameEnd, 45);
WIRE_OFFSET(Records::CMD_S_GameEnd, lGameScore, 16);
WIRE_SIZE(Records::CMD_S_StatusFree, 76);
WIRE_OFFSET(Records::CMD_S_StatusFree, lLastScore, 8);
WIRE_OFFSET(Records::CMD_S_StatusFree, times, 72);
WIRE_SIZE(Records::CMD_S_StatusCall, 73);
WIRE_OFFSET(Records::CMD_S_StatusCall, cbPlayStatus, 3);
WIRE_OFFSET(Records::CMD_S_StatusCall, times, 69);
WIRE_SIZE(Records::CMD_S_StatusScore, 97);
WIRE_OFFSET(Records::CMD_S_StatusScore, lTurnMaxScore, 3);
// 11 bytes up to the table scores, then 16 for them, 2 for the banker and 32 unread: 61.
WIRE_OFFSET(Records::CMD_S_StatusScore, lLastScore, 61);
WIRE_SIZE(Records::CMD_S_StatusPlay, 109);
WIRE_OFFSET(Records::CMD_S_StatusPlay, lTurnMaxScore, 3);
WIRE_OFFSET(Records::CMD_S_StatusPlay, times, 105);

} // namespace NsNiuNiu
