// The server's configuration, with its lengths and speeds scaled to the screen. The controller owns it.
#pragma once

#include "Qisk/QiskRules.h"
#include "engine/Geometry.h"

namespace NsQisk {

class GameConfig {
public:
    /// What holds until the server has spoken.
    GameConfig();
    explicit GameConfig(const CMD_S_GameConfig& record);

    std::int32_t minMultiple() const { return m_record.nMinMultiple; }
    std::int32_t maxMultiple() const { return m_record.nMaxMultiple; }
    engine::Size bombArea() const { return {scaled(m_record.nBombWidth), scaled(m_record.nBombHeight)}; }
    /// What an amount of fish score is worth in the user's coins.
    std::int64_t toUserScore(std::int64_t fishScore) const;

    std::int32_t GetFishMultiple(FishKind kind) const;
    float GetFishSpeed(FishKind kind) const;
    float GetFishBoundingBoxWidth(FishKind kind) const;
    float GetFishBoundingBoxHeight(FishKind kind) const;
    float GetFishHitRadius(FishKind kind) const;

    float bulletSpeed(BulletKind kind) const { return scaled(m_record.nBulletSpeed.at(kind)); }
    float netRadius(BulletKind kind) const { return scaled(m_record.nNetRadius.at(kind)); }

private:
    float scaled(std::int32_t length) const { return static_cast<float>(std::max(length, 0)) * m_scale; }

    CMD_S_GameConfig m_record;
    float m_scale;
};

} // namespace NsQisk
