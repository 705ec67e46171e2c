// The five-card stud game. All arrays are by chair.
#pragma once

#include "protocol/Poker.h"

namespace NsGangwu {

using namespace NsPoker;

inline constexpr std::uint16_t kChairs = 2;
inline constexpr std::size_t kHandSize = 5;
inline constexpr std::size_t kMostNewCards = 2;
inline constexpr std::uint32_t kClockSeconds = 30;
/// In dealing order, the hidden card first. 0 is a card that this client does not see.
using Hand = std::array<std::uint8_t, kHandSize>;
using ByteByChair = std::array<std::uint8_t, kChairs>;
/// The raises on offer, in cells.
inline constexpr std::array<std::int64_t, 3> kRaises = {1, 2, 4};

inline constexpr std::uint16_t SUB_C_LOOK_CARD = 3;

inline constexpr std::uint16_t SUB_S_SEND_CARD = 103;
inline constexpr std::uint16_t SUB_S_LOOK_CARD = 105; ///< starts with a `tagChair`

struct CMD_S_GameStart {
    std::uint8_t cbHiddenCard = 0;
    wire::U16 wCurrentUser;
    wire::Unread<2> cbUnused1{};
    wire::I64 lShowHandScore;
    wire::I64 lFollowScore;
    wire::I64 lCellScore;
    ByteByChair cbOpenCard{};
    wire::I64 lMaxScore;
    wire::Unread<54> cbUnused2{};
};
WIRE_SIZE(CMD_S_GameStart, 93);
WIRE_OFFSET(CMD_S_GameStart, lShowHandScore, 5);
WIRE_OFFSET(CMD_S_GameStart, lMaxScore, 31);

struct CMD_S_AddScore {
    wire::U16 wAddScoreUser;
    wire::U16 wCurrentUser;
    wire::I64 lCurrentScore; ///< the chair's whole bet in this betting round
    wire::I64 lFollowScore;
    std::uint8_t bShowHand = 0;
    ByteByChair bActed{};
    wire::Unread<32> cbUnused{};
};
WIRE_SIZE(CMD_S_AddScore, 55);

struct CMD_S_GiveUp {
    wire::U16 wGiveUpUser;
    wire::I64 lShowHandScore;
};
WIRE_SIZE(CMD_S_GiveUp, 10);

struct CMD_S_SendCard {
    wire::I64 lShowHandScore;
    wire::U16 wCurrentUser;
    wire::U16 wStartChair;
    std::uint8_t cbSendCount = 0;
    std::array<std::array<std::uint8_t, kMostNewCards>, kChairs> cbCardData{};
    wire::Unread<1> cbUnused{};
};
WIRE_SIZE(CMD_S_SendCard, 18);

struct CMD_S_GameEnd {
    wire::Unread<8> cbUnused1{};
    std::array<wire::I64, kChairs> lGameScore;
    ByteByChair cbHiddenCard{};
    wire::Unread<16> cbUnused2{};
};
WIRE_SIZE(CMD_S_GameEnd, 42);
WIRE_OFFSET(CMD_S_GameEnd, lGameScore, 8);

struct CMD_S_StatusFree {
    wire::I64 lCellScore;
    wire::Unread<32> cbUnused{};
};
WIRE_SIZE(CMD_S_StatusFree, 40);

struct CMD_S_StatusPlay {
    struct Bets {
        wire::I64 lCurrentScore;
        wire::I64 lTableScore;
    };

    wire::U16 wCurrentUser;
    wire::Unread<2> cbUnused1{};
    ByteByChair cbCardCount{};
    std::array<Hand, kChairs> cbHandCard{};
    wire::I64 lCellScore;
    wire::I64 lShowHandScore;
    wire::I64 lFollowScore;
    std::array<Bets, kChairs> bets;
    wire::I64 lMaxScore;
    std::uint8_t bShowHand = 0;
    wire::Unread<32> cbUnused2{};
};
WIRE_SIZE(CMD_S_StatusPlay, 113);
WIRE_OFFSET(CMD_S_StatusPlay, cbCardCount, 4);
WIRE_OFFSET(CMD_S_StatusPlay, lMaxScore, 72);

} // namespace NsGangwu
