// What all parts of the fishing table share: the map from its layout space of 1366 by 768 to the screen, voices,
// music, and the makers of its labels, menu items and animations.
#pragma once

#include "Qisk/QiskRules.h"
#include "Table/PictureNumber.h"
#include "engine/Controls.h"
#include "engine/Label.h"

namespace NsQisk {

inline engine::Sprite* AddSpriteNumber(std::int64_t value, std::string_view prefix) {
    return numberChangeToImage(value, 0, prefix, NumberAlign::Centre);
}

namespace QiskGame {

inline engine::Size GetGameView() {
    return engine::visibleSize();
}
float GetHscale();
float GetVscale();
/// For lengths and speeds that belong to no axis.
float Getscale();
engine::Vec2 toView(engine::Vec2 layoutPoint);
bool IsPtInView(engine::Vec2 point);

/// A GBK text, shortened, as UTF-8.
std::string SwitchString(std::string_view gbk, int limit, int cut);

void PlayFishSound(FishKind kind);
void PlayMaidFishSound(FishKind kind);
void PlayBackMusic();
void StopBackMusic();

/// Centred on its position.
engine::Label* createLabel(engine::Node* parent, std::string_view text, int fontSize, engine::Vec2 position);
engine::Button* createMenu(engine::Node* menu, std::string_view picture, std::function<void()> callback,
                           engine::Vec2 position, bool visible);

/// Plays the frames `prefix` + 0, 1 and so on for ever; null when there are none. `time` is that of the whole cycle
/// when `perFrame` shares it out among the frames, and otherwise that of each.
engine::Action* GetAnimationRepeat(std::string_view prefix, float time, bool perFrame);
/// Runs that animation on a sprite, which shows its first frame at once.
void runAnimation(engine::Sprite* sprite, const std::string& prefix, float time, bool perFrame);
/// The kind's swimming, which a catch can speed up; null for a kind that does not swim.
engine::Speed* GetFishSpeedRepeatFrameAction(FishKind kind, float time);

} // namespace QiskGame
} // namespace NsQisk
