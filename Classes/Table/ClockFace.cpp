/*
 * Shows a number with two digit sprites, which setSeconds repaints and arranges.
 */
#include "Table/ClockFace.h"

#include "Core/Widgets.h"

#include <fmt/core.h>

namespace {

constexpr float kHalfSpacing = 10;

} // namespace

ClockFace::ClockFace(std::string_view picture, float digitLift) : m_digitLift(digitLift) {
    addSprite(this, picture, {});
    m_tens = addSprite(this, "pic_TimerNum_0", {-kHalfSpacing, digitLift});
    m_units = addSprite(this, "pic_TimerNum_0", {});
}

// 7 hides the tens and puts the units in the middle; 42 puts the 4 at -10 and the 2 at 10.
void ClockFace::setSeconds(std::uint32_t seconds) {
    seconds = std::min(seconds, 99u);
    m_tens->setVisible(seconds >= 10);
    m_tens->setPicture(fmt::format("pic_TimerNum_{}", seconds / 10));
    m_units->setPosition({seconds >= 10 ? kHalfSpacing : 0, m_digitLift});
    m_units->setPicture(fmt::format("pic_TimerNum_{}", seconds % 10));
}
