/*
 * Counts down from ten on a small board and calls back at zero. Being visible also means being
 * under way, so reset() has to hide the board before start() can work again.
 */
#include "Qisk/IdleCountdown.h"

using namespace engine;

namespace NsQisk {

IdleCountdown::IdleCountdown(std::function<void()> onTimeUp)
    : Sprite("qisk/cannon/m_piOneMinuteBack.png"), m_onTimeUp(std::move(onTimeUp)),
      m_pIdleDigits(add(make<AtlasLabel>("qisk/cannon/m_piOneMinuteTime.png", Size{20, 26}, '0'), {500, 27})) {
    setAnchorPoint({1, 1});
    reset();
}

void IdleCountdown::start() {
    if (isVisible())
        return;
    m_nIdleCount = 10;
    m_pIdleDigits->setString(std::to_string(m_nIdleCount));
    setVisible(true);
    // The repeats come on top of the first call, so 9 of them give the ten calls that take the
    // digits from 10 to 0.
    schedule(&IdleCountdown::OnOneMinuteUpdate, 1, m_nIdleCount - 1);
}

void IdleCountdown::reset() {
    setVisible(false);
    unscheduleAll();
}

void IdleCountdown::OnOneMinuteUpdate(float) {
    m_pIdleDigits->setString(std::to_string(--m_nIdleCount));
    if (m_nIdleCount == 0)
        m_onTimeUp();
}

} // namespace NsQisk
