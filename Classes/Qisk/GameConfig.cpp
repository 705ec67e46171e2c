/*
 * Answers questions about fish, bullets and score from one server record, which is kept as
 * received; lengths are scaled on each call by the factor read at construction, and an unknown
 * fish kind is logged and gets a fallback value.
 */
#include "Qisk/GameConfig.h"

#include "Qisk/QiskGame.h"
#include "base/Saturating.h"

namespace NsQisk {
namespace {

bool isKnown(FishKind kind, std::string_view asker) {
    if (!isFishKind(kind))
        base::log("{} {}", asker, kind);
    return isFishKind(kind);
}

} // namespace

GameConfig::GameConfig()
    : GameConfig(
          {.nUserScoreRatio = 1, .nFishScoreRatio = 1, .nExchangeCount = 1, .nMinMultiple = 1, .nMaxMultiple = 9900}) {}

GameConfig::GameConfig(const CMD_S_GameConfig& record) : m_record(record), m_scale(QiskGame::Getscale()) {}

// Multiplying first keeps the fraction: 255 at 3 to 10 gives 765 / 10, so 76. A product that is
// too large stays at the limit, and a divisor below 1 counts as 1.
std::int64_t GameConfig::toUserScore(std::int64_t fishScore) const {
    return base::saturatingMultiply(fishScore, m_record.nUserScoreRatio) / std::max(m_record.nFishScoreRatio.get(), 1);
}

std::int32_t GameConfig::GetFishMultiple(FishKind kind) const {
    return isKnown(kind, "GetFishMultiple") ? m_record.nFishMultiple[kind].get() : 0;
}

float GameConfig::GetFishSpeed(FishKind kind) const {
    return isKnown(kind, "GetFishSpeed") ? scaled(m_record.nFishSpeed[kind]) : 1;
}

float GameConfig::GetFishBoundingBoxWidth(FishKind kind) const {
    return isKnown(kind, "GetFishBoundingBoxWidth") ? scaled(m_record.nFishBoxWidth[kind]) : 0;
}

float GameConfig::GetFishBoundingBoxHeight(FishKind kind) const {
    return isKnown(kind, "GetFishBoundingBoxHeight") ? scaled(m_record.nFishBoxHeight[kind]) : 0;
}

float GameConfig::GetFishHitRadius(FishKind kind) const {
    return isKnown(kind, "GetFishHitRadius") ? scaled(m_record.nFishHitRadius[kind]) : 0;
}

} // namespace NsQisk
