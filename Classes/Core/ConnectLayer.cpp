/*
 * Builds the shade, the box, the ring and the label once in init, after which setVisible and
 * setContent only change the ring's turning and the text.
 */
#include "Core/ConnectLayer.h"

#include "Core/Widgets.h"

#include <fmt/core.h>

using namespace engine;

ConnectLayer* ConnectLayer::create() {
    return engine::create<ConnectLayer>(&ConnectLayer::init);
}

ConnectLayer* ConnectLayer::addTo(Node* screen) {
    constexpr int kZOrder = 100;
    return hidden(screen->add(create(), {}, kZOrder));
}

bool ConnectLayer::init() {
    const Vec2 centre = visibleCentre();
    addSprite(this, "common/pic_Shade.png", centre, 1);
    addSprite(this, "loading/bg_Connect.png", centre, 1);
    m_ring = addSprite(this, "loading/pic_ConnectRang.png", centre + Vec2{75, 0}, 1);
    m_label = addLabel(this, {}, 18, kWhite, centre + Vec2{-108, -33}, 1, anchor::BottomLeft);
    swallowTouches(this);
    return true;
}

void ConnectLayer::setVisible(bool visible) {
    Layer::setVisible(visible);
    m_label->setString({});
    // Showing an overlay that is already shown would otherwise set a second rotation going on the
    // ring.
    m_ring->stopAllActions();
    if (visible)
        m_ring->runAction(act::repeatForever(act::rotateTo(1, -720)));
}

// Call it after setVisible, which empties the label. Attempt 0 is displayed too.
void ConnectLayer::setContent(int attempt) {
    if (attempt >= 0)
        m_label->setString(fmt::format("尝试连接服务器：{}", attempt));
}
