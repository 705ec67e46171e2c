// What the protocols of the three-card poker and the five-card stud table share.
#pragma once

#include "protocol/Table.h"

namespace NsPoker {

inline constexpr std::uint8_t GS_PLAYING = 100;

inline constexpr std::uint16_t SUB_C_ADD_SCORE = 1;
inline constexpr std::uint16_t SUB_C_GIVE_UP = 2;

inline constexpr std::uint16_t SUB_S_GAME_START = 100;
inline constexpr std::uint16_t SUB_S_ADD_SCORE = 101;
inline constexpr std::uint16_t SUB_S_GIVE_UP = 102;
inline constexpr std::uint16_t SUB_S_GAME_END = 104;

/// Only three-card poker has a stake for comparing. At the stud table a show hand goes as a follow.
enum class StakeKind : std::uint8_t { Follow, Raise, Compare };

struct CMD_C_AddScore {
    wire::I64 lScore;
    StakeKind cbKind{};
};
WIRE_SIZE(CMD_C_AddScore, 9);

/// The messages that say nothing but a chair.
struct tagChair {
    wire::U16 wChairID;
};
WIRE_SIZE(tagChair, 2);

} // namespace NsPoker
