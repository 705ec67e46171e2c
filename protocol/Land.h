// The three-player landlord game. All arrays of three are by chair, except the landlord cards.
#pragma once

#include "protocol/Table.h"

namespace NsLand {

inline constexpr std::uint16_t kChairs = 3;
inline constexpr std::size_t kDealtCards = 17;

inline constexpr std::uint8_t GS_CALL_SCORE = 100;
inline constexpr std::uint8_t GS_PLAY_CARD = 101;

inline constexpr std::uint16_t CLOCK_OUT_CARD = 200;
inline constexpr std::uint16_t CLOCK_START = 201;
inline constexpr std::uint16_t CLOCK_CALL_SCORE = 202;

inline constexpr std::uint16_t SUB_S_GAME_START = 100;
inline constexpr std::uint16_t SUB_S_CALL_SCORE = 101;
inline constexpr std::uint16_t SUB_S_BANKER_INFO = 102;
inline constexpr std::uint16_t SUB_S_OUT_CARD = 103;
inline constexpr std::uint16_t SUB_S_PASS_CARD = 104;
inline constexpr std::uint16_t SUB_S_GAME_CONCLUDE = 105;
inline constexpr std::uint16_t SUB_S_CELL_SCORE = 106;
inline constexpr std::uint16_t SUB_S_TRUSTEE = 108;
inline constexpr std::uint16_t SUB_S_TIP_MESSAGE = 109;

inline constexpr std::uint16_t SUB_C_CALL_SCORE = 1;
inline constexpr std::uint16_t SUB_C_OUT_CARD = 2;
inline constexpr std::uint16_t SUB_C_PASS_CARD = 3;
inline constexpr std::uint16_t SUB_C_TRUSTEE = 4;

/// A call is a score from 1 to this, or `kNoCall`.
inline constexpr std::uint8_t kHighestCall = 3;
inline constexpr std::uint8_t kNoCall = 255;

template <class T>
using ByChair = std::array<T, kChairs>;
using DealtCards = std::array<std::uint8_t, kDealtCards>;
using BankerCards = std::array<std::uint8_t, 3>;

/// In seconds.
struct tagTimes {
    std::uint8_t cbTimeOutCard = 0;
    std::uint8_t cbTimeCallScore = 0;
    std::uint8_t cbTimeStartGame = 0;
    std::uint8_t cbTimeHeadOutCard = 0; ///< the landlord's first play
};

struct CMD_S_StatusFree {
    wire::I32 lCellScore;
    tagTimes times;
    wire::Unread<48> cbUnused{};
    ByChair<std::uint8_t> cbTrustee{};
};
WIRE_SIZE(CMD_S_StatusFree, 59);
WIRE_OFFSET(CMD_S_StatusFree, cbTrustee, 56);

struct CMD_S_StatusCall {
    tagTimes times;
    wire::I32 lCellScore;
    wire::U16 wCurrentUser;
    std::uint8_t cbBankerScore = 0;
    ByChair<std::uint8_t> cbCallScore{}; ///< 0 for a chair that has not been asked
    DealtCards cbHandCardData{};
    wire::Unread<48> cbUnused{};
    ByChair<std::uint8_t> cbTrustee{};
};
WIRE_SIZE(CMD_S_StatusCall, 82);
WIRE_OFFSET(CMD_S_StatusCall, cbTrustee, 79);

struct CMD_S_StatusPlay {
    tagTimes times;
    wire::I32 lCellScore;
    std::uint8_t cbBombCount = 0;
    wire::U16 wBankerUser;
    wire::U16 wCurrentUser;
    std::uint8_t cbBankerScore = 0;
    wire::U16 wTurnUser; ///< who made the play to beat
    std::uint8_t cbTurnCardCount = 0;
    std::array<std::uint8_t, 20> cbTurnCardData{};
    BankerCards cbBankerCard{};
    std::array<std::uint8_t, 20> cbHandCardData{};
    ByChair<std::uint8_t> cbHandCardCount{};
    wire::Unread<48> cbUnused{};
    ByChair<std::uint8_t> cbTrustee{};
};
WIRE_SIZE(CMD_S_StatusPlay, 114);
WIRE_OFFSET(CMD_S_StatusPlay, cbTrustee, 111);

struct CMD_S_GameStart {
    wire::I32 lCellScore;
    wire::U16 wStartUser;
    wire::U16 wCurrentUser;
    wire::Unread<2> cbUnused{};
    DealtCards cbCardData{};
};
WIRE_SIZE(CMD_S_GameStart, 27);
WIRE_OFFSET(CMD_S_GameStart, cbCardData, 10);

struct CMD_S_CallScore {
    wire::U16 wCurrentUser;
    wire::U16 wCallScoreUser;
    std::uint8_t cbCurrentScore = 0; ///< the highest call so far
    std::uint8_t cbUserCallScore = 0;
};
WIRE_SIZE(CMD_S_CallScore, 6);

struct CMD_S_BankerInfo {
    wire::U16 wBankerUser;
    wire::U16 wCurrentUser;
    std::uint8_t cbBankerScore = 0;
    BankerCards cbBankerCard{};
};
WIRE_SIZE(CMD_S_BankerInfo, 8);

/// Followed by the cards. After a play that nobody can beat, the current chair is the one that played.
struct CMD_S_OutCard {
    std::uint8_t cbCardCount = 0;
    wire::U16 wCurrentUser;
    wire::U16 wOutCardUser;
};
WIRE_SIZE(CMD_S_OutCard, 5);

struct CMD_S_PassCard {
    std::uint8_t cbTurnOver = 0; ///< 1 when the current chair leads
    wire::U16 wCurrentUser;
    wire::U16 wPassCardUser;
};
WIRE_SIZE(CMD_S_PassCard, 5);

struct CMD_S_GameConclude {
    wire::I32 lCellScore;
    ByChair<wire::I64> lGameScore;
    std::uint8_t cbSpring = 0;
    std::uint8_t cbAntiSpring = 0;
    wire::U16 wFleeChairID = INVALID_CHAIR;
    std::uint8_t cbBombCount = 0;
    ByChair<std::uint8_t> cbChairExtra{};
    std::uint8_t cbRoundExtra = 0;
    wire::Unread<57> cbUnused{};
    ByChair<wire::Text<32>> szNickName;
};
WIRE_SIZE(CMD_S_GameConclude, 190);
WIRE_OFFSET(CMD_S_GameConclude, szNickName, 94);

struct CMD_S_Trustee {
    wire::U16 wChairID;
    std::uint8_t bTrustee = 0;
};
WIRE_SIZE(CMD_S_Trustee, 3);

struct CMD_S_TipMessage {
    wire::Unread<70> cbUnused{};
};

struct CMD_C_CallScore {
    std::uint8_t cbCallScore = 0;
};
WIRE_SIZE(CMD_C_CallScore, 1);

/// Followed by the cards.
struct CMD_C_OutCard {
    std::uint8_t cbCardCount = 0;
};
WIRE_SIZE(CMD_C_OutCard, 1);

using CMD_C_Trustee = CMD_S_Trustee;

} // namespace NsLand
