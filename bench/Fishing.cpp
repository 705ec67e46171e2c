// A crowded fishing table: 300 fish in view, and 120 bullets that are replaced as their nets close.
#include "Core/GlobalUnit.h"
#include "Frames.h"
#include "Qisk/Bullet.h"
#include "Qisk/GameManager.h"
#include "Qisk/GameQisk.h"
#include "base/Random.h"
#include "engine/Director.h"

using namespace NsQisk;

namespace {

constexpr int kFish = 300;
constexpr std::size_t kBullets = 120;
constexpr int kFrames = 300;

// Feeds the game manager its records directly and keeps the number of bullets level while frames
// are timed.
class CrowdedSea {
public:
    CrowdedSea() {
        // The table stays off the stage, so it never connects; only a controller of its goes on.
        session().SetCurrentGameServer(&m_room);
        m_table = engine::make<GameQisk>();
        engine::Scene* scene = engine::Scene::create();
        m_game = GameManager::create(*m_table.get(), scene);
        engine::director().pushScene(scene);

        CMD_S_GameConfig config{1, 1, 1, 1, 9900};
        config.nFishSpeed.fill(1);
        config.nFishBoxWidth.fill(60);
        config.nFishBoxHeight.fill(30);
        config.nBulletSpeed.fill(20);
        receive(SUB_S_GAME_CONFIG, config);
        for (int id = 1; id <= kFish; ++id) {
            // Each fish starts at a random point in view and heads for x 1400; `id % 10` spreads
            // the 300 evenly, 30 to each value.
            const CMD_S_FishTrace::Point start{base::randomBetween(50, 1000), base::randomBetween(200, 568)};
            receive(SUB_S_FISH_TRACE, CMD_S_FishTrace{{start, {1400.f, base::randomBetween(0, 768)}}, 2, id % 10, id});
        }
        // Runs before any timing, so the measured frames do not include the fish being set up.
        m_app.driver().step(4);
    }

    void update() {
        // Fires only what is missing: 120 shots on the first call, later as many as have ended
        // since. The loop ends only because each shot raises the count.
        while (m_game->bullets().count() < kBullets) {
            const auto chair = static_cast<Chair>(++m_shots % GAME_PLAYER);
            // The spread of 1.5 is just under a quarter turn, about 1.571, so shots from the top
            // and from the bottom keep to opposite halves of the circle.
            const float heading = (isTopChair(chair) ? 0 : engine::kPi) + base::randomBetween(-1.5f, 1.5f);
            receive(SUB_S_USER_FIRE, CMD_S_UserFire{0, m_shots, chair, INVALID_CHAIR, heading, 1});
        }
        m_app.driver().step();
    }

private:
    // Goes straight to the protocol handler, so no socket or frame decoding is involved.
    void receive(std::uint16_t sub, const auto& record) {
        m_game->protocol().OnEventSocket(sub, wire::bytesOf(record));
    }

    // Declared first and so destroyed last, because the session holds its address. m_table comes
    // after m_app and is released before it.
    tagGameServer m_room;
    bench::App m_app;
    engine::RefPtr<GameQisk> m_table;
    GameManager* m_game = nullptr;
    int m_shots = 0;
};

void FishingFrame(benchmark::State& state) {
    CrowdedSea sea;
    bench::timeFrames(state, [&] { sea.update(); });
}
BENCHMARK(FishingFrame)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

// Uses the same sea and the same update as FishingFrame, so that only the way of timing differs.
void FishingFrameFloor(benchmark::State& state) {
    CrowdedSea sea;
    bench::timeFloor(state, [&] { sea.update(); });
}
BENCHMARK(FishingFrameFloor)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

} // namespace
