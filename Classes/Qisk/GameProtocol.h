// The fishing game's side of the wire: it checks each of the server's records and hands it to the layers that it
// concerns, and writes the client's. The controller owns it.
#pragma once

#include "Qisk/QiskRules.h"

namespace NsQisk {

class GameManager;
struct SttBullet;

class GameProtocol {
public:
    explicit GameProtocol(GameManager& game) : m_game(game) {}

    /// These answer whether the message was applied.
    bool OnEventSocket(std::uint16_t sub, wire::Payload payload);
    bool OnEventSceneMessage(std::uint8_t status, wire::Payload payload);

    void setOwnUser(std::uint32_t userID) { m_strUserKey = std::to_string(userID); }

    void sendShot(const CMD_C_UserFire& shot);
    void SendCatchFish(std::int32_t fishId, const SttBullet& bullet);
    void SendCatchSweepFish(const CMD_C_CatchSweepFish& report);
    void SendHitFishZT(std::int32_t fishId);
    void SendAndroidAngle();
    /// Buys fish score for all coins that are not exchanged yet, or gives it all back. The cannon shows the result
    /// at once; the server does not repeat it.
    void SendExchangeFishScore(bool up);
    /// A buy-in has gone out that the server has not answered yet.
    bool isBuyingIn() const { return m_bBuyingIn; }

private:
    template <wire::IsRecord Record>
    bool handle(wire::Payload payload, void (GameProtocol::*handler)(const Record&));

    void OnSubGameConfig(const CMD_S_GameConfig& config);
    bool OnSubFishTrace(wire::Payload payload);
    void OnSubExchangeFishScore(const CMD_S_ExchangeFishScore& exchange);
    void OnSubUserFire(const CMD_S_UserFire& echo);
    void followOthersLock(SttBullet& shot);
    void OnSubCatchFish(const CMD_S_CatchFish& caught);
    void OnSubBulletIonTimeout(const CMD_S_BulletIonTimeout& timeout);
    void OnSubCatchSweepFish(const CMD_S_CatchSweepFish& sweep);
    void OnSubCatchSweepFishResult(const CMD_S_CatchSweepFishResult& result);
    void OnSubHitFishZT(const CMD_S_HitFishZT& hit);
    void OnSubSwitchScene(const CMD_S_SwitchScene& formation);
    void OnSubCheckCode(const CMD_S_CheckCode& challenge);
    void pay(Chair chair, std::int64_t score);
    std::string scrambleKey() const;

    GameManager& m_game;
    std::array<std::int64_t, GAME_PLAYER> m_lExchangeScore{};
    std::string m_strUserKey;
    bool m_bBuyingIn = false;
};

} // namespace NsQisk
