// The hall server's protocol: log-on, the room lists, the bank log-on and the match ranking.
#pragma once

#include "protocol/Common.h"

inline constexpr std::uint32_t kClientVersion = 0x06060003;

inline constexpr std::uint16_t MAIN_HALL_LOGON = 1;
inline constexpr std::uint16_t SUB_HALL_LOGON = 2;
inline constexpr std::uint16_t SUB_HALL_REGISTER = 3;
inline constexpr std::uint16_t SUB_HALL_LOGON_SUCCESS = 100;
inline constexpr std::uint16_t SUB_HALL_LOGON_FAILURE = 101;
inline constexpr std::uint16_t SUB_HALL_LOGON_CLOSE = 102;
inline constexpr std::uint16_t SUB_HALL_NEED_IDENTITY = 106;

inline constexpr std::uint16_t MAIN_HALL_LIST = 2;
inline constexpr std::uint16_t SUB_HALL_GET_ONLINE = 3;
inline constexpr std::uint16_t SUB_HALL_KIND_LIST = 101;
inline constexpr std::uint16_t SUB_HALL_SERVER_LIST = 104;
inline constexpr std::uint16_t SUB_HALL_LIST_FINISH = 200;
inline constexpr std::uint16_t SUB_HALL_ONLINE_COUNTS = 301;
inline constexpr std::uint16_t SUB_HALL_ONLINE_FINISH = 302;

inline constexpr std::uint16_t MAIN_HALL_USER = 3;
inline constexpr std::uint16_t SUB_HALL_BANK_INFO = 403;
inline constexpr std::uint16_t SUB_HALL_BANK_INFO_QUERY = 404;
inline constexpr std::uint16_t SUB_HALL_BANK_LOGON_FAILURE = 414;
inline constexpr std::uint16_t SUB_HALL_BANK_LOGON = 513;
inline constexpr std::uint16_t SUB_HALL_BANK_LOGON_SUCCESS = 514;
inline constexpr std::uint16_t SUB_HALL_OPERATE_SUCCESS = 900;
inline constexpr std::uint16_t SUB_HALL_OPERATE_FAILURE = 901;
inline constexpr std::uint16_t SUB_HALL_MATCH_RANK_QUERY = 905;
inline constexpr std::uint16_t SUB_HALL_MATCH_RANK_ITEM = 906;
inline constexpr std::uint16_t SUB_HALL_MATCH_RANK_FINISH = 907;

/// The result codes that the client acts on: of a refused log-on, and of a refused bank log-on.
inline constexpr std::uint32_t RESULT_NEED_IDENTITY = 18;
inline constexpr std::uint32_t RESULT_NEED_DETAILS = 1;

struct CMD_HallLogon {
    wire::U32 dwClientVersion = kClientVersion;
    wire::Text<33> szMachineID;
    wire::Md5Text szPassMD5;
    wire::Text<33> szAccounts;
    wire::Text<19> szPassPortID;
    wire::Unread<49> cbUnused1{};
    wire::Text<64> szLocalArea;
    wire::Unread<16> cbUnused2{};
    wire::Md5Text szRandomStr; ///< digest of account, password, machine id, identity number and device hashes
    wire::Unread<16> cbUnused3{};
    std::array<wire::Md5Text, 6> szDeviceMD5;
    std::uint8_t byLogonKind = 0;
    wire::U32 dwPlazaID;
};
WIRE_SIZE(CMD_HallLogon, 503);
WIRE_OFFSET(CMD_HallLogon, szLocalArea, 171);
WIRE_OFFSET(CMD_HallLogon, szRandomStr, 251);
WIRE_OFFSET(CMD_HallLogon, szDeviceMD5, 300);

/// A registration, and also a visitor's log-on.
struct CMD_HallRegister {
    wire::U32 dwClientVersion = kClientVersion;
    wire::Text<33> szMachineID;
    wire::Md5Text szPassMD5;
    wire::Md5Text szInsurePass;
    wire::U16 wFaceIndex;
    std::uint8_t cbGender = 0;
    wire::Text<32> szAccounts;
    wire::Text<32> szNickName;
    wire::Unread<195> cbUnused{};
    wire::Text<162> szMobilePhone;
    std::array<wire::Md5Text, 7> szDeviceMD5;
    wire::Md5Text szRandomStr; ///< digest of account, nickname, machine id, both passwords and device hashes
    wire::U32 dwLogonKind;
    wire::U32 dwPlazaID;
};
WIRE_SIZE(CMD_HallRegister, 799);
WIRE_OFFSET(CMD_HallRegister, szMobilePhone, 365);

/// Followed by descriptor records of the types below.
struct CMD_HallLogonSuccess {
    static constexpr std::uint16_t FIELD_EXTRA = 2;
    static constexpr std::uint16_t FIELD_SIGNATURE = 3;
    static constexpr std::uint16_t FIELD_TICKET = 5;

    wire::U16 wFaceIndex;
    wire::U32 dwUserID;
    wire::U32 dwGameID;
    wire::U32 dwExtraValue2;
    wire::U32 dwExtraValue3;
    wire::U32 dwExtraValue1;
    wire::U32 dwExtraID1;
    wire::U32 dwExtraID2;
    wire::I64 lScore;
    wire::I64 lInsure;
    std::uint8_t cbGender = 0;
    std::uint8_t cbMemberLevel = 0;
    wire::Text<32> szAccounts;
    wire::Text<32> szNickName;
    wire::Text<32> szExtraText;
    wire::Unread<14> cbUnused{};
    std::uint8_t cbExtraFlag = 0;
    wire::U32 dwAddressCount;
    std::array<wire::U32, 10> dwAddresses; ///< in network byte order
};
WIRE_SIZE(CMD_HallLogonSuccess, 203);
WIRE_OFFSET(CMD_HallLogonSuccess, lScore, 30);
WIRE_OFFSET(CMD_HallLogonSuccess, cbExtraFlag, 158);

/// The data of `FIELD_EXTRA`.
struct tagLogonExtra {
    std::uint8_t cbExtraKind = 0;
    wire::Text<16> szExtraData;
};
WIRE_SIZE(tagLogonExtra, 17);

/// The server sends only as much of the text as there is.
struct CMD_HallOperateResult {
    wire::U32 lResultCode;
    wire::Text<128> szDescribe;

    /// Nothing, with an assertion line, when not even the code is there.
    static std::optional<CMD_HallOperateResult> read(wire::Payload payload,
                                                     std::source_location where = std::source_location::current()) {
        return payload.head<wire::U32>(where) ? std::optional(payload.padded<CMD_HallOperateResult>()) : std::nullopt;
    }
};
WIRE_SIZE(CMD_HallOperateResult, 132);

using CMD_HallLogonFailure = CMD_HallOperateResult;

struct CMD_BankLogon {
    wire::U32 dwUserID;
    wire::Md5Text szInsurePass;
    wire::Text<33> szMachineID;
    std::uint8_t byLogonKind = 0;
};
WIRE_SIZE(CMD_BankLogon, 71);

/// Answered by a `tagInsureInfo`.
struct CMD_BankInfoQuery {
    wire::U32 dwUserID;
    wire::Md5Text szInsurePass;
    std::uint8_t byLogonKind = 0;
};
WIRE_SIZE(CMD_BankInfoQuery, 38);

/// The online-count query is a 16-bit count and that many server ids; its reply is a count and that many of these.
struct tagOnLineInfo {
    wire::U16 wServerID;
    wire::U32 dwOnLineCount;
};
WIRE_SIZE(tagOnLineInfo, 6);

struct CMD_MatchRankQuery {
    wire::U16 wServerID;
};
WIRE_SIZE(CMD_MatchRankQuery, 2);

struct tagMatchRankItem {
    std::uint8_t cbReserved = 0;
    wire::Text<32> szNickName;
    wire::U32 dwValue1;
    wire::U32 dwValue2;
    wire::U32 dwValue3;
    wire::U32 dwValue4;
};
WIRE_SIZE(tagMatchRankItem, 49);
WIRE_OFFSET(tagMatchRankItem, szNickName, 1);
