// What fish and bullets have in common: a place, a box, and a life that ends before their node does.
#pragma once

#include "engine/Node.h"

namespace NsQisk {

class BoxBody : public engine::Node {
public:
    /// Where it is on the screen.
    virtual engine::Vec2 GetAniPos() const = 0;

    bool getAlive() const { return m_alive; }
    void setAlive(bool alive) { m_alive = alive; }
    engine::Size getBox() const { return m_box; }
    void setBox(engine::Size box) { m_box = box; }

private:
    bool m_alive = false;
    engine::Size m_box;
};

} // namespace NsQisk
