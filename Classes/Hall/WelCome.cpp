#include "Hall/WelCome.h"

#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/Widgets.h"
#include "Hall/AddressPage.h"
#include "Hall/LoadList.h"
#include "Hall/LoginScene.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/Http.h"

using namespace engine;

namespace {

/// The sheets' frames are added this many loads before the end, so that they are there for the log-on scene.
constexpr int kLoadsAfterFrames = 10;

} // namespace

Scene* WelCome::createScene() {
    return Scene::create(engine::create<WelCome>(&WelCome::init));
}

bool WelCome::init() {
    if (const std::string installed = option("AddressList"); !installed.empty())
        session().m_vServerIP = base::split(installed, '|');
    getIPList();
    buildScreen();
    scheduleOnce(&WelCome::scheduleLoadRes, 0.1f);
    schedule(&WelCome::update);
    return true;
}

void WelCome::buildScreen() {
    const Vec2 centre = visibleCentre();
    addSprite(this, "loading/LoadingBk.png", centre);
    addSprite(this, "loading/pic_loadaddress.png", centre + Vec2{-1, 0});
    m_pStatusLabel = addLabel(this, "正在检测游戏更新版本...", 18, {255, 251, 2}, centre + Vec2{0, -200}, 1);
    addSprite(this, "loading/bg_Progress.png", centre + Vec2{0, -150}, 1);
    m_pProgress = add(ProgressBar::create("loading/pic_Progress.png"), centre + Vec2{0, -150}, 1);
    addVersionLabel(this, {253, 250, 3}, centre + Vec2{-352, -226});
}

void WelCome::getIPList() {
    http().get(option("AddressPage"), "GET immediate test1", onHttpRequestCompleted);
}

void WelCome::onHttpRequestCompleted(const HttpResponse& response) {
    constexpr std::size_t kLoggedBytes = 200;
    base::log("{} completed", response.tag);
    base::log("Content: {}", base::cutUtf8(response.body, kLoggedBytes));
    if (!response.succeeded) {
        base::log("response failed");
        base::log("error buffer: {}", response.error);
        return;
    }
    auto addresses = readAddressPage(response.body, CGlobalConfig::GetInstance()->GetSharedTables().addressCipher);
    for (const std::string& address : addresses)
        base::log("IP地址：{}", address);
    if (!addresses.empty())
        session().m_vServerIP = std::move(addresses);
}

void WelCome::scheduleLoadRes(float) {
    loadResources();
}

void WelCome::loadResources() {
    session().m_bIPv6 = isIpV6();
    m_vSheetNames = sheetsToLoad();
    const std::vector<std::string> images = picturesToLoad();
    m_nTotalCount = static_cast<int>(m_vSheetNames.size() + images.size());
    m_pStatusLabel->setString("正在加载游戏资源...");

    // The loader stays until the last of these has called back.
    const auto arrived = std::bind_front(&WelCome::loadCallBack, this);
    for (const std::string& sheet : m_vSheetNames)
        pictures().loadAsync(sheet + ".png", arrived);
    for (auto image = images.rbegin(); image != images.rend(); ++image)
        pictures().loadAsync(*image, arrived);
}

void WelCome::loadCallBack(const Texture* texture) {
    if (!texture)
        base::log("Empty File Load..");
    ++m_nLoadedCount;
    if (m_nLoadedCount == m_nTotalCount - kLoadsAfterFrames)
        for (const std::string& sheet : m_vSheetNames)
            pictures().addSheet(sheet);
    if (m_nLoadedCount == m_nTotalCount) {
        session().m_pHallScene = Login::createScene();
        director().replaceScene(session().m_pHallScene);
    }
}

void WelCome::update(float) {
    m_pProgress->setPercent(100.f * static_cast<float>(m_nLoadedCount) / static_cast<float>(m_nTotalCount));
    if (m_nLoadedCount == m_nTotalCount) {
        base::log("unschedule");
        unschedule(&WelCome::update);
    }
}
