/*
 * Draws one seat's cannon and reacts to its buttons. The look depends on whether the seat is the
 * player's own and on the bullet kind, so a change of either goes through `FinishFire`, which puts
 * the matching resting picture back. The buttons and the manager both set the multiple through
 * `SetMulriple`, which limits it, redraws it and lets it choose the bullet kind. All positions are
 * relative to the seat, which is why the top seats need their own for the score panel.
 */
#include "Qisk/CannonAni.h"

#include "Core/Helpers.h"
#include "Core/Widgets.h"
#include "Qisk/QiskGame.h"
#include "Qisk/pos_define.h"
#include "Table/Animation.h"

using namespace engine;

namespace NsQisk {
namespace {

struct Look {
    const char* name;
    Size board;
    float boardY;
    float panelX;
    // At the top seats the panel lies on the other side, so that it is to the right on the screen too.
    float topTextX;
    float topBackX;
};
constexpr Look kOwnLook{"me", {200, 60}, 0, 175, -305, -258};
constexpr Look kOtherLook{"other", {110, 60}, -15, 131, -213, -170};

// The two lines of the score panel: the name above the score, or below it at the top seats.
constexpr float kInnerLineY = 3;
constexpr float kOuterLineY = -10;
constexpr float kFireSeconds = 0.33f;
constexpr float kCoinSpeed = 300;
// Bounds the coins in flight at this seat when wins come faster than coins land.
constexpr std::size_t kMostCoins = 200;
/// One more coin flies for each of these that the score reaches.
constexpr struct {
    std::int64_t score;
    float x;
} kCoins[] = {{0, 0},           {100, 0},         {1'000, 0},          {10'000, -36},        {100'000, 36},
              {1'000'000, -72}, {10'000'000, 72}, {100'000'000, -108}, {1'000'000'000, 108}, {10'000'000'000, -144}};

void showPart(Sprite* sprite, std::string_view stem, const Look& look, Size size) {
    sprite->setPicture(fmt::format("qisk/cannon/{}_{}.png", stem, look.name));
    sprite->setTextureRect({{}, size});
}

Button* addStepButton(Node* parent, const std::string& stem, float x) {
    return parent->add(Button::create(stem + "1.png", stem + "2.png", stem + "3.png"), {x, -14});
}

/// 1, 10, 100 or 1000: the step grows tenfold at `firstLimit`, and at ten and a hundred times that.
std::int64_t stepAt(std::int32_t multiple, std::int32_t firstLimit) {
    // With a first limit of 10, 9 gives 1, 10 gives 10, 100 gives 100, and 1000 or more gives
    // 1000.
    return multiple < firstLimit ? 1 : multiple < 10 * firstLimit ? 10 : multiple < 100 * firstLimit ? 100 : 1000;
}

} // namespace

CannonAni::CannonAni(const GameConfig& config, Chair chair)
    : m_config(config), m_chair(chair), m_board(add(Sprite::create())), m_cannon(add(Sprite::create())),
      m_multipleBack(add(Sprite::create(), {0, -15})) {
    setName(fmt::format("cannon{}", chair));
    m_cannon->setAnchorPoint({0.5, 0.3});
    buildScorePanel();
    m_lockMark = hidden(add(Sprite::create()));
    add(Button::create("qisk/cannon/bt_board.png"))->onTouch([this](TouchEvent event) { OnBtShowScore(event); });
    m_coins = add(Node::create());
    m_multipleButtons = add(Node::create(), {}, 10);
    addStepButton(m_multipleButtons, "qisk/cannon/btadd", 69)->onClick([this] { OnBtAdd(); });
    addStepButton(m_multipleButtons, "qisk/cannon/btred", -69)->onClick([this] { OnBtRed(); });
    // These two come last because they fill the sprites, labels and buttons made above.
    dress();
    drawMultiple();
}

void CannonAni::buildScorePanel() {
    constexpr int kFontSize = 15;
    const bool top = isTopChair(m_chair);
    m_scorePanel = add(Node::create());
    m_scoreBack = m_scorePanel->add(Sprite::create());
    m_scoreBack->setAnchorPoint(top ? anchor::Left : anchor::Right);
    // Mirrored at the top seats, where the panel lies on the other side of the cannon.
    m_scoreBack->setScale(top ? -1 : 1, 1);
    m_name = QiskGame::createLabel(m_scorePanel, "", kFontSize, {-47, kInnerLineY});
    m_score = QiskGame::createLabel(m_scorePanel, "0", kFontSize, {-47, kOuterLineY});
    m_score->setName(fmt::format("score{}", m_chair));
    m_score->setColor({255, 158, 3});
    // Turned by the seat's rotation, so that the text is not upside down at a seat that is.
    for (Label* label : {m_name, m_score})
        label->setRotation(seatRotation(m_chair));
}

void CannonAni::SetSpecial(bool own) {
    if (std::exchange(m_own, own) != own)
        dress();
}

void CannonAni::dress() {
    const Look& look = m_own ? kOwnLook : kOtherLook;
    showPart(m_board, "board", look, look.board);
    showPart(m_multipleBack, "MulripeBack", look, {74, 28});
    showPart(m_scoreBack, "scoreback", look, {92, 38});
    m_board->setPosition({0, look.boardY});
    m_scorePanel->setPosition({look.panelX, -10});
    // This also undoes what the board button did: after a change of look, the panel is open at the
    // own seat and closed at the others.
    m_scorePanel->setVisible(m_own);
    m_multipleButtons->setVisible(m_own);
    // The other seats keep the places that `buildScorePanel` gave their texts.
    if (isTopChair(m_chair)) {
        m_name->setPosition({look.topTextX, kOuterLineY});
        m_score->setPosition({look.topTextX, kInnerLineY});
        m_scoreBack->setPosition({look.topBackX, 0});
    }
    // A shot still running has frames of the old look and would draw them over the new resting
    // picture.
    m_cannon->stopAllActions();
    FinishFire();
}

void CannonAni::SetNameScore(std::string_view gbkName, std::int64_t score) {
    m_name->setString(QiskGame::SwitchString(gbkName, 8, 6));
    SetFishScore(score);
}

void CannonAni::SetFishScore(std::int64_t score) {
    m_fishScore = score;
    m_score->setString(std::to_string(score));
}

void CannonAni::SetBulletKind(BulletKind kind) {
    if (std::exchange(m_bulletKind, kind) == kind)
        return;
    // The running shot shows the old kind, so it ends here and the new kind's resting picture
    // takes its place.
    m_cannon->stopAllActions();
    FinishFire();
}

void CannonAni::SetMulriple(std::int64_t multiple) {
    // Limited in 64 bits before the cast, so that a huge value becomes the maximum and is not cut
    // to some other number. The minimum is applied last and wins if the two limits contradict each
    // other.
    const auto allowed = static_cast<std::int32_t>(
        std::max<std::int64_t>(std::min<std::int64_t>(multiple, m_config.maxMultiple()), m_config.minMultiple()));
    // An unchanged multiple also leaves the bullet kind alone, even one that was set separately.
    if (std::exchange(m_multiple, allowed) == allowed)
        return;
    drawMultiple();
    SetBulletKind(GetBKind(m_multiple, m_bulletKind));
}

void CannonAni::drawMultiple() {
    m_multipleBack->removeAllChildren();
    m_multipleBack->add(AddSpriteNumber(m_multiple, "cannon_num_"), {37, 14});
}

void CannonAni::OnBtShowScore(TouchEvent event) {
    if (event == TouchEvent::Began)
        m_scorePanel->setVisible(!m_scorePanel->isVisible());
}

// Goes up 9, 10, 20 and so on to 100, 200, and from the maximum round to the minimum. A step past
// the maximum, such as 95 to 105 with a limit of 100, is cut back by `SetMulriple`.
void CannonAni::OnBtAdd() {
    stepMultiple(m_multiple == m_config.maxMultiple() ? m_config.minMultiple() : m_multiple + stepAt(m_multiple, 10));
}

// The limit is 20 here so that the way down retraces the way up: 20 goes to 10 by a step of ten,
// but 10 goes to 9 by a step of one. With a limit of 10, 10 would drop straight to 0.
void CannonAni::OnBtRed() {
    stepMultiple(m_multiple == m_config.minMultiple() ? m_config.maxMultiple() : m_multiple - stepAt(m_multiple, 20));
}

void CannonAni::stepMultiple(std::int64_t next) {
    // With a single allowed value there is nothing to step to, so the sound stays out too.
    if (m_config.minMultiple() == m_config.maxMultiple())
        return;
    PlaySound("sound/effect/cannonSwitch.mp3");
    SetMulriple(next);
}

std::string CannonAni::framePrefix() const {
    return fmt::format("cannon{}_{}_", cannonNumber(m_bulletKind), isIon(m_bulletKind) ? "ion" : m_own ? "me" : "norm");
}

void CannonAni::Fire(float degrees) {
    SetAngle180(degrees);
    // The own normal cannon has 6 frames and the others 10. Both shots take 0.33 seconds, so a
    // frame lasts 0.055 or 0.033 seconds.
    const int count = m_own && !isIon(m_bulletKind) ? 6 : 10;
    Frames frames = pictures().getFrames(framePrefix(), count);
    std::ranges::rotate(frames, frames.begin() + 1); // the resting frame comes last
    m_cannon->runAction(act::animate(std::move(frames), kFireSeconds / static_cast<float>(count)));
}

void CannonAni::FinishFire() {
    m_cannon->setPicture(framePrefix() + "0");
}

void CannonAni::LockFish(FishKind kind) {
    if (kind == FISH_NONE)
        return stopAndHide(m_lockMark);
    // Another seat may lock on any fish that its server names, but only the big ones have a picture.
    m_lockMark->setPicture(kind >= FISH_FIRST_LOCKABLE ? fmt::format("lock_flag_{}", kind) : "");
    // A visible mark is already circling; only its picture changes, and the movement goes on
    // without a jump.
    if (m_lockMark->isVisible())
        return;
    m_lockMark->setVisible(true);
    // The two curves are relative and cancel out, from a height of 50 up to 110 and back. A mark
    // that was stopped halfway must start here again, or its whole path would be shifted.
    m_lockMark->setPosition({0, 50});
    m_lockMark->runAction(act::repeatForever(act::sequence(
        {act::bezierBy(1, {30, 0}, {30, 60}, {0, 60}), act::bezierBy(1, {-30, 0}, {-30, -60}, {0, -60})})));
}

void CannonAni::AddGetScore(Vec2 from, std::int64_t score) {
    for (const auto& step : kCoins) {
        // The thresholds rise, so the first one missed ends the shower: a score of 25,000 reaches
        // 0, 100, 1,000 and 10,000 and sends four coins.
        if (score < step.score || m_coins->getChildren().size() >= kMostCoins)
            return;
        Sprite* coin = m_coins->add(Sprite::create(), from + Vec2{step.x, 0});
        QiskGame::runAnimation(coin, "coin2_", 2, true);
        // Each coin flies to the cannon's origin. The time comes from the common starting point,
        // so all coins of a win land together: from 600 away after 2 seconds.
        coin->runAction(act::sequence({act::moveTo(from.length() / kCoinSpeed, {}), act::removeSelf()}));
    }
}

} // namespace NsQisk
