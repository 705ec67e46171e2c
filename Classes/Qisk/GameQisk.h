// The fishing table: the table frame round the controller, which runs the game, and round the lobby and the result
// board of a match. Its scene owns it.
#pragma once

#include "Table/TableFrame.h"
#include "engine/Sprite.h"
#include "protocol/FishMatch.h"

#include <ctime>

namespace NsQisk {
class GameManager;
class MatchLayer;
class qelFishMidLayer;
} // namespace NsQisk

class GameQisk : public TableFrame {
public:
    GameQisk();
    static engine::Scene* createScene();

    void onExit() override;

    bool IsLookonMode() const { return false; }
    bool IsSingleMode() const { return users().empty(); }
    void OnRunGame() { ensureConnected(); }
    void initGameClientEngine() { SetGameStatus(GAME_STATUS_FREE); }
    /// Closes a match screen: a seated player asks to leave, and any other leaves at once.
    void menuDisconnect2(int button);

    static std::time_t systime_to_timet(const _SYSTEMTIME& time);

private:
    void onEventSceneMessage(std::uint8_t status, wire::Payload payload) override;
    void onGameMessage(std::uint16_t sub, wire::Payload payload) override;
    void onOtherMessage(TCP_Command command, wire::Payload payload) override;
    void onLogonFailure(const std::string& text) override;
    void onLogonFinish() override;
    void onRequestRefused(const std::string& text) override { showFarewell(text); }
    void beforeUserEnter(tagUserInfo&) override { m_statusBeforeEnter = me().cbUserStatus; }
    void onUserEnter(const tagUserInfo& user) override;
    void onUserLeave(const tagUserInfo& user) override;
    void onUsersForgotten() override;
    void onLeaving() override;

    void onUserSit(const tagUserInfo& user);
    void updateLobbyForOwnUser();
    void onKeyReleased();
    bool isSeated() const { return me().wTableID != INVALID_TABLE && me().wChairID != INVALID_CHAIR; }
    void sendOptionOnce();

    /// Made, hidden, when it is first needed.
    NsQisk::qelFishMidLayer& lobby();
    void ShowFishMatchMidLayer();
    void onMatchInfo(const NsQisk::CMD_GR_MatchInfo& info);
    void onSignUpResult(wire::Payload payload);
    void onMatchText(wire::Payload payload);
    void OnSocketSubCountDown();
    void OnSocketSubMatchResult(wire::Payload payload);

    NsQisk::GameManager* m_pGameManager;
    NsQisk::qelFishMidLayer* m_pFishMatchMidLayer = nullptr;
    NsQisk::MatchLayer* m_pMatchLayer = nullptr;
    engine::Sprite* m_pCountDownSprite;
    std::uint8_t m_statusBeforeEnter = USER_STATUS_NULL;
    bool m_bOptionSent = false;
    bool m_cannonHoldsCoins = false; ///< the scene record has filled the own cannon
};
