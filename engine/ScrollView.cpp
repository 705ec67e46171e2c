/*
 * Scrolls a container inside a clipped view by moving it along one axis. The offset is 0 at the
 * near end (left or bottom) and lowestOffset at the far end: a view of 300 over content of 1000
 * runs from 0 to -700. A touch moves the container while measureSpeed samples it; letting go swaps
 * measureSpeed for glide, which runs on, springs back from beyond an end and stops itself.
 * ListView stacks items downwards from the container's top.
 */
#include "engine/ScrollView.h"

#include "engine/Input.h"
#include "engine/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kDragThreshold = 6;    // less than this is a shaky tap
constexpr float kOvershootGrip = 0.4f; // how much of a drag counts beyond the ends
constexpr float kGlideFriction = 4;    // the share of its speed that a glide loses per second
constexpr float kSpringRate = 14;      // the same for the distance beyond an end
constexpr float kRestingSpeed = 8;

class Rows : public Node {
public:
    Rows() { cullChildren(); }
};

} // namespace

class ScrollView::Bar : public Node {
public:
    Bar(const ScrollView& view, float width, Vec2 inset) : m_view(view), m_width(width), m_inset(inset) {}

private:
    void draw(Renderer& renderer, const Placement& placement) override {
        constexpr float kShortest = 20;
        const float range = m_view.lowestOffset();
        if (range == 0)
            return;
        const Size view = m_view.getContentSize();
        const float window = m_view.along(view);
        const float track = window - 2 * m_inset.y;
        // The bar is to its track as the window is to the content: 300 over 1000 gives 90 on a
        // track of 300. At offset -350 it starts at (300 - 90) * 0.5 = 105. The clamp holds it on
        // the track while the content is beyond an end.
        const float length = std::max(kShortest, track * window / (window - range));
        const float start = m_inset.y + (track - length) * std::clamp(m_view.offset() / range, 0.f, 1.f);
        renderer.fill(m_view.m_direction == Direction::Vertical
                          ? Rect{{view.width - m_inset.x - m_width, start}, {m_width, length}}
                          : Rect{{start, m_inset.x}, {length, m_width}},
                      placement, getColor());
    }

    const ScrollView& m_view;
    float m_width;
    Vec2 m_inset;
};

ScrollView::ScrollView(Size viewSize, Node* container) : m_container(add(container ? container : make<Rows>())) {
    setContentSize(viewSize);
    setClipping(true);
    if (!container)
        m_container->setContentSize(viewSize);
    addTouchListener({.mode = TouchMode::Scroll,
                      .began = [this](const Touch& touch) { return touchBegan(touch); },
                      .moved = [this](const Touch& touch) { touchMoved(touch); },
                      .ended = [this](const Touch&) { touchEnded(); },
                      .cancelled = [this](const Touch&) { touchEnded(); }});
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    size = {std::max(size.width, view.width), std::max(size.height, view.height)};
    const Vec2 growth{0, size.height - getInnerContainerSize().height};
    m_container->setContentSize(size);
    // Growth lowers the offset so that the top stays in place: in a view of 300, going from 400 to
    // 1000 high turns -100 into -700, again the top. The new size is set first because
    // lowestOffset reads it.
    m_container->setPosition(withOffset(std::clamp(offset() - along(growth), lowestOffset(), 0.f)));
}

void ScrollView::setScrollBar(float width, Color color, Vec2 inset) {
    constexpr std::uint8_t kOpacity = 140;
    if (m_bar)
        m_bar->removeFromParent();
    m_bar = add(make<Bar>(*this, width, inset), {}, 1);
    m_bar->setColor(color);
    m_bar->setOpacity(kOpacity);
}

void ScrollView::jumpToTop() {
    jumpTo(lowestOffset());
}

void ScrollView::jumpToBottom() {
    jumpTo(0);
}

void ScrollView::jumpTo(float value) {
    // A glide still running would carry the container on from its new place.
    unschedule(&ScrollView::glide);
    m_container->setPosition(withOffset(value));
}

Vec2 ScrollView::withOffset(float value) const {
    const Vec2 present = getContentOffset();
    return m_direction == Direction::Horizontal ? Vec2{value, present.y} : Vec2{present.x, value};
}

float ScrollView::lowestOffset() const {
    return std::min(0.f, along(getContentSize()) - along(getInnerContainerSize()));
}

float ScrollView::overshoot() const {
    return offset() - std::clamp(offset(), lowestOffset(), 0.f);
}

void ScrollView::reportEnd(float offsetBefore) {
    if (!m_onEndReached)
        return;
    // Reports the step that arrives at an end, not the time spent resting there.
    if (offsetBefore < 0 && offset() >= 0)
        m_onEndReached(End::Near);
    else if (offsetBefore > lowestOffset() && offset() <= lowestOffset())
        m_onEndReached(End::Far);
}

bool ScrollView::touchBegan(const Touch&) {
    m_holding = acceptsDrag();
    m_dragging = false;
    if (m_holding) {
        unschedule(&ScrollView::glide);
        schedule(&ScrollView::measureSpeed);
        m_speed = 0;
        m_lastOffset = offset();
    }
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    if (!m_holding)
        return;
    // Until the drag begins, the distance counts from the start of the touch, so slow moves add
    // up: three of 2 reach the threshold of 6, and that step moves the whole 6.
    const Vec2 from = m_dragging ? touch.previous : touch.start;
    const float distance = along(convertToNodeSpace(touch.location) - convertToNodeSpace(from));
    if (!m_dragging && std::abs(distance) < kDragThreshold)
        return;
    if (!std::exchange(m_dragging, true))
        input().captureTouch(this);
    const float before = offset();
    dragBy(distance);
    reportEnd(before);
}

void ScrollView::touchEnded() {
    unschedule(&ScrollView::measureSpeed);
    // Even a tap needs the glide: it may have stopped one beyond an end, and the content must
    // still spring back.
    if (std::exchange(m_holding, false))
        dragEnded();
}

void ScrollView::dragBy(float distance) {
    // The grip depends on where the step begins: from -10 a drag of 30 reaches 20, and a further
    // 10 adds 4.
    m_container->setPosition(withOffset(offset() + distance * (overshoot() != 0 ? kOvershootGrip : 1)));
    if (!m_bounces)
        m_container->setPosition(withOffset(offset() - overshoot()));
}

void ScrollView::dragEnded() {
    schedule(&ScrollView::glide);
}

void ScrollView::measureSpeed(float seconds) {
    constexpr float kSmoothing = 0.3f;
    // A sample pulls the speed 0.3 of the way: from 0, a steady 100 gives 30, then 51. Holding the
    // finger still lets the speed fade before the glide.
    if (seconds > 0)
        m_speed = std::lerp(m_speed, (offset() - std::exchange(m_lastOffset, offset())) / seconds, kSmoothing);
}

void ScrollView::glide(float seconds) {
    const float before = offset();
    m_container->setPosition(withOffset(offset() + m_speed * seconds));
    const float beyond = overshoot();
    m_speed *= std::exp(-seconds * (beyond != 0 ? 3 * kSpringRate : kGlideFriction));
    // At 60 frames per second, 20 beyond shrinks to about 15.8 in one frame. Within 0.5, or
    // without bouncing, it snaps to the end, so that the glide can finish.
    const float stillBeyond = m_bounces && std::abs(beyond) > 0.5f ? beyond * std::exp(-seconds * kSpringRate) : 0;
    m_container->setPosition(withOffset(offset() - beyond + stillBeyond));
    if (stillBeyond == 0 && std::abs(m_speed) < kRestingSpeed)
        unschedule(&ScrollView::glide);
    reportEnd(before);
}

void ListView::pushBackItem(Node* item) {
    const float heightBefore = getInnerContainerSize().height;
    // The height is counted once, here, so the item must have its final size already.
    m_itemsHeight += item->getContentSize().height;
    setInnerContainerSize({0, m_itemsHeight});
    const Size inner = getInnerContainerSize();
    // Earlier items rise by the height that the container gained, before the new one is added, or
    // it would be shifted too. In a view of 300, three items of 100 land at 200, 100 and 0; a
    // fourth makes the container 400, lifts them by 100 and takes 0.
    for (Node* earlier : getContainer()->getChildren())
        earlier->setPosition(earlier->getPosition() + Vec2{0, inner.height - heightBefore});
    item->setAnchorPoint(anchor::Bottom);
    getContainer()->add(item, {inner.width / 2, inner.height - m_itemsHeight});
}

} // namespace engine
