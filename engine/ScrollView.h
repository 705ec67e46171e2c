// A window, anchored at its bottom left, onto a larger container that the finger drags along one axis. It glides
// after a flick and springs back from beyond its ends. A drag that begins on a child cancels that child's touch.
#pragma once

#include "engine/Node.h"

namespace engine {

class ScrollView : public Node {
public:
    enum class Direction { Vertical, Horizontal };
    /// The container's bottom or left end is the near one.
    enum class End { Near, Far };

    /// Without a container of the caller's, the view makes one of its own size, which draws only the children
    /// whose box is in view.
    explicit ScrollView(Size viewSize = {}, Node* container = nullptr);
    static ScrollView* create(Size viewSize) { return make<ScrollView>(viewSize); }

    /// The content goes in here.
    Node* getContainer() const { return m_container; }
    /// The container is never smaller than the view. Its top edge stays where it is, as far as the ends allow.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return m_container->getContentSize(); }

    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    void setBounceEnabled(bool bounces) { m_bounces = bounces; }
    /// The bar shows while the content is longer than the view. `inset` keeps it from the side (x) and the ends (y).
    void setScrollBar(float width, Color color = kWhite, Vec2 inset = {2, 4});

    /// The container's position in the view.
    Vec2 getContentOffset() const { return m_container->getPosition(); }
    void jumpToTop();
    void jumpToBottom();
    /// Hears when a drag or its glide brings an end of the container into view.
    void onEndReached(std::function<void(End)> handler) { m_onEndReached = std::move(handler); }

    NodeDescription describe() const override { return {"scroll"}; }

protected:
    // The steps of a drag, for views that settle differently. Offsets are along the view's axis.
    virtual bool acceptsDrag() const { return true; }
    virtual void dragBy(float distance);
    virtual void dragEnded();

    float along(Vec2 vector) const { return m_direction == Direction::Horizontal ? vector.x : vector.y; }
    float along(Size size) const { return along(Vec2{size.width, size.height}); }
    float offset() const { return along(getContentOffset()); }
    Vec2 withOffset(float value) const;
    /// The offset that shows the far end of the container; the near end shows at 0.
    float lowestOffset() const;

private:
    class Bar;

    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded();
    void jumpTo(float value);
    void measureSpeed(float seconds);
    void glide(float seconds);
    float overshoot() const;
    void reportEnd(float offsetBefore);

    Node* m_container;
    Bar* m_bar = nullptr;
    Direction m_direction = Direction::Vertical;
    bool m_bounces = false;
    bool m_holding = false;
    bool m_dragging = false;
    float m_speed = 0;
    float m_lastOffset = 0;
    std::function<void(End)> m_onEndReached;
};

/// A vertical scroll view that stacks its items from the top, centred.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;
    static ListView* create(Size viewSize) { return make<ListView>(viewSize); }

    void pushBackItem(Node* item);

private:
    float m_itemsHeight = 0;
};

} // namespace engine
