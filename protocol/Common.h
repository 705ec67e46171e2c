// What the hall's and the tables' protocols share.
#pragma once

#include "protocol/Wire.h"

inline constexpr std::uint16_t KIND_NIUNIU = 1;
inline constexpr std::uint16_t KIND_ZAJINHUA = 6;
inline constexpr std::uint16_t KIND_REDNINE100 = 9;
inline constexpr std::uint16_t KIND_GANGWU = 10;
inline constexpr std::uint16_t KIND_QISK = 58;
inline constexpr std::uint16_t KIND_OX = 101;
inline constexpr std::uint16_t KIND_OXBATTLE = 104;
inline constexpr std::uint16_t KIND_TWOCARD = 105;
inline constexpr std::uint16_t KIND_LAND = 200;

inline constexpr std::uint16_t SERVER_TYPE_ORDINARY = 1;
inline constexpr std::uint16_t SERVER_TYPE_MATCH = 4;

inline constexpr std::uint8_t LOGON_KIND_ACCOUNT = 1;
inline constexpr std::uint8_t LOGON_KIND_WECHAT = 2;
inline constexpr std::uint8_t LOGON_KIND_VISITOR = 3;

/// Every other value counts as female.
inline constexpr std::uint8_t GENDER_MALE = 1;

/// One room, as the hall server lists it.
struct tagGameServer {
    wire::U16 wKindID;
    wire::U16 wExtraID;
    wire::U16 wSortID;
    wire::U16 wServerID;
    wire::U16 wServerPort;
    wire::U32 dwOnLineCount;
    wire::U32 dwFullCount;
    wire::Text<16> szExtraAddr;
    wire::Text<32> szServerName;
    wire::U32 dwExtraValue;
    wire::U16 wServerType;
    wire::I64 lSpareScore;
    wire::I64 lShownScore;
    wire::Unread<8> cbExtraTail{};
};
WIRE_SIZE(tagGameServer, 96);
WIRE_OFFSET(tagGameServer, wSortID, 4);
WIRE_OFFSET(tagGameServer, szServerName, 34);
WIRE_OFFSET(tagGameServer, wServerType, 70);
WIRE_OFFSET(tagGameServer, lShownScore, 80);

/// The bank summary.
struct tagInsureInfo {
    wire::Unread<6> cbHeadBytes{};
    wire::I64 lScore;
    wire::I64 lInsure;
    wire::I64 lTailValue;
};
WIRE_SIZE(tagInsureInfo, 30);
WIRE_OFFSET(tagInsureInfo, lScore, 6);

/// A local date and time.
struct _SYSTEMTIME {
    wire::U16 wYear;
    wire::U16 wMonth;     ///< 1 to 12
    wire::U16 wDayOfWeek; ///< 0 is Sunday
    wire::U16 wDay;
    wire::U16 wHour;
    wire::U16 wMinute;
    wire::U16 wSecond;
    wire::U16 wMilliseconds;
};
WIRE_SIZE(_SYSTEMTIME, 16);
