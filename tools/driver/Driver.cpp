/*
 * Moves the application on by whole frames, each a sixtieth of a second on the stopped clock.
 * Input goes through `feed`, which delivers it and runs a frame, and `step` runs as many frames as
 * its time asks for; both end in `runFrame`. What the application plays, shows as an alert or asks
 * of Java collects in `m_events`, which the recorders share, until `takeEvents` fetches it.
 */
#include "driver/Driver.h"

#include "base/Clock.h"
#include "desktop/Host.h"
#include "driver/Recorders.h"
#include "engine/EditBox.h"
#include "engine/Files.h"
#include "engine/Input.h"

#include <stdexcept>

using namespace engine;

Driver::Driver(const Options& options) : m_events(std::make_shared<EventLog>()) {
    // Set before the host is made, so that whatever starts with it already reads the stopped
    // clock.
    base::clock::set(base::clock::now());
    m_host = std::make_unique<Host>(options, recordSounds(m_events), recordJavaCalls(m_events, options.data));
    if (const auto problem = m_host->findProblem())
        throw std::runtime_error(*problem);
    director().setView(recordAlerts(m_events, AppShell::kDesignSize));
    m_host->application().onLaunch();
    // This frame has no length: neither the clock nor `m_frames` moves.
    director().runFrame(0, Director::Drawing::Skip);
}

// Defined here because `Host` is incomplete in the header. `m_javaThreads` is the last member and
// so goes first, which joins the threads while the host and the log still exist.
Driver::~Driver() = default;

void Driver::runFrame() {
    // Each step is rounded so that sixty of them make exactly a second.
    const auto timeAt = [](std::int64_t frame) {
        // The division cuts down to 16666, 33333 and 50000 microseconds, so the steps are 16666,
        // 16667 and 16667 long. Taking differences of total times keeps the error from adding up.
        return std::chrono::microseconds(frame * 1'000'000 / kFramesPerSecond);
    };
    base::clock::advance(timeAt(m_frames + 1) - timeAt(m_frames));
    ++m_frames;
    if (m_beforeFrame)
        m_beforeFrame();
    // Waiting here keeps the frame from depending on how fast pictures load.
    pictures().awaitLoads();
    director().runFrame(1.0 / kFramesPerSecond, Director::Drawing::Skip);
    if (hasEnded())
        director().closeScenes();
}

void Driver::step(double seconds) {
    // Rounded to the nearest frame: 0.5 seconds are 30 frames, 0.03 are 2, and 0 still runs one.
    for (long long frames = std::max(1LL, std::llround(seconds * kFramesPerSecond)); frames > 0; --frames)
        runFrame();
}

void Driver::feed(const std::function<void()>& event) {
    // In the background the event is dropped, but the frame below still runs.
    if (director().isAnimating())
        event();
    runFrame();
}

void Driver::down(Vec2 point) {
    feed([=] { input().touchDown(point); });
}

void Driver::move(Vec2 point) {
    feed([=] { input().touchMove(point); });
}

void Driver::up(Vec2 point) {
    feed([=] { input().touchUp(point); });
}

void Driver::tap(Vec2 point) {
    // Both halves fall in the same frame, whereas `down` and `up` called in turn take one each.
    feed([=] {
        input().touchDown(point);
        input().touchUp(point);
    });
}

bool Driver::type(std::string_view text) {
    EditBox* box = EditBox::lastTapped();
    // Returns before `feed`, so no frame passes.
    if (!box)
        return false;
    feed([=] {
        box->beginEditing();
        box->setText({});
        box->insert(text);
        EditBox::endEditing();
    });
    return true;
}

void Driver::back() {
    feed([] { input().releaseKey(KeyCode::Back); });
}

void Driver::background() {
    m_host->application().setInBackground(true);
}

void Driver::foreground() {
    m_host->application().setInBackground(false);
}

void Driver::wechat(std::string accessToken, std::string openId) {
    m_javaThreads.emplace_back(&AppShell::onWeChatAuthorised, std::move(accessToken), std::move(openId));
}

std::vector<ShownNode> Driver::nodes() const {
    std::vector<ShownNode> shown;
    if (Scene* scene = director().getRunningScene())
        scene->walk(&Node::isVisible, [&](const Node& node) {
            NodeDescription description = node.describe();
            shown.push_back({std::string(description.kind), node.getName(), std::move(description.picture),
                             std::move(description.text), description.enabled, node.toWorld().bounds(node.localBox())});
        });
    return shown;
}

std::vector<DriverEvent> Driver::takeEvents() {
    return m_events->take();
}

DriverStats Driver::stats() const {
    return {Node::liveCount(), files().missing(), director().getView()->renderer().uploadCount()};
}

bool Driver::shot(const std::string& pngPath) {
    // The other frames skip drawing, so the scene must be drawn now for the picture to show its
    // present state.
    director().drawScene();
    return director().getView()->renderer().saveFrame(pngPath);
}

bool Driver::hasEnded() const {
    return director().hasEnded();
}
