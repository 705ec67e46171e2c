// The first scene. It puts the hall servers' addresses into the session, loads the pictures behind a progress bar,
// and replaces itself with the log-on scene.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace engine {
struct HttpResponse;
}

class WelCome : public engine::Layer {
public:
    static engine::Scene* createScene();

private:
    bool init();
    void buildScreen();
    void getIPList();
    /// The reply may come when the loader is long gone.
    static void onHttpRequestCompleted(const engine::HttpResponse& response);
    void scheduleLoadRes(float);
    void loadResources();
    void loadCallBack(const engine::Texture* texture);
    void update(float);
    static bool isIpV6() { return false; }

    engine::ProgressBar* m_pProgress = nullptr;
    engine::Label* m_pStatusLabel = nullptr;
    int m_nTotalCount = 1;
    int m_nLoadedCount = 0;
    std::vector<std::string> m_vSheetNames;
};
