// The server's records of the four-seat ox game. All arrays are by chair.
#pragma once

#include "protocol/OxTable.h"

namespace NsOx {

// Gives the four-seat game its own byte layouts under the member names of the two-seat set, so
// access by name carries over while sizes, gaps and field order do not. Each array by chair grows
// with `kChairs`: scores take 32 bytes, flags 4 and hands 20. The checks after the struct pin the
// sums, which is what a received message's length is compared with.
struct Records {
    static constexpr std::uint16_t kChairs = 4;
    using Scores = std::array<wire::I64, kChairs>;
    using Flags = std::array<std::uint8_t, kChairs>;
    using Hands = std::array<NsOxTable::Hand, kChairs>;

    struct CMD_S_CallBanker {
        wire::U16 wCallBanker;
        wire::Unread<1> cbUnused{};
    };

    struct CMD_S_GameStart {
        wire::I64 lTurnMaxScore;
        wire::U16 wBankerUser;
        Flags cbPlayStatus{};
    };

    struct CMD_S_SendCard {
        // Holds a hand for each chair, 4 * 5 = 20 bytes, while the two-seat record holds a single
        // hand. Shared code has to handle the two types separately.
        Hands cbCardData{};
    };

    struct CMD_S_GameEnd {
        wire::Unread<130> cbUnused1{};
        Scores lGameScore; ///< what the seats show
        wire::Unread<32> cbUnused2{};
        Scores lRecordScore; ///< what the history takes
        wire::Unread<4> cbUnused3{};
        Flags cbOpenOx{};
        wire::Unread<4> cbUnused4{};
        Hands cbCardData{};
    };

    struct CMD_S_StatusFree {
        wire::Unread<8> cbUnused{};
        NsOxTable::tagTimes times;
        Scores lTotalScore;
        Scores lLastScore;
    };

    struct CMD_S_StatusCall {
        wire::U16 wCallBanker;
        Flags cbPlayStatus{};
        NsOxTable::tagTimes times;
        Scores lTotalScore;
        Scores lLastScore;
    };

    struct CMD_S_StatusScore {
        wire::I64 lTurnMaxScore;
        Scores lTableScore;
        Flags cbPlayStatus{};
        wire::U16 wBankerUser;
        NsOxTable::tagTimes times;
        Scores lTotalScore;
        Scores lLastScore;
    };

    struct CMD_S_StatusPlay {
        Flags cbPlayStatus{};
        wire::I64 lTurnMaxScore;
        Scores lTableScore;
        wire::U16 wBankerUser;
        NsOxTable::tagTimes times;
        Hands cbHandCardData{};
        Flags cbOpenOx{};
        Scores lTotalScore;
        Scores lLastScore;
    };
};

WIRE_SIZE(Records::CMD_S_CallBanker, 3);
WIRE_SIZE(Records::CMD_S_GameStart, 14);
WIRE_SIZE(Records::CMD_S_SendCard, 20);
WIRE_SIZE(Records::CMD_S_GameEnd, 258);
WIRE_OFFSET(Records::CMD_S_GameEnd, lGameScore, 130);
// 130 + 32 + 32 = 194. Both score arrays have the same type, so the offsets, not the size, catch
// an exchange of the two.
WIRE_OFFSET(Records::CMD_S_GameEnd, lRecordScore, 194);
WIRE_OFFSET(Records::CMD_S_GameEnd, cbOpenOx, 230);
WIRE_OFFSET(Records::CMD_S_GameEnd, cbCardData, 238);
// 8 + 4 + 32 + 32 = 76, the same total as in the two-seat game. A length check cannot tell those
// records apart, though their times lie at 8 here and at 72 there.
WIRE_SIZE(Records::CMD_S_StatusFree, 76);
WIRE_OFFSET(Records::CMD_S_StatusFree, times, 8);
WIRE_SIZE(Records::CMD_S_StatusCall, 74);
WIRE_SIZE(Records::CMD_S_StatusScore, 114);
WIRE_SIZE(Records::CMD_S_StatusPlay, 138);

} // namespace NsOx
