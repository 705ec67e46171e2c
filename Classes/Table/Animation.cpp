#include "Table/Animation.h"

using namespace engine;

Action* animate(const FrameAnimation& animation) {
    return act::animate(pictures().getFrames(animation.prefix, animation.count), animation.secondsPerFrame);
}

void showFor(Node* node, Action* action, std::function<void()> done) {
    node->stopAllActions();
    node->setVisible(true);
    node->runAction(done ? act::sequence({action, act::hide(), act::call(std::move(done))})
                         : act::sequence({action, act::hide()}));
}

void playOnce(Sprite* sprite, const FrameAnimation& animation, std::function<void()> done) {
    // The action takes its first step in the next frame; until then the last run's end must not show.
    sprite->setPicture(std::string(animation.prefix) + "0");
    showFor(sprite, animate(animation), std::move(done));
}

void stopAndHide(Node* node) {
    node->stopAllActions();
    node->setVisible(false);
}
