// What the three banker-betting games share on the wire. Hand 0 is the banker's, and arrays by area leave entry 0
// unused. The records that differ only in their measures are templates, which each game's own header fills in.
#pragma once

#include "protocol/Table.h"

namespace NsBetting {

inline constexpr std::uint8_t GS_PLACE_JETTON = 100;
inline constexpr std::uint8_t GS_GAME_END = 101;

inline constexpr std::uint16_t SUB_S_GAME_FREE = 99;
inline constexpr std::uint16_t SUB_S_GAME_START = 100;
inline constexpr std::uint16_t SUB_S_PLACE_JETTON = 101;
inline constexpr std::uint16_t SUB_S_GAME_END = 102;
inline constexpr std::uint16_t SUB_S_APPLY_BANKER = 103;
inline constexpr std::uint16_t SUB_S_CHANGE_BANKER = 104;
inline constexpr std::uint16_t SUB_S_SEND_RECORD = 106;
inline constexpr std::uint16_t SUB_S_PLACE_JETTON_FAIL = 107;
inline constexpr std::uint16_t SUB_S_CANCEL_BANKER = 108;
inline constexpr std::uint16_t SUB_S_REQ_RESULT = 110;
inline constexpr std::uint16_t SUB_S_OPEN_EARLY = 112;
inline constexpr std::uint16_t SUB_S_APPLY_LIST = 113;

inline constexpr std::uint16_t SUB_C_PLACE_JETTON = 1;
inline constexpr std::uint16_t SUB_C_APPLY_BANKER = 2;
inline constexpr std::uint16_t SUB_C_CANCEL_BANKER = 3;
inline constexpr std::uint16_t SUB_C_GRAB_BANKER = 6;

/// What it costs to jump the banker queue.
inline constexpr std::int64_t kGrabPrice = 2'000'000;
inline constexpr std::uint32_t kOpenEarlySeconds = 3;

struct CMD_C_PlaceJetton {
    std::uint8_t cbJettonArea = 0;
    wire::I64 lJettonScore;
};
WIRE_SIZE(CMD_C_PlaceJetton, 9);

struct CMD_C_GrabBanker {
    wire::U16 wChairID;
};
WIRE_SIZE(CMD_C_GrabBanker, 2);

struct CMD_S_GameStart {
    wire::U16 wBankerUser;
    wire::I64 lBankerScore;
    wire::I64 lUserMaxScore;
    std::uint8_t cbTimeLeave = 0;
    wire::Unread<5> cbUnused{};
};
WIRE_SIZE(CMD_S_GameStart, 24);

struct CMD_S_PlaceJetton {
    wire::U16 wChairID;
    std::uint8_t cbJettonArea = 0;
    wire::I64 lJettonScore;
    wire::Unread<2> cbUnused{};
};
WIRE_SIZE(CMD_S_PlaceJetton, 13);

struct CMD_S_PlaceJettonFail {
    wire::Unread<11> cbUnused{};
};
WIRE_SIZE(CMD_S_PlaceJettonFail, 11);

struct CMD_S_ChangeBanker {
    wire::U16 wBankerUser;
    wire::I64 lBankerScore;
    wire::Unread<2> cbUnused{};
};
WIRE_SIZE(CMD_S_ChangeBanker, 12);

struct CMD_S_CancelBanker {
    wire::Text<32> szCancelUser;
};
WIRE_SIZE(CMD_S_CancelBanker, 32);

struct CMD_S_ApplyList {
    std::array<wire::U16, 100> wApplyUser; ///< `INVALID_CHAIR` is an empty place
    wire::U16 wGrabUser;
    wire::Unread<4> cbUnused{};
};
WIRE_SIZE(CMD_S_ApplyList, 206);

/// The two-card games' longer forms of the free message and of the application.
struct LongGameFree {
    std::uint8_t cbTimeLeave = 0;
    wire::Unread<2> cbUnused1{};
    wire::U16 wBankerTime;
    wire::Unread<2> cbUnused2{};
};
WIRE_SIZE(LongGameFree, 7);
WIRE_OFFSET(LongGameFree, wBankerTime, 3);

struct LongApplyBanker {
    wire::U16 wApplyUser;
    wire::Unread<200> cbUnused{};
};
WIRE_SIZE(LongApplyBanker, 202);

/// For each hand but the banker's, whether it beat the banker.
template <std::size_t Hands>
struct GameRecord {
    std::array<std::uint8_t, Hands> bWin{};
};

struct NoGap {};

template <std::size_t Cards, class Gap = NoGap>
struct GameEnd {
    std::uint8_t cbTimeLeave = 0;
    std::array<std::uint8_t, Cards> cbTableCardArray{};
    wire::Unread<1> cbUnused1{};
    std::uint8_t cbCutCard = 0;
    [[no_unique_address]] Gap gap{};
    wire::I64 lBankerCurGameScore;
    wire::Unread<8> cbUnused2{};
    wire::U16 wBankerTime;
    wire::Unread<2> cbUnused3{};
    wire::I64 lMeCurGameScore;
    wire::Unread<16> cbUnused4{};
};

template <std::size_t Tail>
struct StatusFree {
    std::uint8_t cbTimeLeave = 0;
    wire::I64 lUserMaxScore;
    wire::U16 wBankerUser;
    wire::U16 wBankerTime;
    wire::I64 lBankerWinScore;
    wire::I64 lBankerScore;
    wire::Unread<9> cbUnused1{};
    wire::I64 lLimitScore;
    wire::Unread<Tail> cbUnused2{};
};

template <std::size_t Areas, std::size_t Cards, std::size_t Tail>
struct StatusPlay {
    std::array<wire::I64, Areas + 1> lAllJettonScore;
    std::array<wire::I64, Areas + 1> lUserJettonScore;
    wire::I64 lUserMaxScore;
    wire::Unread<8> cbUnused1{};
    wire::I64 lLimitScore;
    std::array<std::uint8_t, Cards> cbTableCardArray{};
    wire::U16 wBankerUser;
    wire::U16 wBankerTime;
    wire::I64 lBankerWinScore;
    wire::I64 lBankerScore;
    wire::Unread<1> cbUnused2{};
    wire::I64 lBankerCurGameScore;
    wire::I64 lMeCurGameScore;
    wire::Unread<16> cbUnused3{};
    std::uint8_t cbTimeLeave = 0;
    std::uint8_t cbGameStatus = 0;
    wire::Unread<Tail> cbUnused4{};
};

/// One game's choice of records, for the code that serves all three.
template <class Free, class End, class FreeScene, class PlayScene, class Apply, class Trend>
struct RecordSet {
    using GameFree = Free;
    using GameEnd = End;
    using StatusFree = FreeScene;
    using StatusPlay = PlayScene;
    using ApplyBanker = Apply;
    using GameRecord = Trend;
};

} // namespace NsBetting
