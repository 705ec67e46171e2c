// A betting table whose six areas hold as many chips as they show, with its clock and its refresh running.
#include "Betting/ChipAreas.h"
#include "Core/GlobalUnit.h"
#include "Frames.h"
#include "TwoCard/GameTwoCard.h"
#include "engine/Director.h"
#include "support/ScriptedPeer.h"

using namespace NsBetting;

namespace {

constexpr std::uint8_t kAreas = 6;
constexpr int kFrames = 300;

// Fills the table through messages from a scripted server, all in the constructor, so that update
// has only the running table to step.
class FullTable {
public:
    FullTable() {
        session().m_dwCurrentIP = InetAddress::resolve("127.0.0.1").value();
        session().SetCurrentGameServer(&m_room);
        engine::director().pushScene(GameTwoCard::createScene());
        // The server gets its turn ahead of each frame, so it and the table advance together
        // during the setup.
        m_app.driver().beforeEachFrame([this] { m_server.poll(); });
        m_app.driver().step(0.1);

        send(MAIN_GR_USER, SUB_GR_USER_ENTER,
             tagUserEnterHead{.cbUserStatus = USER_STATUS_PLAYING, .lScore = 1'000'000});
        send(MAIN_GR_GAME, SUB_S_GAME_START, CMD_S_GameStart{1, 1'000'000'000, 1'000'000, 90});
        // Each area gets kMostChips chips, with the four gold values in turn: chip 5 takes the one
        // at index 1.
        for (std::size_t chip = 0; chip < ChipAreas::kMostChips; ++chip)
            for (std::uint8_t area = 1; area <= kAreas; ++area)
                send(MAIN_GR_GAME, SUB_S_PLACE_JETTON, CMD_S_PlaceJetton{2, area, betting::szJettonGold[chip % 4]});
        m_app.driver().step(2);
        // Ends the polling, so that the measured frames contain no work of the server.
        m_app.driver().beforeEachFrame({});
    }

    void update() { m_app.driver().step(); }

private:
    void send(std::uint16_t main, std::uint16_t sub, const auto& record) {
        m_server.send(main, sub, wire::bytesOf(record));
    }

    // Members are built in this order, and m_room reads the port of m_server, so the server has to
    // come first.
    ScriptedPeer m_server;
    tagGameServer m_room{.wServerPort = m_server.port(), .wServerType = SERVER_TYPE_ORDINARY};
    bench::App m_app;
};

void BettingFrame(benchmark::State& state) {
    FullTable table;
    bench::timeFrames(state, [&] { table.update(); });
}
// With manual time the library reports what the benchmark hands it, not the length of the loop.
// The fixed count makes each run cover the same number of frames.
BENCHMARK(BettingFrame)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

// Steps the same kind of table as BettingFrame; a change to one belongs in both, or their times no
// longer compare.
void BettingFrameFloor(benchmark::State& state) {
    FullTable table;
    bench::timeFloor(state, [&] { table.update(); });
}
BENCHMARK(BettingFrameFloor)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

} // namespace
