// The fishing game's messages, under `MAIN_GR_GAME`. Lengths and points are in the layout space of 1366 by 768. A
// heading is in radians and stands for the direction (sin a, -cos a).
#pragma once

#include "protocol/Table.h"

namespace NsQisk {

// Defines the fishing table's message ids and the fixed-size records that go with them in both
// directions. The client reports shots and catches, and the server sends out shots, results and
// scores with the chair they concern. Ids tie the messages together: traces and scene switches
// bring fish ids, a fire record brings a bullet id, and catch records refer back to them. The
// player, kind and list counts are array lengths inside the records, so changing one changes the
// wire format.
inline constexpr std::uint16_t GAME_PLAYER = 6;
inline constexpr std::uint16_t kClientMark = 0x0001;
inline constexpr std::uint8_t GAME_STATUS_PLAY = 100;

inline constexpr int FISH_KIND_COUNT = 40;
inline constexpr int BULLET_KIND_COUNT = 8;
/// In a sweep or a formation.
inline constexpr int kMostListedFish = 300;

// These numbers have a meaning only within this game: 100 is the configuration here but the start
// of a round at the ox tables.
inline constexpr std::uint16_t SUB_S_GAME_CONFIG = 100;
inline constexpr std::uint16_t SUB_S_FISH_TRACE = 101;
inline constexpr std::uint16_t SUB_S_EXCHANGE_FISHSCORE = 102;
inline constexpr std::uint16_t SUB_S_USER_FIRE = 103;
inline constexpr std::uint16_t SUB_S_CATCH_FISH = 104;
inline constexpr std::uint16_t SUB_S_BULLET_ION_TIMEOUT = 105;
inline constexpr std::uint16_t SUB_S_LOCK_TIMEOUT = 106; ///< the freeze is over
inline constexpr std::uint16_t SUB_S_CATCH_SWEEP_FISH = 107;
inline constexpr std::uint16_t SUB_S_CATCH_SWEEP_FISH_RESULT = 108;
inline constexpr std::uint16_t SUB_S_HIT_FISH_ZT = 109;
inline constexpr std::uint16_t SUB_S_SWITCH_SCENE = 110;
inline constexpr std::uint16_t SUB_S_STOCK_OPERATE_RESULT = 111;
inline constexpr std::uint16_t SUB_S_SCENE_END = 112;
inline constexpr std::uint16_t SUB_S_RESERVED = 113;
inline constexpr std::uint16_t SUB_S_GOD = 114;
inline constexpr std::uint16_t SUB_S_LEAVE_TABLE = 116;
inline constexpr std::uint16_t SUB_S_CHECK_CODE = 117;

inline constexpr std::uint16_t SUB_C_USER_FIRE = 2;
inline constexpr std::uint16_t SUB_C_CATCH_FISH = 3;
inline constexpr std::uint16_t SUB_C_CATCH_SWEEP_FISH = 4;
inline constexpr std::uint16_t SUB_C_HIT_FISH_ZT = 5;
inline constexpr std::uint16_t SUB_C_ANDROID_ANGLE = 11;
inline constexpr std::uint16_t SUB_C_USER_LEAVE = 12;
inline constexpr std::uint16_t SUB_C_CHECK_CODE = 13;
inline constexpr std::uint16_t SUB_C_EXCHANGE_FISHSCORE = 14;

using FishList = std::array<wire::I32, kMostListedFish>;

/// The scene record.
struct CMD_S_GameStatus {
    static constexpr std::int32_t kVersion = 30;

    wire::I32 nVersion;
    // Keeps the scores at 4 + 2 = 6. Without these bytes both score arrays would be read two bytes
    // too early.
    wire::Unread<2> cbUnused{};
    std::array<wire::I64, GAME_PLAYER> lFishScore;
    std::array<wire::I64, GAME_PLAYER> lExchangeScore;
};
WIRE_SIZE(CMD_S_GameStatus, 102);
WIRE_OFFSET(CMD_S_GameStatus, lFishScore, 6);

struct CMD_S_GameConfig {
    wire::I32 nUserScoreRatio;
    wire::I32 nFishScoreRatio;
    wire::I32 nExchangeCount;
    wire::I32 nMinMultiple;
    wire::I32 nMaxMultiple;
    wire::I32 nBombWidth;
    wire::I32 nBombHeight;
    std::array<wire::I32, FISH_KIND_COUNT> nFishMultiple;
    // A value of 3 means 3 * 30 = 90 layout units a second.
    std::array<wire::I32, FISH_KIND_COUNT> nFishSpeed; ///< per 1/30 s
    std::array<wire::I32, FISH_KIND_COUNT> nFishBoxWidth;
    std::array<wire::I32, FISH_KIND_COUNT> nFishBoxHeight;
    std::array<wire::I32, FISH_KIND_COUNT> nFishHitRadius;
    // The time step is not quite that of the fish: a value of 20 gives 20 / 0.033, about 606 units
    // a second, where 1/30 s would give 600.
    std::array<wire::I32, BULLET_KIND_COUNT> nBulletSpeed; ///< per 0.033 s
    std::array<wire::I32, BULLET_KIND_COUNT> nNetRadius;
};
WIRE_SIZE(CMD_S_GameConfig, 892);
WIRE_OFFSET(CMD_S_GameConfig, nFishBoxWidth, 348);
WIRE_OFFSET(CMD_S_GameConfig, nBulletSpeed, 828);

/// A message holds any number of these.
struct CMD_S_FishTrace {
    struct Point {
        wire::F32 x;
        wire::F32 y;
    };

    std::array<Point, 5> points;
    // The record has five point slots whatever this says, so a count from the wire must be held to
    // 0 to 5 before it indexes `points`.
    wire::I32 nPointCount;
    wire::I32 nFishKind;
    wire::I32 nFishID;
    wire::Unread<4> cbUnused{};
};
// As records follow each other without a count, the message length must be a multiple of 56:
// `Payload::list` makes three records of 168 bytes and yields nothing for 170.
WIRE_SIZE(CMD_S_FishTrace, 56);

struct CMD_S_ExchangeFishScore {
    wire::U16 wChairID;
    wire::I64 lAddedScore;
    wire::I64 lExchangeScore;
};
WIRE_SIZE(CMD_S_ExchangeFishScore, 18);

struct CMD_S_UserFire {
    static constexpr std::int32_t kKeepLock = -1;

    wire::I32 nBulletKind;
    wire::I32 nBulletID;
    wire::U16 wChairID;
    // Starts as 0xFFFF and not as zero, because 0 is a real chair and would mark the shot as a
    // robot's.
    wire::U16 wAndroidChairID = INVALID_CHAIR; ///< set for a robot's bullet, whose hits the client reports
    wire::F32 fAngle;
    wire::I32 nMultiple;
    wire::I32 nLockFishID;
    // To be added to a balance, not subtracted: a shot that costs 50 arrives as -50 and turns 1000
    // into 950.
    wire::I64 lFishScore; ///< the cost, as a negative number
};
WIRE_SIZE(CMD_S_UserFire, 32);

struct CMD_S_CatchFish {
    wire::U16 wChairID;
    wire::I32 nFishID;
    wire::I32 nFishKind;
    std::uint8_t cbIon = 0;
    wire::I64 lScore;
};
WIRE_SIZE(CMD_S_CatchFish, 19);

struct CMD_S_BulletIonTimeout {
    wire::U16 wChairID;
};
WIRE_SIZE(CMD_S_BulletIonTimeout, 2);

struct CMD_S_CatchSweepFish {
    wire::U16 wChairID;
    wire::I32 nFishID;
};
WIRE_SIZE(CMD_S_CatchSweepFish, 6);

struct CMD_S_CatchSweepFishResult {
    wire::U16 wChairID;
    wire::I32 nFishID;
    wire::I64 lScore;
    wire::I32 nCount;
    // All 300 slots are part of the record, 1200 of its 1218 bytes, however few are in use. A loop
    // over them by `nCount` must stop at `kMostListedFish`.
    FishList nCaughtID;
};
WIRE_SIZE(CMD_S_CatchSweepFishResult, 1218);

struct CMD_S_HitFishZT {
    wire::U16 wChairID;
    wire::I32 nFishID;
    wire::I32 nMultiple;
};
WIRE_SIZE(CMD_S_HitFishZT, 10);

struct CMD_S_SwitchScene {
    wire::I32 nSceneKind;
    wire::I32 nCount;
    FishList nFishKind;
    FishList nFishID;
};
WIRE_SIZE(CMD_S_SwitchScene, 2408);

struct CMD_S_CheckCode {
    std::array<wire::I32, 10> nIndex;
    wire::Unread<4> cbUnused{};
};
WIRE_SIZE(CMD_S_CheckCode, 44);

/// Travels scrambled, as the next does.
struct CMD_C_UserFire {
    wire::I32 nBulletKind;
    wire::F32 fAngle;
    wire::I32 nMultiple;
    wire::I32 nLockFishID;
};
WIRE_SIZE(CMD_C_UserFire, 16);

struct CMD_C_CatchFish {
    // Needed because a client also reports the hits of robots' bullets, so the sender alone does
    // not tell whose shot it was.
    wire::U16 wChairID;
    wire::I32 nFishID;
    wire::I32 nBulletKind;
    // Comes from the server's fire record, as `CMD_C_UserFire` has no id to offer.
    wire::I32 nBulletID;
    wire::I32 nMultiple;
    wire::Unread<4> cbUnused{};
};
WIRE_SIZE(CMD_C_CatchFish, 22);

struct CMD_C_CatchSweepFish {
    wire::U16 wChairID;
    wire::I32 nFishID;
    wire::I32 nCount;
    FishList nCaughtID;
};
WIRE_SIZE(CMD_C_CatchSweepFish, 1210);

struct CMD_C_HitFishZT {
    wire::I32 nFishID;
};
WIRE_SIZE(CMD_C_HitFishZT, 4);

/// Where the robots might aim; 0 proposes nothing.
struct CMD_C_AndroidAngle {
    // One slot for each chair, 6 * 4 = 24 bytes. As 0 stands for no proposal, the heading (0, -1)
    // cannot be proposed as exactly 0.
    std::array<wire::F32, GAME_PLAYER> fAngle;
};
WIRE_SIZE(CMD_C_AndroidAngle, 24);

struct CMD_C_CheckCode {
    // As many slots as `nIndex` in the server's record. Both records are 44 bytes long, so the sub
    // id and the direction tell them apart, not the length.
    std::array<wire::U32, 10> dwAnswer;
    wire::Unread<4> cbUnused{};
};
WIRE_SIZE(CMD_C_CheckCode, 44);

struct CMD_C_ExchangeFishScore {
    std::uint8_t cbBuy = 0; ///< 0 gives the fish score back
};
WIRE_SIZE(CMD_C_ExchangeFishScore, 1);

} // namespace NsQisk
