// The base of the modal panels of a table: a shade that swallows every touch, with one picture on it. A touch that
// ends outside that picture closes the panel.
#pragma once

#include "engine/Sprite.h"

class PanelOverlay : public engine::Layer {
protected:
    /// The picture stands `offset` from the middle of the screen.
    void buildOverlay(std::string_view picture, engine::Vec2 offset = {});
    /// The panel has been hidden by a touch outside.
    virtual void onTouchedOutside() = 0;
};
