/*
 * Holds the pure rules of the table: which picture and bullet belong to a value, where a cannon
 * may point, and how messages are scrambled and challenges answered. Nothing here keeps state, so
 * results depend on the arguments alone.
 */
#include "Qisk/QiskRules.h"

#include <cmath>
#include <numbers>

namespace NsQisk {

using std::numbers::pi;

// Kings 30 to 39 show kinds 0 to 9, and kinds 24 to 29 go through the table. The kind must be a
// valid one, as the index is not checked.
FishKind pictureKind(FishKind kind) {
    constexpr FishKind kMembers[] = {3, 4, 6, 5, 7, 9};
    if (isKing(kind))
        return kind - FISH_FIRST_KING;
    return kind >= FISH_FIRST_TRIO ? kMembers[kind - FISH_FIRST_TRIO] : kind;
}

BulletKind GetBKind(std::int32_t multiple, BulletKind kind) {
    // A multiple of 1200 gives 2, or 6 when the given kind is an ion one.
    const BulletKind plain = multiple < 10 ? 0 : multiple < 1000 ? 1 : multiple < 5000 ? 2 : 3;
    return isIon(kind) ? plain + BULLET_FIRST_ION : plain;
}

int formationSize(SceneKind kind) {
    constexpr std::array kSizes{210, 214, 242, 64, 236};
    return kind >= 0 && kind < std::ssize(kSizes) ? kSizes[kind] : 0;
}

float SwitchAngle(float angle, bool inRadians, bool toRadians) {
    const float half = inRadians ? std::numbers::pi_v<float> : 180;
    const float full = half + half;
    if (std::abs(angle) > half)
        angle -= full * std::trunc((angle + std::copysign(half, angle)) / full);
    // copysign makes both directions wrap alike. In degrees, 270 gives trunc(450 / 360) = 1 turn
    // and so -90, while -270 gives 90. Exactly half a turn keeps its sign.
    if (inRadians == toRadians)
        return angle;
    return static_cast<float>(toRadians ? angle * pi / 180 : angle * 180.0 / pi);
}

bool CanFire(Chair chair, float heading) {
    // Heading 0 is down, so seats at the top may fire within a quarter turn of it and those at the
    // bottom only outside. Both may fire exactly sideways.
    const double fromDown = std::abs(wrapHeading(heading));
    return isTopChair(chair) ? fromDown <= pi / 2 : fromDown >= pi / 2;
}

void En_CodeBuffer(std::string_view key, std::span<std::uint8_t> data) {
    constexpr std::size_t kScrambledBytes = 30;
    // An empty key leaves the data as it is and never reaches the modulo by its size.
    for (std::size_t index = 0; !key.empty() && index < std::min(data.size(), kScrambledBytes); ++index)
        data[index] ^= static_cast<std::uint8_t>(key[index % key.size()]);
}

CMD_C_CheckCode answerCheckCode(const CMD_S_CheckCode& challenge, std::span<const std::uint32_t> table) {
    CMD_C_CheckCode answer;
    std::ranges::transform(challenge.nIndex, answer.dwAnswer.begin(), [table](std::int32_t index) {
        // An index outside the table is answered with 0.
        return index >= 0 && index < std::ssize(table) ? table[index] : 0;
    });
    return answer;
}

} // namespace NsQisk
