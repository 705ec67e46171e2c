/*
 * Scales layout coordinates to the visible screen, picks sound files by fish kind, and builds
 * controls and looping animations for the table. The animation makers build on one another:
 * GetAnimationRepeat counts the frames and makes the loop, runAnimation puts it on a sprite, and
 * GetFishSpeedRepeatFrameAction wraps it so that its pace can be changed later.
 */
#include "Qisk/QiskGame.h"

#include "Core/Helpers.h"
#include "base/Random.h"
#include "engine/Audio.h"

using namespace engine;

namespace NsQisk::QiskGame {
namespace {

constexpr Size kLayout{1366, 768};
constexpr FishKind kFirstTalker = 9;
constexpr FishKind kLastTalker = 16;
constexpr FishKind kJellyfish = 6;

// The number of recordings for a kind, where 0 means that it is silent. Kinds 9 to 15 have two,
// kind 16 has three, and kinds 20 to 23 have one.
int voiceCount(FishKind kind) {
    if (kind >= kFirstTalker && kind <= kLastTalker)
        return kind == kLastTalker ? 3 : 2;
    return kind >= FISH_BOSS && kind <= FISH_SUPER_BOMB ? 1 : 0;
}

} // namespace

float GetHscale() {
    return GetGameView().width / kLayout.width;
}

float GetVscale() {
    return GetGameView().height / kLayout.height;
}

float Getscale() {
    // The geometric mean of the two axis scales. A view twice as wide as the layout and just as
    // high gives the root of 2, about 1.41.
    const Size view = GetGameView();
    return static_cast<float>(std::sqrt(double{view.width} * view.height / kLayout.width / kLayout.height));
}

Vec2 toView(Vec2 layoutPoint) {
    return {layoutPoint.x * GetHscale(), layoutPoint.y * GetVscale()};
}

bool IsPtInView(Vec2 point) {
    return Rect{{}, GetGameView()}.contains(point);
}

std::string SwitchString(std::string_view gbk, int limit, int cut) {
    return omitString(gbk, limit, cut);
}

void PlayFishSound(FishKind kind) {
    // File names count from 1 while kinds and random numbers count from 0, so kind 16 plays one of
    // fish17_1 to fish17_3.
    if (const int voices = voiceCount(kind))
        PlaySound(fmt::format("sound/effect/fish{}_{}.mp3", kind + 1, base::randomBelow(voices) + 1));
}

void PlayMaidFishSound(FishKind kind) {
    if (kind == FISH_BOSS)
        PlaySound(fmt::format("sound/effect/maidfish{}_{}.mp3", kind + 1, base::randomBelow(3) + 1));
}

void PlayBackMusic() {
    audio().playBackgroundMusic("sound/bgm/bgm3.mp3");
}

void StopBackMusic() {
    audio().stopBackgroundMusic();
}

Label* createLabel(Node* parent, std::string_view text, int fontSize, Vec2 position) {
    Label* label = parent->add(Label::create(text, fontSize), position);
    label->setAlignment(HAlign::Centre, VAlign::Centre);
    return label;
}

Button* createMenu(Node* menu, std::string_view picture, std::function<void()> callback, Vec2 position, bool visible) {
    Button* item = menu->add(Button::create(picture), position);
    item->onClick(std::move(callback));
    item->setVisible(visible);
    return item;
}

Action* GetAnimationRepeat(std::string_view prefix, float time, bool perFrame) {
    int count = 0;
    // Counting stops at the first missing number, so frames must be numbered from 0 without a gap.
    while (pictures().hasFrame(fmt::format("{}{}", prefix, count)))
        ++count;
    // Leaving here also keeps the division by count below from meeting a zero.
    if (count == 0)
        return nullptr;
    // With perFrame, a time of 3 seconds over 12 frames gives each 0.25 seconds.
    return act::repeatForever(
        act::animate(pictures().getFrames(prefix, count), perFrame ? time / static_cast<float>(count) : time));
}

void runAnimation(Sprite* sprite, const std::string& prefix, float time, bool perFrame) {
    // Frame 0 is set first, so the sprite has a picture even when there is nothing to animate.
    sprite->setPicture(prefix + "0");
    if (Action* animation = GetAnimationRepeat(prefix, time, perFrame))
        sprite->runAction(animation);
}

Speed* GetFishSpeedRepeatFrameAction(FishKind kind, float time) {
    // The range check must come before pictureKind, which indexes its table without one.
    if (!isFishKind(kind) || kind == FISH_SUPER_BOMB)
        return nullptr;
    const FishKind picture = pictureKind(kind);
    // Kinds made up of other fish borrow a member's frames: kind 24 has picture 3 and swims with
    // fish4_. The jellyfish takes three times as long for its cycle.
    Action* swim =
        GetAnimationRepeat(fmt::format("fish{}_", picture + 1), picture == kJellyfish ? 3 * time : time, true);
    return swim ? act::speed(swim, 1) : nullptr;
}

} // namespace NsQisk::QiskGame
