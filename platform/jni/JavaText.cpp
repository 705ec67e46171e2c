/*
 * Converts between UTF-8 and Java strings by way of code points, splitting those from U+10000 up
 * into two UTF-16 units and joining them again.
 */
#include "jni/JavaText.h"

#include "base/Text.h"

#include <vector>

namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr int kHalfBits = 10;
constexpr char32_t kHalfMask = (1 << kHalfBits) - 1;

bool isSurrogate(char32_t unit, char32_t half) {
    // Clearing the low ten bits leaves the base of the range: 0xD83D becomes 0xD800, a high half.
    return (unit & ~kHalfMask) == half;
}

} // namespace

jstring toJava(JNIEnv* env, std::string_view utf8) {
    std::vector<jchar> units;
    for (const char32_t point : base::decodeUtf8(utf8)) {
        if (point < kFirstPaired) {
            units.push_back(static_cast<jchar>(point));
            continue;
        }
        units.push_back(static_cast<jchar>(kHighSurrogate | (point - kFirstPaired) >> kHalfBits));
        // The low half needs no subtraction, because 0x10000 has no bits in the low ten. U+1F600
        // becomes 0xD83D, 0xDE00.
        units.push_back(static_cast<jchar>(kLowSurrogate | (point & kHalfMask)));
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string fromJava(JNIEnv* env, jstring text) {
    const jsize length = text ? env->GetStringLength(text) : 0;
    if (length == 0)
        return {};
    std::vector<jchar> units(length);
    env->GetStringRegion(text, 0, length, units.data());

    std::u32string points;
    for (std::size_t at = 0; at < units.size();) {
        const char32_t unit = units[at++];
        // `at` already points past `unit`. The next unit is consumed only when it completes the
        // pair, so after a lone high half it gets a round of its own.
        if (isSurrogate(unit, kHighSurrogate) && at < units.size() && isSurrogate(units[at], kLowSurrogate))
            points += kFirstPaired + ((unit & kHalfMask) << kHalfBits | (units[at++] & kHalfMask));
        else
            points += isSurrogate(unit, kHighSurrogate) || isSurrogate(unit, kLowSurrogate) ? U'\uFFFD' : unit;
    }
    return base::encodeUtf8(points);
}
