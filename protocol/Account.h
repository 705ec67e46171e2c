// The hall server's account services: personal details, passwords and the bank. All are of `MAIN_HALL_USER`.
#pragma once

#include "protocol/Hall.h"

#include <ctime>

inline constexpr std::uint16_t SUB_HALL_MODIFY_LOGON_PASS = 101;
inline constexpr std::uint16_t SUB_HALL_MODIFY_INSURE_PASS = 102;
inline constexpr std::uint16_t SUB_HALL_MODIFY_BASE_INFO = 103;
inline constexpr std::uint16_t SUB_HALL_PERSONAL_INFO = 301;
inline constexpr std::uint16_t SUB_HALL_QUERY_PERSONAL_INFO = 302;
inline constexpr std::uint16_t SUB_HALL_MODIFY_PERSONAL_INFO = 303;

inline constexpr std::uint16_t SUB_HALL_INSURE_SAVE = 400;
inline constexpr std::uint16_t SUB_HALL_INSURE_TAKE = 401;
inline constexpr std::uint16_t SUB_HALL_INSURE_TRANSFER = 402;
inline constexpr std::uint16_t SUB_HALL_INSURE_SUCCESS = 405;
inline constexpr std::uint16_t SUB_HALL_INSURE_FAILURE = 406;
inline constexpr std::uint16_t SUB_HALL_INSURE_QUERY_TARGET = 407;
inline constexpr std::uint16_t SUB_HALL_INSURE_TARGET_INFO = 408;
inline constexpr std::uint16_t SUB_HALL_INSURE_QUERY_RECORD = 409;
inline constexpr std::uint16_t SUB_HALL_INSURE_RECORD = 410;
inline constexpr std::uint16_t SUB_HALL_INSURE_RECORD_FINISH = 411;
inline constexpr std::uint16_t SUB_HALL_INSURE_TRANSFER_DONE = 417;

/// The types of the descriptor records that carry personal details, in both directions.
enum PersonalField : std::uint16_t {
    FIELD_DESCRIBE2 = 2,
    FIELD_DESCRIBE4 = 4,
    FIELD_DESCRIBE5 = 5,
    FIELD_DESCRIBE6 = 6,
    FIELD_MOBILE_PHONE = 7,
    FIELD_REAL_NAME = 8,
    FIELD_PASSPORT_ID = 17,
};

struct CMD_ModifyLogonPass {
    wire::U32 dwUserID;
    wire::Md5Text szNewPass;
    wire::Md5Text szOldPass;
};
WIRE_SIZE(CMD_ModifyLogonPass, 70);

using CMD_ModifyInsurePass = CMD_ModifyLogonPass;

/// The message ends with the signature's terminating zero.
struct CMD_ModifyBaseInfo {
    wire::U32 dwUserID;
    std::uint8_t cbGender = 0;
    wire::Text<32> szNickName;
    wire::Md5Text szPassword;
    wire::Text<128> szSignature;

    std::size_t messageSize() const { return sizeof *this - sizeof szSignature + szSignature.view().size() + 1; }
};
WIRE_SIZE(CMD_ModifyBaseInfo, 198);
WIRE_OFFSET(CMD_ModifyBaseInfo, szSignature, 70);

struct CMD_QueryPersonalInfo {
    wire::U32 dwUserID;
    wire::Md5Text szPassword;
};
WIRE_SIZE(CMD_QueryPersonalInfo, 37);

/// Followed by `PersonalField` records.
struct CMD_PersonalInfo {
    wire::U32 dwUserID;
};
WIRE_SIZE(CMD_PersonalInfo, 4);

/// Followed by `PersonalField` records.
struct CMD_ModifyPersonalInfo {
    std::uint8_t cbGender = 0;
    wire::U32 dwUserID;
    wire::Md5Text szPassword;
};
WIRE_SIZE(CMD_ModifyPersonalInfo, 38);

struct CMD_InsureSave {
    wire::U32 dwUserID;
    wire::I64 lSaveScore;
    wire::Text<33> szMachineID;
};
WIRE_SIZE(CMD_InsureSave, 45);

struct CMD_InsureTake {
    wire::U32 dwUserID;
    wire::I64 lTakeScore;
    wire::Md5Text szInsurePass;
    wire::Text<33> szMachineID;
    std::uint8_t byLogonKind = 0;
};
WIRE_SIZE(CMD_InsureTake, 79);

/// The server sends only as much of the text as there is.
struct CMD_InsureSuccess {
    wire::U32 dwUserID;
    wire::I64 lScore;
    wire::I64 lInsure;
    wire::Text<128> szDescribe;
};
WIRE_SIZE(CMD_InsureSuccess, 148);

struct CMD_InsureQueryTarget {
    std::uint8_t cbByNickName = 0;
    wire::Text<32> szTarget; ///< a nickname, or the digits of a game number
};
WIRE_SIZE(CMD_InsureQueryTarget, 33);

struct CMD_InsureTargetInfo {
    wire::U32 dwTargetGameID;
    wire::Text<32> szNickName;
};
WIRE_SIZE(CMD_InsureTargetInfo, 36);

struct CMD_InsureTransfer {
    wire::U32 dwUserID;
    std::uint8_t cbByNickName = 0;
    wire::I64 lTransferScore;
    wire::Md5Text szInsurePass;
    wire::Text<32> szTarget;
    wire::Text<33> szMachineID;
    std::uint8_t byLogonKind = 0;
    wire::I64 lClientTime; ///< in milliseconds
    wire::Text<33> szLogonTicket;
    wire::Md5Text szCheckCode;

    /// What `szCheckCode` is the digest of.
    std::string checkText() const {
        return fmt::format("{}_{}_{}_{}_{}_{}_{}_{}", static_cast<std::int32_t>(dwUserID.get()), cbByNickName,
                           lTransferScore, szInsurePass.view(), szTarget.view(), szMachineID.view(), byLogonKind,
                           lClientTime);
    }
};
WIRE_SIZE(CMD_InsureTransfer, 186);

struct CMD_InsureTransferDone {
    wire::Unread<8> cbHeadBytes{};
    wire::I64 lInsure;
    wire::Unread<100> cbTailBytes{};
};
WIRE_SIZE(CMD_InsureTransferDone, 116);
WIRE_OFFSET(CMD_InsureTransferDone, lInsure, 8);

struct CMD_InsureQueryRecord {
    wire::U32 dwGameID;
    std::uint8_t cbRecent = 0; ///< 1 asks for the last seven days, 0 for the day of `stStartTime`
    _SYSTEMTIME stStartTime;
};
WIRE_SIZE(CMD_InsureQueryRecord, 21);

/// One transfer.
struct tagInsureRecord {
    wire::Unread<8> cbHeadBytes{};
    wire::U32 dwTargetGameID;
    wire::Text<32> szSourceNickName;
    wire::Text<32> szTargetNickName;
    wire::I64 lSwapScore;
    _SYSTEMTIME stRecordTime;
};
WIRE_SIZE(tagInsureRecord, 100);
WIRE_OFFSET(tagInsureRecord, dwTargetGameID, 8);

inline _SYSTEMTIME toSystemTime(const std::tm& time) {
    const auto field = [](int value) { return static_cast<std::uint16_t>(value); };
    return {field(time.tm_year + 1900), field(time.tm_mon + 1), field(time.tm_wday), field(time.tm_mday),
            field(time.tm_hour),        field(time.tm_min),     field(time.tm_sec)};
}
