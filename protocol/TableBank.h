// The coin bank that a betting table reaches over its own connection.
#pragma once

#include "protocol/Wire.h"

// Describes the bank's requests and replies under one main id: a query, a saving or a taking goes
// out, and amounts or a failure text come back. Both replies with amounts carry the same two
// fields, but from offset 7 in one and 1 in the other, so neither record can stand in for the
// other.
inline constexpr std::uint16_t MAIN_GR_BANK = 5;

inline constexpr std::uint16_t SUB_GR_BANK_QUERY = 1;
inline constexpr std::uint16_t SUB_GR_BANK_SAVE = 2;
inline constexpr std::uint16_t SUB_GR_BANK_TAKE = 3;
inline constexpr std::uint16_t SUB_GR_BANK_INFO = 100;
inline constexpr std::uint16_t SUB_GR_BANK_SUCCESS = 101;
inline constexpr std::uint16_t SUB_GR_BANK_FAILURE = 102;

struct CMD_GR_BankQuery {
    std::uint8_t cbFixed = 1;
    wire::Unread<34> cbUnused{};
};
WIRE_SIZE(CMD_GR_BankQuery, 35);

struct CMD_GR_BankSave {
    std::uint8_t cbFixed = 1;
    wire::I64 lSaveScore;
};
WIRE_SIZE(CMD_GR_BankSave, 9);

struct CMD_GR_BankTake {
    std::uint8_t cbFixed = 1;
    wire::I64 lTakeScore;
    wire::Md5Text szInsurePass;
    std::uint8_t byLogonKind = 0;
};
WIRE_SIZE(CMD_GR_BankTake, 43);

struct CMD_GR_BankInfo {
    wire::Unread<7> cbUnused1{};
    wire::I64 lUserScore;
    wire::I64 lUserInsure;
    wire::Unread<8> cbUnused2{};
};
WIRE_SIZE(CMD_GR_BankInfo, 31);
WIRE_OFFSET(CMD_GR_BankInfo, lUserScore, 7);

struct CMD_GR_BankSuccess {
    wire::Unread<1> cbUnused{};
    wire::I64 lUserScore;
    wire::I64 lUserInsure;
};
WIRE_SIZE(CMD_GR_BankSuccess, 17);
WIRE_OFFSET(CMD_GR_BankSuccess, lUserScore, 1);

/// The message ends with its text.
struct CMD_GR_BankFailure {
    // Below the full 133 bytes because the text is sent only as long as it is. `exact` and `head`
    // yield nothing for such a message, while `padded` fills up with zeros: 12 bytes hold 12 - 5 =
    // 7 of text, and 4 give an empty text.
    static constexpr std::size_t kShortest = 4;

    wire::Unread<5> cbUnused{};
    wire::Text<128> szDescribe;
};
WIRE_SIZE(CMD_GR_BankFailure, 133);
WIRE_OFFSET(CMD_GR_BankFailure, szDescribe, 5);
