// The lobby of a fishing match: the countdown to its start, and the buttons to sign up, to sit down and to see the
// ranking. The ranking comes from the hall server, over a short connection of the lobby's own, which gives up on a
// silent hall as the room list's does. The table owns it.
#pragma once

#include "Core/NetworkCheck.h"
#include "engine/Controls.h"
#include "engine/Label.h"
#include "net/NetDelegate.h"
#include "protocol/Hall.h"

class GameQisk;

namespace NsQisk {

class qelFishMidLayer : public engine::Layer, private NetListener {
public:
    explicit qelFishMidLayer(GameQisk& table);
    static qelFishMidLayer* create(GameQisk& table) { return engine::make<qelFishMidLayer>(table); }

    // What the table learns; it shows with the next `update`.
    void setMatch(std::int32_t state, std::int64_t needScore);
    /// `startTime` is on the device's clock.
    void setSchedule(std::int64_t startTime, std::string_view hours);
    void setSignedUp(bool signedUp) { m_bSignedUp = signedUp; }
    std::int32_t matchState() const { return m_nMatchState; }

    /// A room type that the texts do not know keeps the picture that is shown.
    void LoadBackImage(std::int32_t roomType);
    void update(float);

private:
    engine::Button* bindButton(std::string_view path, void (qelFishMidLayer::*action)());
    void FishMatchBaoming();
    void FishMatchEnter();
    void FishMatchRank();
    void layerClose();

    void doMission();
    void awaitReply();
    void ReplyTimeOut(float);
    void FlashRankInfo();
    void onConnected() override { doMission(); }
    void onMessageRead(TCP_Command command, wire::Payload payload) override;
    void onConnectTimeout() override;
    void onDisconnected(SocketStatus status) override;
    void onExceptionCaught(SocketStatus status) override;

    GameQisk& m_table;
    engine::RefPtr<NetDelegate> m_hall;
    NetworkCheck m_networkCheck;
    engine::Node* m_root;
    engine::Node* m_rankPanel;
    engine::AtlasLabel* m_countdown;
    engine::Button* m_signUp;
    engine::Button* m_enter;
    engine::Button* m_rank;
    std::int32_t m_nMatchState = 0;
    bool m_bSignedUp = false;
    std::int64_t m_lStartTime = 0;
    std::vector<tagMatchRankItem> m_RankList;
};

} // namespace NsQisk
