// Sprites that are shown only while they play.
#pragma once

#include "engine/Sprite.h"

/// The frames `prefix` + 0 to `prefix` + (count - 1).
struct FrameAnimation {
    const char* prefix;
    int count;
    float secondsPerFrame;
};

engine::Action* animate(const FrameAnimation& animation);

/// Stops what the node is doing, shows it for as long as `action` lasts, hides it, and then calls `done`.
void showFor(engine::Node* node, engine::Action* action, std::function<void()> done = {});
void playOnce(engine::Sprite* sprite, const FrameAnimation& animation, std::function<void()> done = {});
void stopAndHide(engine::Node* node);
