// The wheel that spins over a seat for five seconds after a big win, and the layer that owns the six of them.
#pragma once

#include "Qisk/QiskRules.h"
#include "engine/Sprite.h"

namespace NsQisk {

class BingoAni : public engine::Node {
public:
    BingoAni();

    /// A wheel that is turning starts again.
    void SetBingleInfo(std::int64_t score);

private:
    void FinishAni();

    engine::Sprite* m_wheel;
    engine::Node* m_amount;
};

class Bingo : public engine::Layer {
public:
    Bingo();

    void SetBingoInfo(Chair chair, std::int64_t score);

private:
    std::array<BingoAni*, GAME_PLAYER> m_wheels;
};

} // namespace NsQisk
