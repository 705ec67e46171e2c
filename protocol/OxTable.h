// The game protocol of the two ox tables. They share their commands and the client's records; the server's
// records, which are sized for the chairs, are in `NsNiuNiu::Records` and `NsOx::Records` under the same names.
#pragma once

#include "protocol/Table.h"

namespace NsOxTable {

inline constexpr std::uint8_t GS_CALL_BANKER = 100;
inline constexpr std::uint8_t GS_ADD_SCORE = 101;
inline constexpr std::uint8_t GS_OPEN_CARD = 102;

inline constexpr std::uint16_t CLOCK_ACTION = 200;
inline constexpr std::uint16_t CLOCK_START = 201;
inline constexpr std::uint16_t CLOCK_CALL_BANKER = 202;

inline constexpr std::uint16_t SUB_S_GAME_START = 100;
inline constexpr std::uint16_t SUB_S_ADD_SCORE = 101;
inline constexpr std::uint16_t SUB_S_PLAYER_EXIT = 102;
inline constexpr std::uint16_t SUB_S_SEND_CARD = 103;
inline constexpr std::uint16_t SUB_S_GAME_END = 104;
inline constexpr std::uint16_t SUB_S_OUT_CARD = 105;
inline constexpr std::uint16_t SUB_S_CALL_BANKER = 106;
inline constexpr std::uint16_t SUB_S_USER_COME = 111;

inline constexpr std::uint16_t SUB_C_CALL_BANKER = 1;
inline constexpr std::uint16_t SUB_C_ADD_SCORE = 2;
inline constexpr std::uint16_t SUB_C_OPEN_CARD = 3;
inline constexpr std::uint16_t SUB_C_TIP = 7;

/// The states of `cbOpenOx`.
inline constexpr std::uint8_t OPENED_WITHOUT_OX = 0;
inline constexpr std::uint8_t OPENED_WITH_OX = 1;
inline constexpr std::uint8_t NOT_OPENED = 0xFF;

using Hand = std::array<std::uint8_t, 5>;

/// The clocks' lengths in seconds.
struct tagTimes {
    std::uint8_t cbTimeStart = 0;
    std::uint8_t cbTimeCallBanker = 0;
    std::uint8_t cbTimeAddScore = 0;
    std::uint8_t cbTimeOpenCard = 0;
};
WIRE_SIZE(tagTimes, 4);

struct CMD_S_AddScore {
    wire::U16 wAddScoreUser;
    wire::I64 lAddScoreCount;
};
WIRE_SIZE(CMD_S_AddScore, 10);

struct CMD_S_PlayerExit {
    wire::U16 wPlayerID;
};
WIRE_SIZE(CMD_S_PlayerExit, 2);

struct CMD_S_OpenCard {
    wire::U16 wPlayerID;
    std::uint8_t bOpen = 0;
};
WIRE_SIZE(CMD_S_OpenCard, 3);

struct CMD_C_CallBanker {
    std::uint8_t bBanker = 0;
};
WIRE_SIZE(CMD_C_CallBanker, 1);

struct CMD_C_AddScore {
    wire::I64 lScore;
};
WIRE_SIZE(CMD_C_AddScore, 8);

struct CMD_C_OxCard {
    std::uint8_t bOX = 0;
    Hand cbCardData{}; ///< with an ox, its three cards come first
};
WIRE_SIZE(CMD_C_OxCard, 6);

struct CMD_C_Tip {
    wire::U16 wChairID;
    wire::U32 dwPhrase;
    wire::Text<64> szText;
};
WIRE_SIZE(CMD_C_Tip, 70);

} // namespace NsOxTable
