// One seat's cannon with its board, multiple, name and fish score, lock mark and incoming coins. It stands at the
// seat and is turned with it. The cannon manager owns it.
#pragma once

#include "Qisk/GameConfig.h"
#include "engine/Controls.h"
#include "engine/Label.h"

namespace NsQisk {

class CannonAni : public engine::Node {
public:
    CannonAni(const GameConfig& config, Chair chair);

    /// The own seat has a wider board, with the buttons for the multiple.
    void SetSpecial(bool own);
    void SetNameScore(std::string_view gbkName, std::int64_t score);
    void SetFishScore(std::int64_t score);
    std::int64_t fishScore() const { return m_fishScore; }

    void SetBulletKind(BulletKind kind);
    BulletKind bulletKind() const { return m_bulletKind; }
    /// Kept within the configured range. The bullet kind follows it.
    void SetMulriple(std::int64_t multiple);
    std::int32_t multiple() const { return m_multiple; }

    /// In degrees clockwise from the seat's own up.
    void SetAngle180(float degrees) { m_cannon->setRotation(degrees); }
    float angle() const { return m_cannon->getRotation(); }
    void Fire(float degrees);

    /// `FISH_NONE` hides the mark.
    void LockFish(FishKind kind);
    /// Coins fly in from a point in the widget's own coordinates.
    void AddGetScore(engine::Vec2 from, std::int64_t score);

private:
    void buildScorePanel();
    void dress();
    void drawMultiple();
    std::string framePrefix() const;
    void FinishFire();
    void OnBtShowScore(engine::TouchEvent event);
    void OnBtAdd();
    void OnBtRed();
    void stepMultiple(std::int64_t next);

    const GameConfig& m_config;
    Chair m_chair;
    BulletKind m_bulletKind = 0;
    std::int32_t m_multiple = 1;
    std::int64_t m_fishScore = 0;
    bool m_own = false;

    engine::Sprite* m_board;
    engine::Sprite* m_cannon;
    engine::Sprite* m_multipleBack;
    engine::Node* m_scorePanel = nullptr;
    engine::Sprite* m_scoreBack = nullptr;
    engine::Label* m_name = nullptr;
    engine::Label* m_score = nullptr;
    engine::Sprite* m_lockMark = nullptr;
    engine::Node* m_multipleButtons = nullptr;
    engine::Node* m_coins = nullptr;
};

} // namespace NsQisk
