/*
 * Answers the application's platform calls on a desktop. The constructor settles the machine id
 * before anything can ask for it: it takes the stored one, or draws a new one and tries to store
 * it. Brightness goes to the director and the clipboard to the window, while a payment only shows
 * an alert.
 */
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
    // Each draw adds one decimal digit, and the id stays text, so leading zeros survive.
    std::random_device entropy;
    std::string id;
    while (id.size() < kMachineIdDigits)
        id += static_cast<char>('0' + entropy() % 10);
    return id;
}

// An editor's final newline is no part of the id.
std::optional<std::string> machineIdIn(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t start = text.find_first_not_of(kSpace);
    if (start == std::string_view::npos)
        return std::nullopt;
    // A character that is not space exists here, so the search from the end finds one too.
    text = text.substr(start, text.find_last_not_of(kSpace) + 1 - start);
    if (text.size() != kMachineIdDigits || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return std::string(text);
}

} // namespace

DesktopBridge::DesktopBridge(const std::string& dataFolder) {
    keepMachineId(dataFolder + "/machine-id");
}

void DesktopBridge::keepMachineId(const std::string& path) {
    using State = base::KeptFile::State;
    const base::KeptFile stored = base::readKeptFile(path);
    if (stored.state == State::Read)
        if (auto id = machineIdIn(stored.content)) {
            // `m_kept` keeps its initial true, as the id is already on disk.
            m_machineId = std::move(*id);
            return;
        }
    m_machineId = drawMachineId();
    // An absent file needs no moving. Otherwise the old file must first be set aside, and the
    // message passed along says whether it was unreadable or held something else.
    const bool clear =
        stored.state == State::Absent ||
        base::setAside(path, stored.state == State::Unreadable
                                 ? fmt::format("The machine id in {} cannot be read ({})", path, stored.problem)
                                 : fmt::format("The machine id in {} is not {} digits", path, kMachineIdDigits));
    // The short circuit matters: when the old file could not be set aside, nothing is written over
    // it. The new id still serves this run.
    m_kept = clear && base::replacePrivateFile(path, m_machineId);
    if (!m_kept)
        base::logError("The machine id could not be stored in {}, so the next run is another visitor", path);
}

std::string DesktopBridge::getAndroidInfo() {
    // Seven fields parted by bars, with the id second and "desktop" last; the other five are
    // empty.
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
