#include "Core/ShadeLayer.h"

#include "Core/GlobalConfig.h"
#include "Core/PopupLayer.h"
#include "Core/Widgets.h"

using namespace engine;

ShadeLayer* ShadeLayer::create() {
    return engine::create<ShadeLayer>(&ShadeLayer::init);
}

bool ShadeLayer::init() {
    swallowTouches(this);
    setShadeSprite(Sprite::create("common/pic_Shade.png"));
    return true;
}

void ShadeLayer::setShadeSprite(Sprite* shade) {
    if (m_shade)
        m_shade->removeFromParent();
    m_shade = add(shade, visibleCentre(), -1);
    m_shade->setContentSize(visibleSize());
}

Sprite* ShadeLayer::addBackground(std::string_view picture) {
    return addSprite(this, picture, visibleCentre());
}

Button* ShadeLayer::addCloseButton(const Sprite* background, Vec2 inset) {
    const Rect box = background->getBoundingBox();
    return addButton(this, "room/bt_DialogClose", Vec2{box.right(), box.top()} - inset, [this] { close(); });
}

void tellScreenUnreadable() {
    PopupLayer::showUnlessShown(chinese("ScreenUnreadable"));
}
