// The timed matches of the fishing rooms, on the game server's connection.
#pragma once

#include "protocol/Table.h"

namespace NsQisk {

inline constexpr std::uint16_t MAIN_GR_MATCH = 7;
inline constexpr std::uint16_t SUB_GR_MATCH_SIGNUP = 1;
inline constexpr std::uint16_t SUB_GR_MATCH_SIGNUP_RESULT = 2;
inline constexpr std::uint16_t SUB_GR_MATCH_INFO = 403;
inline constexpr std::uint16_t SUB_GR_MATCH_TEXT = 1000;

// Under `MAIN_GR_USER`.
inline constexpr std::uint16_t SUB_GR_USER_SITDOWN = 3;

// Under `MAIN_GR_FRAME`.
inline constexpr std::uint16_t SUB_GR_MATCH_RESULT = 405;
inline constexpr std::uint16_t SUB_GR_MATCH_COUNTDOWN = 413;

enum MatchState : std::int32_t { MATCH_WAITING = 0, MATCH_RUNNING = 1, MATCH_ENDED = 2 };

inline constexpr std::size_t kMatchPlaces = 10;

struct CMD_GR_MatchInfo {
    wire::I32 nMatchState;
    _SYSTEMTIME startTime;
    _SYSTEMTIME endTime;
    _SYSTEMTIME serverTime;
    wire::I64 lNeedScore;
    wire::Unread<8> cbUnused{};
    wire::I32 nRoomType;
};
WIRE_SIZE(CMD_GR_MatchInfo, 72);
WIRE_OFFSET(CMD_GR_MatchInfo, nRoomType, 68);

struct CMD_GR_MatchSignUp {
    wire::U32 dwUserID;
    std::uint8_t cbSignUp = 1;
};
WIRE_SIZE(CMD_GR_MatchSignUp, 5);

struct CMD_GR_MatchSignUpResult {
    wire::Unread<4> cbUnused{};
    wire::I64 lInitialScore;
};
WIRE_SIZE(CMD_GR_MatchSignUpResult, 12);
WIRE_OFFSET(CMD_GR_MatchSignUpResult, lInitialScore, 4);

/// The server sends only as much of the text as there is.
struct CMD_GR_MatchText {
    wire::Unread<4> cbUnused{};
    wire::Text<128> szText;
};
WIRE_SIZE(CMD_GR_MatchText, 132);
WIRE_OFFSET(CMD_GR_MatchText, szText, 4);

/// As it stands, it asks for any chair at any table.
struct CMD_GR_UserSitDown {
    wire::U16 wTableID = INVALID_TABLE;
    wire::U16 wChairID = INVALID_CHAIR;
    wire::Unread<33> cbUnused{};
    wire::U32 dwUserID;
};
WIRE_SIZE(CMD_GR_UserSitDown, 41);
WIRE_OFFSET(CMD_GR_UserSitDown, dwUserID, 37);

struct tagMatchResultItem {
    wire::Text<32> szNickName;
    wire::U32 dwGameID;
    wire::I64 lScore;
    wire::I64 lPrize;
};
WIRE_SIZE(tagMatchResultItem, 52);

struct CMD_GR_MatchResult {
    std::array<tagMatchResultItem, kMatchPlaces> places;
    wire::U16 wOwnRank;
    wire::I64 lOwnScore;
};
WIRE_SIZE(CMD_GR_MatchResult, 530);

} // namespace NsQisk
