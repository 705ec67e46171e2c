// The three-card poker game. All arrays are by chair.
#pragma once

#include "protocol/Poker.h"

namespace NsZajinhua {

using namespace NsPoker;

inline constexpr std::uint16_t kChairs = 4;
using Hand = std::array<std::uint8_t, 3>;
using Scores = std::array<wire::I64, kChairs>;
using Flags = std::array<std::uint8_t, kChairs>;

inline constexpr std::uint16_t SUB_C_COMPARE_CARD = 3; ///< `tagChair`: the target
inline constexpr std::uint16_t SUB_C_LOOK_CARD = 4;
inline constexpr std::uint16_t SUB_C_OPEN_CARD = 5;
inline constexpr std::uint16_t SUB_C_CHOOSE_COMPARE = 6;
inline constexpr std::uint16_t SUB_C_SHOW_DONE = 7;

inline constexpr std::uint16_t SUB_S_COMPARE_CARD = 105;
inline constexpr std::uint16_t SUB_S_LOOK_CARD = 106;
inline constexpr std::uint16_t SUB_S_PLAYER_EXIT = 107;
inline constexpr std::uint16_t SUB_S_OPEN_CARD = 108; ///< `tagChair`: the winner
inline constexpr std::uint16_t SUB_S_OPEN_CARD_DRAW = 109;
inline constexpr std::uint16_t SUB_S_CHOOSE_COMPARE = 110; ///< `tagChair`: who chooses

/// The tail of both scenes. The times are seconds.
struct tagRoomRules {
    std::uint8_t cbMaxRound = 0;     ///< after this round the hands can only be opened
    std::uint8_t cbCompareRound = 0; ///< after this round they can be compared
    std::uint8_t cbReadyTime = 0;
    std::uint8_t cbTurnTime = 0;
    std::uint8_t cbCompareTime = 0;
};

struct CMD_S_GameStart {
    wire::Unread<8> cbUnused1{};
    wire::I64 lCellScore;
    wire::I64 lCurrentTimes;
    wire::Unread<8> cbUnused2{};
    std::uint8_t cbCompareRound = 0;
    wire::U16 wBankerUser;
    wire::U16 wCurrentUser;
};
WIRE_SIZE(CMD_S_GameStart, 37);
WIRE_OFFSET(CMD_S_GameStart, lCellScore, 8);
WIRE_OFFSET(CMD_S_GameStart, cbCompareRound, 32);

struct CMD_S_AddScore {
    wire::U16 wCurrentUser;
    wire::U16 wAddScoreUser;
    wire::Unread<2> cbUnused1{};
    wire::I64 lAddScore;
    wire::I64 lCurrentTimes;
    wire::Unread<1> cbUnused2{};
    std::uint8_t cbCurrentRound = 0;
};
WIRE_SIZE(CMD_S_AddScore, 24);
WIRE_OFFSET(CMD_S_AddScore, lAddScore, 6);
WIRE_OFFSET(CMD_S_AddScore, cbCurrentRound, 23);

struct CMD_S_CompareCard {
    wire::U16 wCurrentUser;
    std::array<wire::U16, 2> wCompareUser;
    wire::U16 wLostUser;
};
WIRE_SIZE(CMD_S_CompareCard, 8);

struct CMD_S_LookCard {
    wire::U16 wLookCardUser;
    Hand cbCardData{};
};
WIRE_SIZE(CMD_S_LookCard, 5);

struct CMD_S_OpenCardDraw {
    wire::U16 wWinner;
    wire::Unread<6> cbUnused{};
};
WIRE_SIZE(CMD_S_OpenCardDraw, 8);

struct CMD_S_GameEnd {
    static constexpr std::uint16_t kShowAll = 1;

    wire::Unread<8> cbUnused1{};
    Scores lGameScore;
    wire::Unread<32> cbUnused2{};
    Scores lXijinScore;
    std::array<Hand, kChairs> cbCardData{};
    /// The chairs that each has compared with; `INVALID_CHAIR` in the empty places.
    std::array<std::array<wire::U16, kChairs>, kChairs> wCompareUser;
    wire::U16 wEndState;
    std::uint8_t bXijin = 0;
    wire::Unread<128> cbUnused3{};
};
WIRE_SIZE(CMD_S_GameEnd, 279);
WIRE_OFFSET(CMD_S_GameEnd, lGameScore, 8);
WIRE_OFFSET(CMD_S_GameEnd, lXijinScore, 72);
WIRE_OFFSET(CMD_S_GameEnd, bXijin, 150);

struct CMD_S_StatusFree {
    wire::Unread<8> cbUnused{};
    Scores lLastScore;
    Scores lSumScore;
    tagRoomRules rules;
};
WIRE_SIZE(CMD_S_StatusFree, 77);
WIRE_OFFSET(CMD_S_StatusFree, lLastScore, 8);

struct CMD_S_StatusPlay {
    wire::Unread<8> cbUnused1{};
    wire::I64 lCellScore;
    wire::I64 lCurrentTimes;
    wire::Unread<8> cbUnused2{};
    Scores lLastScore;
    Scores lSumScore;
    wire::U16 wBankerUser;
    wire::U16 wCurrentUser;
    Flags bLookCard{};
    Flags cbPlayStatus{};
    Scores lTableScore;
    Hand cbHandCardData{};
    std::uint8_t bChoosing = 0;
    tagRoomRules rules;
};
WIRE_SIZE(CMD_S_StatusPlay, 149);
WIRE_OFFSET(CMD_S_StatusPlay, lCellScore, 8);
WIRE_OFFSET(CMD_S_StatusPlay, lLastScore, 32);
WIRE_OFFSET(CMD_S_StatusPlay, rules, 144);

} // namespace NsZajinhua
