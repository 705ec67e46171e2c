/*
 * Splits a fish between two nodes: the fish node carries the way, while the body and its child
 * sprites carry the animation, the tint timer and the fade. Pausing or stopping the way therefore
 * leaves the body moving. Both ends of a life, the end of the way and the end of the fade, meet in
 * FinishFish, which hands the fish to FishManager::FreeFish.
 */
#include "Qisk/Fish.h"

#include "Core/Helpers.h"
#include "Qisk/FishManager.h"
#include "Qisk/GameManager.h"
#include "Qisk/HitShapes.h"
#include "Qisk/MathAide.h"
#include "Qisk/Message.h"
#include "Qisk/QiskGame.h"
#include "Qisk/SwimActions.h"
#include "Qisk/pos_define.h"

using namespace engine;

namespace NsQisk {
namespace {

constexpr float kSpeedStepsPerSecond = 30;
constexpr float kHaloSpacing = 72;
constexpr float kFlashSeconds = 0.3f;
constexpr float kDyingSpeed = 4;
constexpr float kFadeSeconds = 1;
constexpr float kDriftSeconds = 3;
constexpr Color kHitColor{255, 0, 0};

Action* GetRotateByForever(float secondsPerTurn) {
    return act::repeatForever(act::rotateBy(secondsPerTurn, 360));
}

// The endless turn is wrapped in a Speed so that CatchFish can hasten it later.
Speed* GetSpeedRotateByForever() {
    return act::speed(GetRotateByForever(3.14f), 1);
}

} // namespace

Fish::Fish(GameManager& game, FishKind kind, std::int32_t id, Node* group)
    : m_game(game), m_group(group), m_kind(kind), m_body(add(Sprite::create())) {
    setTag(id);
    setVisible(false);
}

// Needs at least two points. With three, the middle one serves as both control points of the
// curve.
void Fish::SetPath(std::span<const Vec2> points) {
    const bool curved = points.size() > 2;
    const float length = curved ? MathAide::GetLengthByBezier(points) : MathAide::CalcDistance(points[0], points[1]);
    // A configured speed of 4 becomes 120 units a second, so a way 1200 long takes 10 seconds.
    const float speed = m_game.config().GetFishSpeed(m_kind) * kSpeedStepsPerSecond;
    // A fish that could never arrive is gone at once.
    const float seconds = speed > 0 ? length / speed : 0;
    setPosition(points[0]);
    SetAction(curved ? act::bezierTo(seconds, points[1], points[1], points[2]) : act::moveTo(seconds, points[1]));
}

void Fish::SetAction(Action* way) {
    RunAniFrame();
    // FinishFish follows the way in one sequence, so the length of the way is also the life of a
    // fish that nobody catches. The pause after it holds everything until RunFish.
    runAction(act::spawn({act::sequence({way, act::call([this] { FinishFish(); })}), ArctionFish::create()}));
    SetTopFish(true);
}

void Fish::RunAniFrame() {
    const int halos = haloCount(m_kind);
    for (int index = 0; index < halos; ++index) {
        // Centres the row on the fish: three halos lie at -72, 0 and 72, two at -36 and 36.
        const Vec2 place{static_cast<float>(2 * index + 1 - halos) * kHaloSpacing / 2, 0};
        animate(m_body->add(Sprite::create("qisk/fish/halo.png"), place), GetSpeedRotateByForever());
        swim(m_body->add(Sprite::create(), place));
    }
    if (m_kind == FISH_SUPER_BOMB) {
        m_body->setPicture("qisk/fish/fish24.png");
        m_body->setTextureRect({{}, {120, 120}});
        animate(m_body, GetSpeedRotateByForever());
    } else if (halos == 0) {
        swim(m_body);
    }
    set_fish_mulriple(m_game.config().GetFishMultiple(m_kind));
}

void Fish::swim(Sprite* sprite) {
    animate(sprite, QiskGame::GetFishSpeedRepeatFrameAction(m_kind, 1));
}

void Fish::animate(Sprite* sprite, Speed* animation) {
    // A sprite without an animation is not listed as a part either, so tint and the faster dying
    // animation pass it by.
    if (!animation)
        return;
    sprite->runAction(animation);
    m_parts.push_back({sprite, animation});
}

void Fish::set_fish_mulriple(std::int32_t multiple) {
    if (m_kind != FISH_BOSS)
        return;
    if (m_multipleLabel)
        m_multipleLabel->removeFromParent();
    m_multipleLabel = add(AddSpriteNumber(multiple, "score_num_"), {0, 100}, 1);
}

void Fish::RunFish() {
    const Size box{m_game.config().GetFishBoundingBoxWidth(m_kind), m_game.config().GetFishBoundingBoxHeight(m_kind)};
    // A box of 60 by 80 has its corners 50 from the middle, so the reach is 51 and its square
    // 2601.
    const float reach = box.centre().length() + 1; // the margin keeps rounding from deciding a hit on a corner
    m_reachSquared = reach * reach;
    setBox(box);
    setAlive(true);
    setVisible(true);
    // The end of the freeze wakes only ordinary fish, so a formation must not heed it.
    SetTopFish(!m_group && m_game.fish().isFrozen());
    m_game.message().AddFish(m_kind);
}

Vec2 Fish::GetAniPos() const {
    if (!m_group)
        return getPosition();
    const float rotation = m_group->getRotation();
    // A fish in a group has a position relative to that group, so the group's rotation and place
    // are added here. With no rotation, a group at (900, 300) and a fish at (-50, 20) give (850,
    // 320).
    return m_group->getPosition() + (rotation == 0 ? getPosition() : turned(getPosition(), toRadians(-rotation)));
}

bool Fish::IsFishLiveAndInView() const {
    return getAlive() && QiskGame::IsPtInView(GetAniPos());
}

bool Fish::IsHitBullet(Vec2 bullet) const {
    // Every bullet asks every fish in every step, and nearly all are far apart.
    const Vec2 gap = bullet - GetAniPos();
    // Comparing squares saves a root, and this cheap test comes before the view test and the
    // turned box.
    if (gap.x * gap.x + gap.y * gap.y > m_reachSquared || !IsFishLiveAndInView())
        return false;
    return BoundingBox::CreateBoundingBox(getBox(), GetAniPos(), toRadians(-getRotation())).ComputeCollision(bullet);
}

void Fish::HitBullet() {
    tint(kHitColor);
    // On the body, whose timers go on while the fish is frozen.
    m_body->schedule(
        "restore", [this](float) { tint(kWhite); }, kFlashSeconds, 1);
}

void Fish::tint(Color color) {
    for (const Part& part : m_parts)
        part.sprite->setColor(color);
}

bool Fish::CatchFish(Chair chair, std::int64_t score) {
    if (!getAlive())
        return false;
    // From here on the fish can be neither hit nor targeted, and a second catch returns false.
    setAlive(false);
    // Ends the way, so its FinishFish can no longer free the fish in the middle of the fade.
    stopAllActions();
    if (m_multipleLabel)
        std::exchange(m_multipleLabel, nullptr)->removeFromParent();
    if (m_group)
        runAction(act::moveBy(kDriftSeconds, m_catchDrift));
    for (const Part& part : m_parts)
        part.animation->setSpeed(kDyingSpeed);
    // The fade runs on the body, so a fish that is frozen still fades and is freed.
    m_body->runAction(act::sequence({act::fadeOut(kFadeSeconds), act::call([this] { FinishDie(); })}));
    if (score > 0)
        showScore(chair, score);
    PlaySound("sound/effect/catch.mp3");
    QiskGame::PlayFishSound(m_kind);
    return true;
}

void Fish::showScore(Chair chair, std::int64_t score) {
    Node* holder = add(Node::create(), {}, 2);
    // Taking off the fish's own rotation leaves only that of the seat. The label then bobs along
    // the holder's axes, not the fish's.
    holder->setRotation(SwitchAngle(seatRotation(chair) - getRotation(), false, false));
    const auto bob = [](float by) { return act::moveBy(0.5f, {0, by}); };
    holder->add(AddSpriteNumber(score, "score_num_"))
        ->runAction(act::repeatForever(act::sequence({bob(7), bob(-5), bob(-5), bob(7)})));
}

void Fish::FinishFish() {
    m_game.fish().FreeFish(this);
}

} // namespace NsQisk
