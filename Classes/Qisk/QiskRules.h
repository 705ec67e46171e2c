// What the fishing table and its server must agree on: kinds, headings and the two shared secrets.
#pragma once

#include "protocol/Qisk.h"

namespace NsQisk {

using Chair = std::uint16_t;

/// 0 to 39; those with a role have a name below.
using FishKind = std::int32_t;
inline constexpr FishKind FISH_FIRST_LOCKABLE = 15;
inline constexpr FishKind FISH_SHARK = 17;
inline constexpr FishKind FISH_BOSS = 20;
inline constexpr FishKind FISH_FREEZE = 21;
inline constexpr FishKind FISH_BOMB = 22;
inline constexpr FishKind FISH_SUPER_BOMB = 23;
inline constexpr FishKind FISH_FIRST_TRIO = 24;
inline constexpr FishKind FISH_FIRST_QUARTET = 27;
inline constexpr FishKind FISH_FIRST_KING = 30;
/// No kind, or for a search any kind.
inline constexpr FishKind FISH_NONE = FISH_KIND_COUNT;

/// 0 to 3 are the bullets of the four cannons, 4 to 7 their ion bullets.
using BulletKind = std::int32_t;
inline constexpr BulletKind BULLET_FIRST_ION = 4;

/// Selects one of the five formations.
using SceneKind = std::int32_t;

constexpr bool isFishKind(FishKind kind) {
    return kind >= 0 && kind < FISH_KIND_COUNT;
}
/// The shark, the dragon, the penguin and the boss.
constexpr bool isAnnounced(FishKind kind) {
    return kind >= FISH_SHARK && kind <= FISH_BOSS;
}
constexpr bool isKing(FishKind kind) {
    return kind >= FISH_FIRST_KING && kind < FISH_KIND_COUNT;
}
constexpr bool isSweeper(FishKind kind) {
    return kind == FISH_BOMB || kind == FISH_SUPER_BOMB || isKing(kind);
}
/// How many fish on halos stand for the kind; 0 for a plain one.
constexpr int haloCount(FishKind kind) {
    return isKing(kind) ? 1 : kind >= FISH_FIRST_QUARTET ? 4 : kind >= FISH_FIRST_TRIO ? 3 : 0;
}
/// The kind whose picture shows this one.
FishKind pictureKind(FishKind kind);

constexpr bool isBulletKind(BulletKind kind) {
    return kind >= 0 && kind < BULLET_KIND_COUNT;
}
constexpr bool isIon(BulletKind kind) {
    return kind >= BULLET_FIRST_ION;
}
/// 1 to 4, as in the names of the pictures.
constexpr int cannonNumber(BulletKind kind) {
    return kind % BULLET_FIRST_ION + 1;
}
/// The bullet for a multiple: an ion one when `kind` is.
BulletKind GetBKind(std::int32_t multiple, BulletKind kind);

/// How many fish the formation has room for; 0 for an unknown one.
int formationSize(SceneKind kind);

constexpr bool isChair(Chair chair) {
    return chair < GAME_PLAYER;
}
constexpr bool isTopChair(Chair chair) {
    return chair >= GAME_PLAYER / 2;
}

/// Wraps an angle into the turn around 0, and converts it.
float SwitchAngle(float angle, bool inRadians, bool toRadians);
inline float wrapHeading(float heading) {
    return SwitchAngle(heading, true, true);
}
/// No cannon fires at its own edge of the table.
bool CanFire(Chair chair, float heading);

/// Scrambles the first 30 bytes with the key, which is the decimal user id and the shared suffix. Doing it again
/// undoes it.
void En_CodeBuffer(std::string_view key, std::span<std::uint8_t> data);
template <wire::IsRecord Record>
Record scrambled(std::string_view key, Record record) {
    En_CodeBuffer(key, {reinterpret_cast<std::uint8_t*>(&record), sizeof record});
    return record;
}

CMD_C_CheckCode answerCheckCode(const CMD_S_CheckCode& challenge, std::span<const std::uint32_t> table);

} // namespace NsQisk
