/*
 * Stacks a column of coins beside a seat for each catch and takes the columns away again, oldest
 * first. A new column joins at the end, DoMoveAni slides all of them to their places, and one
 * timer for each stack removes the front column and sets itself again while others remain.
 */
#include "Qisk/Jetton.h"

#include "Qisk/QiskGame.h"
#include "Qisk/pos_define.h"

using namespace engine;

namespace NsQisk {
namespace {

constexpr std::size_t kColumns = 3;
constexpr float kColumnSeconds = 4;
constexpr float kSlideSpeed = 20;

int columnHeight(std::int64_t score) {
    constexpr std::int64_t kFullScore = 500'000;
    constexpr int kFullHeight = 128;
    // The height is even and at least 2: a score of 100'000 gives 25, cut to 24, and 1'000 gives
    // 0, raised to 2. Capping the score first keeps the product small.
    return std::max(static_cast<int>(std::min(score, kFullScore) * kFullHeight / kFullScore), 2) & ~1;
}

} // namespace

JettonAni::JettonAni(Chair chair) : m_top(isTopChair(chair)), m_columns(add(Node::create())) {
    SetSpecial(false);
}

void JettonAni::SetSpecial(bool own) {
    m_columns->setPosition({m_top ? (own ? 120 : 70) : (own ? -105 : -60), -29});
}

void JettonAni::AddJetton(std::int64_t score) {
    const auto& columns = m_columns->getChildren();
    // A full stack drops its oldest column at once. `columns` refers to the live list, so the
    // lines below already see it gone.
    if (columns.size() == kColumns)
        OnFinishAni(0);
    const float x =
        columns.empty() ? 0 : std::clamp(columns.back()->getPosition().x + (m_top ? 11.f : -11.f), -30.f, 30.f);
    m_columns->add(GetNewSprite(score), {x, 0});
    DoMoveAni();
    scheduleOnce(&JettonAni::OnFinishAni, kColumnSeconds);
}

Sprite* JettonAni::GetNewSprite(std::int64_t score) {
    const int height = columnHeight(score);
    Sprite* column = Sprite::create("qisk/gui/jetton.png");
    column->setTextureRect({{}, {10, height}});
    column->setAnchorPoint(anchor::Bottom);

    m_secondColor = !m_secondColor;
    const std::size_t digits = std::to_string(score).size();
    Sprite* label = column->add(Sprite::create(m_secondColor ? "qisk/gui/jetton_bgc2.png" : "qisk/gui/jetton_bgc1.png"),
                                {5, height + 5});
    // The board allows 8 for each digit, so 1250 gets a width of 32 with the number centred at 16.
    label->setTextureRect({{}, {8 * digits, 11}});
    label->add(AddSpriteNumber(score, "jetton_num_"), {4 * digits, 5});
    return column;
}

void JettonAni::DoMoveAni() {
    float target = m_top ? -10 : 0;
    for (Node* column : m_columns->getChildren()) {
        column->stopAllActions();
        // Dividing the distance by the speed gives every column the same pace: 10 units take half
        // a second.
        column->runAction(act::moveTo(std::abs(target - column->getPosition().x) / kSlideSpeed, {target, 0}));
        target += m_top ? 10.f : -10.f;
    }
}

void JettonAni::OnFinishAni(float) {
    // AddJetton also calls this directly. The pending timer must go then, or it would soon take a
    // second column. The stack must not be empty here.
    unschedule(&JettonAni::OnFinishAni);
    m_columns->getChildren().front()->removeFromParent();
    DoMoveAni();
    if (!m_columns->getChildren().empty())
        scheduleOnce(&JettonAni::OnFinishAni, kColumnSeconds);
}

JettonManager::JettonManager()
    : m_stacks(addAtSeats<JettonAni>(this, [](Chair chair) { return make<JettonAni>(chair); })) {}

void JettonManager::SetMeChairID(Chair chair) {
    // A chair that is no seat matches none, so all the stacks go to the ordinary place.
    for (Chair seat = 0; seat < GAME_PLAYER; ++seat)
        m_stacks[seat]->SetSpecial(seat == chair);
}

void JettonManager::AddJetton(Chair chair, std::int64_t score) {
    if (isChair(chair) && score > 0)
        m_stacks[chair]->AddJetton(score);
}

} // namespace NsQisk
