#include "engine/Application.h"

#include "engine/Director.h"
#include "engine/Input.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {
namespace {

// After a stall (a blocking request, a dragged window) the game goes on from where it was and does not leap.
constexpr double kLongestFrame = 0.25;

Application* application = nullptr;

} // namespace

Application::Application() {
    application = this;
}

Application::~Application() {
    application = nullptr;
}

Application& Application::instance() {
    return *application;
}

int Application::run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    if (!onLaunch())
        return EXIT_FAILURE;
    for (auto last = Clock::now(); !director().hasEnded();) {
        const auto start = Clock::now();
        runFrame(Seconds(start - std::exchange(last, start)).count(), WhileStopped::AwaitEvent);
        // A little short of the interval, so that a display's own pace decides where there is one.
        std::this_thread::sleep_until(start + Seconds(director().getAnimationInterval() * 0.97));
    }
    return EXIT_SUCCESS;
}

void Application::runFrame(double seconds, WhileStopped whileStopped) {
    director().getView()->pollEvents(whileStopped == WhileStopped::AwaitEvent && !director().isAnimating());
    director().runFrame(std::clamp(seconds, 0.0, kLongestFrame));
}

void Application::setInBackground(bool inBackground) {
    if (std::exchange(m_inBackground, inBackground) == inBackground)
        return;
    input().cancelTouch();
    inBackground ? onEnterBackground() : onEnterForeground();
}

} // namespace engine
