// Ten seconds' warning for a player who has not fired for a minute. The controller owns it.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace NsQisk {

class IdleCountdown : public engine::Sprite {
public:
    explicit IdleCountdown(std::function<void()> onTimeUp);

    /// One that has started runs on.
    void start();
    void reset();

private:
    void OnOneMinuteUpdate(float);

    std::function<void()> m_onTimeUp;
    engine::AtlasLabel* m_pIdleDigits;
    int m_nIdleCount = 0;
};

} // namespace NsQisk
