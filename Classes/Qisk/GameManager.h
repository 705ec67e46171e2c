// The controller of the fishing game. It builds the layers from the sea floor up, runs the game tick, decides what a
// hit leads to, and is how the layers reach one another. The table owns it.
#pragma once

#include "Qisk/FishRelease.h"
#include "Qisk/GameConfig.h"
#include "Qisk/GameProtocol.h"
#include "Qisk/Thread.h"

#include <ctime>

class GameQisk;
struct tagUserInfo;

namespace NsQisk {

class Bingo;
class Bullet;
class BulletManager;
class CannonManager;
class GameScene;
class Gunner;
class IdleCountdown;
class JettonManager;
class LockFishManager;
class Message;
class SoundSetting;

class GameManager : public engine::Layer, public Thread {
public:
    static constexpr float kTickSeconds = 0.033f;

    explicit GameManager(GameQisk& table);
    ~GameManager() override;
    static GameManager* create(GameQisk& table, engine::Node* parent);
    /// Null away from the fishing table.
    static GameManager* GetInstance() { return game_manager_; }

    GameQisk& table() const { return m_table; }
    Chair ownChair() const;
    const GameConfig& config() const { return m_config; }
    GameProtocol& protocol() { return m_protocol; }
    FishRelease& release() { return m_release; }
    Gunner& gunner() const { return *m_gunner; }
    GameScene& scene() const { return *m_pGameScene; }
    FishManager& fish() const { return *m_pFishManager; }
    BulletManager& bullets() const { return *m_pBulletManager; }
    CannonManager& cannons() const { return *m_pCannonManager; }
    LockFishManager& locks() const { return *m_pLockFishManager; }
    JettonManager& jettons() const { return *m_pJettonManager; }
    Bingo& bingo() const { return *m_pBingo; }
    SoundSetting& soundSetting() const { return *m_pSoundSetting; }
    Message& message() const { return *m_pMessage; }
    IdleCountdown& idleCountdown() const { return *m_pIdleBack; }

    /// Resets the cannons and starts the timers.
    void startGame(const GameConfig& config);
    /// Empties the sea and stops the timers and all sound. Messages are still handled.
    void ClearGame();
    /// Clears the game and asks to leave; the table goes when the server says that the player has stood up, or when it
    /// has said nothing for as long as a hall server may.
    void OnMsgBtGoBack();
    void stop() override { m_bActive = false; }
    bool isPlaying() const { return m_bActive; }

    void SendSocketData(std::uint16_t sub, wire::Bytes payload = {});
    template <wire::IsRecord Record>
    void SendSocketData(std::uint16_t sub, const Record& record) {
        SendSocketData(sub, wire::bytesOf(record));
    }

    void OnEventUserEnter(const tagUserInfo& user);
    void OnEventUserLeave(Chair chair);
    void OnSystemMessage(std::string text);
    void HitBulletFish(Bullet& bullet, Fish& target);

    /// Leaves at once; for a timer.
    void OnTimeOutGame(float);
    /// Plays a scene switch without a server.
    void Test();

private:
    void OnTime(float seconds);
    void OnTimeSendAndroidAngle(float) { m_protocol.SendAndroidAngle(); }
    void OnFinishScene();
    void reportHit(const SttBullet& shot, const Fish& target);

    static inline GameManager* game_manager_ = nullptr;

    GameQisk& m_table;
    GameConfig m_config;
    GameProtocol m_protocol{*this};
    Gunner* m_gunner;
    GameScene* m_pGameScene;
    FishManager* m_pFishManager;
    FishRelease m_release;
    BulletManager* m_pBulletManager = nullptr;
    CannonManager* m_pCannonManager = nullptr;
    LockFishManager* m_pLockFishManager = nullptr;
    JettonManager* m_pJettonManager = nullptr;
    Bingo* m_pBingo = nullptr;
    SoundSetting* m_pSoundSetting = nullptr;
    Message* m_pMessage = nullptr;
    IdleCountdown* m_pIdleBack = nullptr;
    std::time_t m_nLastMaidTime = 0;
    bool m_bActive = true;
};

} // namespace NsQisk
