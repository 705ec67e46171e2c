#include "desktop/DesktopBridge.h"

#include "base/FileIo.h"
#include "base/Log.h"
#include "engine/Director.h"
#include "engine/WindowView.h"

#include <random>

using namespace engine;

namespace {

constexpr std::size_t kMachineIdDigits = 15;
constexpr const char* kAlertTitle = " 温馨提示 ";

// The id is also a visitor's password, so it does not come from the generator that `--seed` sets.
std::string drawMachineId() {
    std::random_device entropy;
    std::string id;
    while (id.size() < kMachineIdDigits)
        id += static_cast<char>('0' + entropy() % 10);
    return id;
}

} // namespace

DesktopBridge::DesktopBridge(const std::string& dataFolder) {
    const std::string path = dataFolder + "/machine-id";
    m_machineId = base::readFile(path).value_or("");
    if (m_machineId.size() == kMachineIdDigits && m_machineId.find_first_not_of("0123456789") == std::string::npos)
        return;
    m_machineId = drawMachineId();
    if (!base::replacePrivateFile(path, m_machineId))
        base::logError("The machine id could not be stored in {}", path);
}

std::string DesktopBridge::getAndroidInfo() {
    return fmt::format("|{}|||||desktop", m_machineId);
}

float DesktopBridge::getScreenBrightness() {
    return director().getBrightness();
}

void DesktopBridge::setScreenBrightness(float brightness) {
    director().setBrightness(brightness);
}

void DesktopBridge::setClipboard(const std::string& text) {
    WindowView::setClipboard(text);
}

void DesktopBridge::Alipay(const Order&) {
    director().showAlert("本设备上没有支付宝，无法付款。", kAlertTitle);
}

void DesktopBridge::Wxpay(const Order&) {
    director().showAlert("本设备上没有微信，无法付款。", kAlertTitle);
}
