/*
 * Sets the view, design resolution, scale factor and frame interval in turn, and pushes a scene
 * only once these are in place. The two background handlers mirror each other: animation first,
 * then music, then onExit() or onEnter() for whichever scene sceneToNotify() returns. Both ask for
 * that scene anew, so nothing is remembered between them.
 */
#include "Classes/AppShell.h"

#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Hall/WeChat.h"
#include "Hall/WelCome.h"
#include "engine/Audio.h"
#include "engine/Director.h"

using namespace engine;

namespace {

/// The screen that the pictures are drawn for.
constexpr Size kResourceSize{800, 480};

/// The running scene, unless that is the hall, whose connections and dialogs stay as they are in the background.
Scene* sceneToNotify() {
    Scene* scene = director().getRunningScene();
    // Null also when no scene is running, so callers test the result.
    return scene != session().m_pHallScene ? scene : nullptr;
}

} // namespace

AppShell::~AppShell() {
    director().closeScenes(); // the screens use both singletons as they go
    CGlobalConfig::Release();
    CGlobalUnit::Release();
}

SurfaceFormat AppShell::requestSurfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppShell::onLaunch() {
    // A view that is already set is kept. If no window can be made, the launch ends before any
    // scene exists.
    if (!director().getView()) {
        auto window = WindowView::create("Lobby", kDesignSize, requestSurfaceFormat());
        if (!window)
            return false;
        director().setView(std::move(window));
    }
    director().setDesignResolution(kDesignSize);
    // The smaller ratio counts; here 480 / 480 and 800 / 800 both give 1.
    director().setContentScaleFactor(
        std::min(kResourceSize.height / kDesignSize.height, kResourceSize.width / kDesignSize.width));
    director().setAnimationInterval(1.0 / 60);
    director().pushScene(WelCome::createScene());
    return true;
}

void AppShell::onWeChatAuthorised(const std::string& accessToken, const std::string& openId) {
    WeChat::onAuthorised(accessToken, openId);
}

void AppShell::onEnterBackground() {
    director().stopAnimation();
    audio().pauseBackgroundMusic();
    if (Scene* scene = sceneToNotify())
        scene->onExit();
    base::log("The application is in the background");
}

void AppShell::onEnterForeground() {
    director().startAnimation();
    audio().resumeBackgroundMusic();
    if (Scene* scene = sceneToNotify())
        scene->onEnter();
    base::log("The application is in the foreground");
}
