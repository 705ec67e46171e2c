// Fishing with three robots. The client reports every hit, the robots' too, and chance decides what is caught. Each
// shot and catch is booked at once.
#pragma once

#include "practice-server/games/FishingSea.h"
#include "practice-server/rooms/Table.h"

namespace practice {

class FishingGame : public Table {
public:
    explicit FishingGame(const TableSetup& setup) : Table(setup, NsQisk::GAME_PLAYER) {}

    /// The seat waits a while for a player whose app is in the background.
    bool holdsPlayer() const override;

protected:
    void onOpen() override;
    void onLoggedOn() override;
    void onSceneWanted() override;
    bool onGameMessage(const Request& request) override;
    void onClose() override {}

    /// What the chair has to fire with, and its changes: coins, unless a match says otherwise.
    virtual std::int64_t funds(Chair chair) const { return occupant(chair)->score; }
    virtual void book(Chair chair, std::int64_t change) { settle(chair, change); }

    void takeSeats();
    void startSea();
    /// No more fish come, and shots and hits count for nothing.
    void stopSea() { m_fishing = false; }

private:
    struct Shot {
        Chair chair;
        std::int32_t kind;
        std::int32_t multiple;
    };
    struct Sweep {
        std::int32_t fishID;
        FishingSea::Fish fish;
        std::int64_t stake;
    };

    void onBeat();
    void sendChallenge();
    template <class Record>
    std::optional<Record> unscramble(const Request& request) const;
    void onFire(const Request& request);
    void onAims(const Request& request);
    void fire(Chair chair, const NsQisk::CMD_C_UserFire& shot);
    void onHit(const Request& request);
    void catchFish(const Shot& shot, std::int32_t fishID, FishingSea::Fish fish);
    void onSweep(const Request& request);
    void onBossHit(const Request& request);
    void onCheckCode(const Request& request);

    FishingSea m_sea{random()};
    std::map<std::int32_t, Shot> m_bullets; ///< in flight, by id
    std::int32_t m_lastBulletID = 0;
    std::int32_t m_lastLostBulletID = 0; ///< up to this one, they were fired on an earlier connection
    std::optional<Sweep> m_sweep;
    std::optional<NsQisk::CMD_C_CheckCode> m_expectedAnswer;
    std::array<bool, NsQisk::GAME_PLAYER> m_ion{};
    int m_beats = 0;
    double m_nextShoal = 0;
    double m_nextSwitch = 0;
    double m_lastSeen = 0;
    bool m_fishing = false;
};

} // namespace practice
