/*
 * Adds the shade, the picture and a touch listener that hides the panel before it tells the
 * subclass.
 */
#include "Table/PanelOverlay.h"

#include "Core/Widgets.h"

using namespace engine;

void PanelOverlay::buildOverlay(std::string_view picture, Vec2 offset) {
    addSprite(this, "common/pic_Shade.png", visibleCentre());
    const Sprite* inside = addSprite(this, picture, visibleCentre() + offset);
    // The visibility test keeps a touch from closing a panel that is already hidden.
    addTouchListener({.mode = TouchMode::Swallow, .ended = [this, inside](const Touch& touch) {
                          if (!isVisible() || inside->containsWorldPoint(touch.location))
                              return;
                          setVisible(false);
                          onTouchedOutside();
                      }});
}
