// The columns of coins beside a seat, one for each of its last three catches, and the layer that owns the six stacks.
#pragma once

#include "Qisk/QiskRules.h"
#include "engine/Sprite.h"

namespace NsQisk {

class JettonAni : public engine::Node {
public:
    explicit JettonAni(Chair chair);

    /// The own seat's board is wider, so its stack stands further out.
    void SetSpecial(bool own);
    void AddJetton(std::int64_t score);

private:
    engine::Sprite* GetNewSprite(std::int64_t score);
    void DoMoveAni();
    void OnFinishAni(float);

    bool m_top;
    engine::Node* m_columns; ///< its children, the oldest first
    bool m_secondColor = false;
};

class JettonManager : public engine::Layer {
public:
    JettonManager();

    void SetMeChairID(Chair chair);
    void AddJetton(Chair chair, std::int64_t score);

private:
    std::array<JettonAni*, GAME_PLAYER> m_stacks;
};

} // namespace NsQisk
