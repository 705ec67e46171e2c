#include "Core/Helpers.h"

#include "base/Clock.h"
#include "engine/Audio.h"
#include "net/NetUtil.h"
#include "protocol/Common.h"

namespace {

std::string groupDigits(std::int64_t amount, char separator) {
    constexpr std::size_t kGroup = 4;
    std::string text = std::to_string(amount);
    const std::size_t firstDigit = amount < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > firstDigit + kGroup;)
        text.insert(end -= kGroup, 1, separator);
    return text;
}

} // namespace

void PlaySound(const std::string& file) {
    engine::audio().playEffect(file);
}

void playClick() {
    PlaySound("sound/game/Click.mp3");
}

std::string omitString(std::string_view gbk, int limit, int keep) {
    if (limit <= 0 || std::ssize(gbk) <= limit)
        return NetUtil::ansi2utf8(gbk);
    const int lastKeptByte = keep != 0 ? keep : limit - 2;
    int kept = 0;
    while (kept < std::ssize(gbk) && kept - 1 <= lastKeptByte)
        kept += static_cast<unsigned char>(gbk[kept]) >= 0x80 ? 2 : 1;
    return NetUtil::ansi2utf8(kept < std::ssize(gbk) ? std::string(gbk.substr(0, kept)) + "..." : gbk);
}

std::string faceFrame(std::string_view prefix, std::uint8_t gender) {
    return std::string(prefix) + (gender == GENDER_MALE ? "0" : "8");
}

std::string MakeString(std::int64_t amount) {
    return groupDigits(amount, ',');
}

std::string MakeString2(std::int64_t amount) {
    return groupDigits(amount, '/');
}

std::string MakeString3(std::int64_t amount) {
    return groupDigits(amount, '.');
}

std::int64_t TimeNow() {
    return base::clock::milliseconds();
}
