/*
 * Shows a win as a turning wheel with the amount swinging over it. The wheel sets the length, and
 * its end also takes the amount away.
 */
#include "Qisk/Bingo.h"

#include "Core/Widgets.h"
#include "Qisk/QiskGame.h"
#include "Qisk/pos_define.h"
#include "Table/Animation.h"

using namespace engine;

namespace NsQisk {

BingoAni::BingoAni()
    : m_wheel(hidden(add(Sprite::create(), {0, 100}))), m_amount(hidden(add(Node::create(), {0, 100}))) {}

void BingoAni::SetBingleInfo(std::int64_t score) {
    constexpr float kSwing = 0.3925f;
    m_amount->removeAllChildren();
    m_amount->addChild(AddSpriteNumber(score, "bingo_num_"));
    // Four swings of 1.57 seconds last about 6.3 seconds, longer than the wheel's five, so
    // `FinishAni` has to cut them short.
    showFor(m_amount, act::repeat(act::sequence({act::rotateTo(kSwing, 45), act::rotateTo(2 * kSwing, -45),
                                                 act::rotateTo(kSwing, 0)}),
                                  4));
    showFor(m_wheel, act::repeat(animate({"bingo_", 10, 0.1f}), 5), [this] { FinishAni(); });
}

void BingoAni::FinishAni() {
    stopAndHide(m_amount);
}

Bingo::Bingo() : m_wheels(addAtSeats<BingoAni>(this, [](Chair) { return make<BingoAni>(); })) {}

void Bingo::SetBingoInfo(Chair chair, std::int64_t score) {
    // A win of nothing gets no wheel.
    if (isChair(chair) && score > 0)
        m_wheels[chair]->SetBingleInfo(score);
}

} // namespace NsQisk
