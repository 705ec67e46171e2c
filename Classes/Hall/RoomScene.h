// The room list of the game that was chosen in the lobby. Before it hands the player to a table it checks that a
// hall server can be reached, since that address is also the game server's. The scene stack owns it.
#pragma once

#include "Hall/HallRequester.h"
#include "protocol/Hall.h"

class MatchInfoLayer;
class RoomItem;
class WebLayer;

class Room : public engine::Layer, private HallRequester::Client {
public:
    enum Mission { MISSION_MATCH_INFO = 10, MISSION_ONLINE_COUNTS = 19, MISSION_ENTER_GAME = 21 };

    static engine::Scene* createScene();

    void activeMission(Mission mission) { m_requester->activeMission(mission); }
    void menuEnterRoomCallback(RoomItem* row);
    void menuEnterMatchCallback(RoomItem* row);

private:
    bool init();
    void buildHeader();
    void buildRows();
    void menuMatchRuleCallback();
    void menuBackCallback();
    void onKeyReleased(engine::KeyCode key);

    void doMission(int mission) override;
    void sendGetMatchInfo();
    void sendGetOnline();
    void sendEnterGame();
    void OnEnterGame(float);

    void onAnswer(int mission, TCP_Command command, wire::Payload payload) override;
    void onRankItem(const tagMatchRankItem& item);
    void onRankFinish();
    void onOnlineCounts(wire::Payload payload);
    void onOnlineFinish();

    HallRequester* m_requester = nullptr;
    MatchInfoLayer* m_ranking = nullptr;
    WebLayer* m_matchRules = nullptr;
    std::vector<RoomItem*> m_rows;
    RoomItem* m_chosenRow = nullptr;
    std::vector<tagMatchRankItem> m_rankItems;
};
