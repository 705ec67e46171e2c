// The real application without a window or a sound device. Its clock moves only when told; its sockets are real.
// There is one at a time. `hall-driver` and the tests both work through this class.
#pragma once

#include "desktop/Options.h"
#include "engine/Geometry.h"

#include <functional>
#include <memory>
#include <set>
#include <thread>
#include <variant>
#include <vector>

class EventLog;
class Host;

/// A visible node of the running scene.
struct ShownNode {
    std::string kind;
    std::string name;
    std::string picture;
    std::string text;
    bool enabled = true;
    engine::Rect box; ///< on the screen, in design coordinates
};

/// A sound, music, an alert, or a call of the Java method that `what` names.
struct DriverEvent {
    using Argument = std::variant<std::string, double>;

    std::string what;
    std::vector<Argument> args;

    bool operator==(const DriverEvent&) const = default;
};

struct DriverStats {
    int nodes = 0;
    std::set<std::string> missing;
    int uploads = 0;
};

class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Launches the application, with the clock stopped where it stands. Throws `std::runtime_error` with the
    /// reason when the application cannot run.
    explicit Driver(const Options& options);
    ~Driver();

    /// Runs before every frame; this is where a server in the same thread gets its turn.
    void beforeEachFrame(std::function<void()> hook) { m_beforeFrame = std::move(hook); }
    /// At least one frame, without drawing.
    void step(double seconds = 0);

    // Each of these is followed by one frame.
    void down(engine::Vec2 point);
    void move(engine::Vec2 point);
    void up(engine::Vec2 point);
    void tap(engine::Vec2 point);
    /// Replaces the text of the edit box that was tapped last. False when there is none.
    bool type(std::string_view text);
    void back();

    void background();
    void foreground();
    /// Makes the WeChat callback on a thread of its own, and does not wait for it.
    void wechat(std::string accessToken, std::string openId);
    void awaitWechat() { m_javaThreads.clear(); }

    /// In drawing order.
    std::vector<ShownNode> nodes() const;
    /// Those since the last call.
    std::vector<DriverEvent> takeEvents();
    DriverStats stats() const;
    bool shot(const std::string& pngPath);
    bool hasEnded() const;

private:
    void runFrame();
    /// Hands input to the engine, unless the application is in the background, and runs a frame.
    void feed(const std::function<void()>& event);

    std::shared_ptr<EventLog> m_events;
    std::unique_ptr<Host> m_host;
    std::function<void()> m_beforeFrame;
    std::int64_t m_frames = 0;
    std::vector<std::jthread> m_javaThreads;
};
