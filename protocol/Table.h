// What every game server speaks, whatever its game: table log-on, users, scenes, chat and system messages.
#pragma once

#include "protocol/Common.h"

inline constexpr std::uint16_t INVALID_CHAIR = 0xFFFF;
inline constexpr std::uint16_t INVALID_TABLE = 0xFFFF;

inline constexpr std::uint16_t MAIN_GR_LOGON = 1;
inline constexpr std::uint16_t SUB_GR_LOGON_USER = 2;
inline constexpr std::uint16_t SUB_GR_LOGON_FAILURE = 101;
inline constexpr std::uint16_t SUB_GR_LOGON_FINISH = 102;
inline constexpr std::uint16_t SUB_GR_UPDATE_NOTIFY = 200;

inline constexpr std::uint16_t MAIN_GR_CONFIG = 2;
inline constexpr std::uint16_t SUB_GR_CONFIG_SERVER = 101;
inline constexpr std::uint16_t SUB_GR_CONFIG_FINISH = 103;

inline constexpr std::uint16_t MAIN_GR_USER = 3;
inline constexpr std::uint16_t SUB_GR_USER_STANDUP = 4;
inline constexpr std::uint16_t SUB_GR_CHANGE_TABLE = 10;
inline constexpr std::uint16_t SUB_GR_USER_ENTER = 100;
inline constexpr std::uint16_t SUB_GR_USER_STATUS = 102;
inline constexpr std::uint16_t SUB_GR_REQUEST_REFUSED = 103;

inline constexpr std::uint16_t MAIN_GR_FRAME = 100;
inline constexpr std::uint16_t SUB_GR_CLIENT_OPTION = 1;
inline constexpr std::uint16_t SUB_GR_USER_READY = 2;
inline constexpr std::uint16_t SUB_GR_USER_CHAT = 10;
inline constexpr std::uint16_t SUB_GR_GAME_STATUS = 100;
inline constexpr std::uint16_t SUB_GR_GAME_SCENE = 101;
inline constexpr std::uint16_t SUB_GR_FRAME_MESSAGE = 200;

/// Its sub ids belong to each game.
inline constexpr std::uint16_t MAIN_GR_GAME = 200;

inline constexpr std::uint16_t MAIN_GR_SYSTEM = 1000;
inline constexpr std::uint16_t SUB_GR_SYSTEM_MESSAGE = 1;

inline constexpr std::uint8_t GAME_STATUS_FREE = 0;

inline constexpr std::uint8_t USER_STATUS_NULL = 0;
inline constexpr std::uint8_t USER_STATUS_FREE = 1;
inline constexpr std::uint8_t USER_STATUS_SIT = 2;
inline constexpr std::uint8_t USER_STATUS_READY = 3;
inline constexpr std::uint8_t USER_STATUS_LOOKON = 4;
inline constexpr std::uint8_t USER_STATUS_PLAYING = 5;
inline constexpr std::uint8_t USER_STATUS_OFFLINE = 6;

struct CMD_GR_LogonUser {
    static constexpr std::uint16_t kCardTableMark = 0x1001;

    wire::U16 wKindID;
    std::array<std::uint8_t, 5> cbFixedHead{0x01, 0x00, 0x00, 0x01, 0x10};
    wire::U16 wClientMark = kCardTableMark;
    std::array<std::uint8_t, 2> cbFixedTail{0x01, 0x00};
    wire::U32 dwUserID;
    wire::Md5Text szPassword;
    wire::Text<33> szMachineID;
    wire::Text<33> szLogonTicket;
    wire::Md5Text szLogonCheck; ///< digest of the user id as a signed decimal and the three texts above
    wire::U32 dwServerAddr;     ///< in network byte order
    std::uint8_t byLogonKind = 0;
};
WIRE_SIZE(CMD_GR_LogonUser, 152);
WIRE_OFFSET(CMD_GR_LogonUser, wClientMark, 7);
WIRE_OFFSET(CMD_GR_LogonUser, dwUserID, 11);

struct CMD_GR_ClientOption {
    std::array<std::uint8_t, 9> cbFixed{0x01, 0x03, 0x00, 0x06, 0x06, 0x01, 0x00, 0x00, 0x01};
};
WIRE_SIZE(CMD_GR_ClientOption, 9);

/// Of this and the next, the server sends only as much of the text as there is.
struct CMD_GR_LogonFailure {
    wire::I32 lErrorCode;
    wire::Text<128> szDescribe;
};
WIRE_SIZE(CMD_GR_LogonFailure, 132);

struct CMD_GR_RequestRefused {
    static constexpr std::int32_t kNotEnoughCoins = 2;

    wire::I32 lErrorCode;
    wire::Text<256> szDescribe;
};
WIRE_SIZE(CMD_GR_RequestRefused, 260);

/// Comes before a scene record and says which one it is.
struct CMD_GR_GameStatus {
    std::uint8_t cbGameStatus = 0;
    wire::Unread<1> cbUnused{};
};
WIRE_SIZE(CMD_GR_GameStatus, 2);

/// Followed by descriptor records of the types below.
struct tagUserEnterHead {
    static constexpr std::uint16_t FIELD_NICKNAME = 10;
    static constexpr std::uint16_t FIELD_GROUP = 11;
    static constexpr std::uint16_t FIELD_SIGNATURE = 12;

    wire::U32 dwGameID;
    wire::U32 dwUserID;
    wire::U32 dwGroupID;
    wire::U16 wFaceIndex;
    wire::U32 dwHeadExtra;
    std::uint8_t cbGender = 0;
    std::uint8_t cbMemberLevel = 0;
    wire::Unread<1> cbUnused1{};
    wire::U16 wTableID;
    wire::U16 wChairID;
    std::uint8_t cbUserStatus = 0;
    wire::I64 lScore;
    wire::I64 lExtraScore;
    wire::Unread<8> cbUnused2{};
    std::array<wire::U32, 7> dwStatistics;
    wire::Unread<2> cbUnused3{};
    std::uint8_t cbSignedUp = 0; ///< for the room's match; only the fishing table reads it
};
WIRE_SIZE(tagUserEnterHead, 81);
WIRE_OFFSET(tagUserEnterHead, wTableID, 21);
WIRE_OFFSET(tagUserEnterHead, dwStatistics, 50);
WIRE_OFFSET(tagUserEnterHead, cbSignedUp, 80);

struct CMD_GR_UserStatus {
    wire::U32 dwUserID;
    wire::Unread<8> cbUnused1{};
    std::uint8_t cbUserStatus = 0;
    wire::Unread<36> cbUnused2{};
};
WIRE_SIZE(CMD_GR_UserStatus, 49);
WIRE_OFFSET(CMD_GR_UserStatus, cbUserStatus, 12);

struct CMD_GR_UserStandUp {
    wire::U16 wTableID;
    wire::U16 wChairID;
    std::uint8_t cbForceLeave = 1;
    wire::U32 dwUserID;
};
WIRE_SIZE(CMD_GR_UserStandUp, 9);

/// Followed by `wLength` bytes of text.
struct CMD_GR_SystemMessage {
    /// Either bit of this one makes a drifting text; the others count only with all their bits set.
    static constexpr std::uint16_t DRIFT = 0x0840;
    static constexpr std::uint16_t BOX = 0x0002;
    static constexpr std::uint16_t CLOSE_ROOM = 0x0102;
    static constexpr std::uint16_t CLOSE_GAME = 0x0202;
    static constexpr std::uint16_t CLOSE_AFTER_ROUND = 0x0203;

    wire::U16 wType;
    wire::U16 wLength;
};
WIRE_SIZE(CMD_GR_SystemMessage, 4);

/// From the server; followed by `wChatLength` bytes of text.
struct CMD_GR_UserChat {
    wire::U16 wChatLength;
    wire::U32 dwColor;
    wire::U32 dwSendUserID;
    wire::U32 dwTargetUserID;
};
WIRE_SIZE(CMD_GR_UserChat, 14);
WIRE_OFFSET(CMD_GR_UserChat, dwSendUserID, 6);

struct CMD_GR_SendChat {
    /// How much of the text field a line may fill.
    static constexpr std::size_t kLongestLine = 64;

    wire::U16 wChatLength = 128;
    wire::U32 dwColor;
    wire::U32 dwTargetUserID;
    wire::Text<128> szChatString;
};
WIRE_SIZE(CMD_GR_SendChat, 138);

/// Sets the table's clock for a player who has just come.
struct CMD_S_UserCome {
    wire::U16 wChairID;
    wire::U16 wClockID;
    wire::Unread<2> cbUnused{};
    wire::I32 lSeconds;
};
WIRE_SIZE(CMD_S_UserCome, 10);
WIRE_OFFSET(CMD_S_UserCome, lSeconds, 6);
