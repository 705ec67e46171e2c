// The application object. The host makes the one instance; it sets the engine up, runs the first scene, follows
// the app into the background and back, and releases the configuration and the session at the end.
#pragma once

#include "engine/Application.h"

class AppShell : public engine::Application {
public:
    static constexpr engine::Size kDesignSize{800, 480};

    ~AppShell() override;

    engine::SurfaceFormat requestSurfaceFormat() const override;
    bool onLaunch() override;

    /// The WeChat app's answer. Called on a Java thread, which it blocks for one web request.
    static void onWeChatAuthorised(const std::string& accessToken, const std::string& openId);

private:
    void onEnterBackground() override;
    void onEnterForeground() override;
};
