// The overlay with the turning ring that a screen shows while it connects. It swallows every touch. Each screen
// that needs one owns its own.
#pragma once

#include "engine/Label.h"

class ConnectLayer : public engine::Layer {
public:
    static ConnectLayer* create();
    /// A new overlay on top of `screen`, hidden.
    static ConnectLayer* addTo(engine::Node* screen);

    /// Showing and hiding both clear the attempt number.
    void setVisible(bool visible) override;
    /// Says which address of the list is being tried. A negative number changes nothing.
    void setContent(int attempt);

private:
    bool init();

    engine::Node* m_ring = nullptr;
    engine::Label* m_label = nullptr;
};
