// The stock actions that change one property of their node.
#include "engine/Action.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace engine::act {
namespace {

/// `Begin` looks at the node when the action starts and answers the function that applies a progress to it.
template <class Begin>
class Tween : public ActionInterval {
public:
    Tween(float seconds, Begin begin) : ActionInterval(seconds), m_begin(std::move(begin)) {}

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        m_apply = m_begin(*target);
    }

private:
    void update(float progress) override { m_apply(progress); }

    Begin m_begin;
    std::function<void(float)> m_apply;
};

template <class Begin>
Action* tween(float seconds, Begin begin) {
    return make<Tween<Begin>>(seconds, std::move(begin));
}

Action* instant(std::function<void(Node&)> change) {
    return tween(0, [change = std::move(change)](Node& node) { return [&change, &node](float) { change(node); }; });
}

Vec2 mix(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

Vec2 cubic(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

template <class Path>
Action* moveAlong(float seconds, Path offsetAt) {
    return tween(seconds, [offsetAt](Node& node) {
        return [&node, offsetAt, start = node.getPosition(), last = node.getPosition()](float progress) mutable {
            start += node.getPosition() - last;
            last = start + offsetAt(progress);
            node.setPosition(last);
        };
    });
}

auto turning(Node& node, float from, float to) {
    return [&node, from, to](float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

Action* fadeTo(float seconds, float opacity) {
    return tween(seconds, [opacity](Node& node) {
        return [&node, opacity, from = static_cast<float>(node.getOpacity())](float progress) {
            node.setOpacity(static_cast<std::uint8_t>(std::lerp(from, opacity, progress)));
        };
    });
}

} // namespace

Action* moveTo(float seconds, Vec2 position) {
    return tween(seconds, [position](Node& node) {
        return [&node, position, from = node.getPosition()](float t) { node.setPosition(mix(from, position, t)); };
    });
}

Action* moveBy(float seconds, Vec2 offset) {
    return moveAlong(seconds, [offset](float progress) { return offset * progress; });
}

Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.getPosition()](float t) {
            node.setPosition(cubic(from, control1, control2, end, t));
        };
    });
}

Action* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return moveAlong(seconds, [=](float progress) { return cubic({}, control1, control2, end, progress); });
}

Action* rotateTo(float seconds, float degrees) {
    return tween(seconds,
                 [degrees](Node& node) { return turning(node, std::fmod(node.getRotation(), 360.f), degrees); });
}

Action* rotateBy(float seconds, float degrees) {
    return tween(seconds,
                 [degrees](Node& node) { return turning(node, node.getRotation(), node.getRotation() + degrees); });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [to = Vec2{scaleX, scaleY}](Node& node) {
        return [&node, to, from = node.getScale()](float progress) {
            const Vec2 scale = mix(from, to, progress);
            node.setScale(scale.x, scale.y);
        };
    });
}

Action* fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action* blink(float seconds, int times) {
    return tween(seconds, [times](Node& node) {
        return [&node, times, wasVisible = node.isVisible()](float progress) {
            const bool inSecondHalf = std::fmod(progress * static_cast<float>(times), 1.f) >= 0.5f;
            node.setVisible(progress < 1 ? inSecondHalf : wasVisible);
        };
    });
}

Action* animate(Frames frames, float secondsPerFrame) {
    const auto count = static_cast<float>(frames.size());
    return tween(count * secondsPerFrame, [frames = std::move(frames), count](Node& node) {
        return [&frames, count, sprite = dynamic_cast<Sprite*>(&node)](float progress) {
            if (sprite && !frames.empty())
                sprite->setSpriteFrame(
                    *frames[std::min(static_cast<std::size_t>(progress * count), frames.size() - 1)]);
        };
    });
}

Action* delay(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action* call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

Action* show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action* removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

} // namespace engine::act
