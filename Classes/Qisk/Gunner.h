// The own cannon's trigger: it turns touches into aim and shots under the firing rules, and notices a player who has
// stopped firing. The controller owns it.
#pragma once

#include "Qisk/QiskRules.h"
#include "engine/Node.h"

namespace NsQisk {

class GameManager;

class Gunner : public engine::Node {
public:
    /// With more bullets and nets than this on the table, the own cannon waits.
    static constexpr std::size_t kMostBullets = 20;

    explicit Gunner(GameManager& game);

    void onExit() override;

    void setAutoFire(bool on);
    /// Fires while a finger is down or auto-fire is on.
    void onTick();
    bool isIdle() const;

    /// The server has charged a shot; `change` is negative.
    void onShotEchoed(std::int64_t change);
    /// The game starts afresh, so shots that were not echoed never will be.
    void restart();

private:
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchEnded();
    void aim(const engine::Touch& touch);
    bool mayFire() const;
    void SendUserFire();
    void buyIn();
    void markActive();

    GameManager& m_game;
    bool m_bAutoFire = false;
    int m_nHoldCount = 0;
    std::int64_t m_lLastFireTime;
    std::int64_t m_lLastBuyInTime;
    std::int64_t m_lPendingScore = 0; ///< the cost of the shots that the server has not echoed yet
};

} // namespace NsQisk
