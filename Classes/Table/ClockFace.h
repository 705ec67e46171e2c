// The game clock's picture with the seconds on it in one or two digits. The table owns it.
#pragma once

#include "engine/Sprite.h"

class ClockFace : public engine::Node {
public:
    /// The digits stand `digitLift` above the picture's middle.
    ClockFace(std::string_view picture, float digitLift);

    /// Shows 99 while more is left.
    void setSeconds(std::uint32_t seconds);

private:
    float m_digitLift;
    engine::Sprite* m_tens;
    engine::Sprite* m_units;
};
