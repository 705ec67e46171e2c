/*
 * Stands between the application and the outside, and notes what passes. The three recorders share
 * one `EventLog`, so sounds, alerts and Java calls keep their common order. The first two only
 * write down what they are asked; the Java one mostly passes the call on to `DesktopBridge` and
 * returns its answer. The functions at the end hand them out as the interfaces that the engine and
 * the host expect.
 */
#include "driver/Recorders.h"

#include "desktop/DesktopBridge.h"

#include <utility>

namespace {

class SoundRecorder : public engine::AudioOutput {
public:
    explicit SoundRecorder(std::shared_ptr<EventLog> log) : m_log(std::move(log)) {}

    void playEffect(Sound sound) override { m_log->add("sound", {sound.name}); }
    void playMusic(Sound sound) override { m_log->add("music", {sound.name}); }

private:
    std::shared_ptr<EventLog> m_log;
};

class AlertRecorder : public engine::OffscreenView {
public:
    // The view's size is cut to whole pixels.
    AlertRecorder(std::shared_ptr<EventLog> log, engine::Size size)
        : OffscreenView(static_cast<int>(size.width), static_cast<int>(size.height)), m_log(std::move(log)) {}

    void showAlert(const std::string& text, const std::string& title) override { m_log->add("alert", {text, title}); }

private:
    std::shared_ptr<EventLog> m_log;
};

// Keeps its own `DesktopBridge` for the answers. `record` returns that bridge, so a method can
// note the call and forward it in one expression.
class JavaRecorder : public JavaBridge {
public:
    JavaRecorder(std::shared_ptr<EventLog> log, const std::string& dataFolder)
        : m_log(std::move(log)), m_desktop(dataFolder) {}

    std::string getMobileImei() override { return record("getMobileImei").getMobileImei(); }
    std::string getAndroidInfo() override { return record("getAndroidInfo").getAndroidInfo(); }
    std::string getMobilePhoneNum() override { return record("getMobilePhoneNum").getMobilePhoneNum(); }
    float getScreenBrightness() override { return record("getScreenBrightness").getScreenBrightness(); }
    void setScreenBrightness(float value) override {
        record("setScreenBrightness", {value}).setScreenBrightness(value);
    }
    // Noted but not forwarded, so a run leaves the desktop's clipboard alone.
    void setClipboard(const std::string& text) override { record("setClipboard", {text}); }
    // The fields of the order become the arguments of the event, one for one and in their order.
    void Alipay(const Order& order) override { record("Alipay", {order.begin(), order.end()}).Alipay(order); }
    void Wxpay(const Order& order) override { record("Wxpay", {order.begin(), order.end()}).Wxpay(order); }
    bool WXlogin() override { return record("WXlogin").WXlogin(); }
    // No Java method: not an event.
    bool keepsMachineId() const override { return m_desktop.keepsMachineId(); }

private:
    DesktopBridge& record(std::string method, std::vector<DriverEvent::Argument> args = {}) {
        // The call is noted before it is forwarded, so it stands ahead of any event that the
        // forwarded call leads to.
        m_log->add(std::move(method), std::move(args));
        return m_desktop;
    }

    std::shared_ptr<EventLog> m_log;
    DesktopBridge m_desktop;
};

} // namespace

void EventLog::add(std::string what, std::vector<DriverEvent::Argument> args) {
    // The lock is needed because calls may come from threads other than the one that takes the
    // events, such as that of the WeChat callback.
    const std::lock_guard lock(m_mutex);
    m_events.push_back({std::move(what), std::move(args)});
}

std::vector<DriverEvent> EventLog::take() {
    const std::lock_guard lock(m_mutex);
    // The events are moved out and an empty list left behind under one lock. An event added
    // meanwhile lands in this batch or in the next, never in both and never in neither.
    return std::exchange(m_events, {});
}

std::unique_ptr<engine::AudioOutput> recordSounds(std::shared_ptr<EventLog> log) {
    return std::make_unique<SoundRecorder>(std::move(log));
}

std::unique_ptr<engine::View> recordAlerts(std::shared_ptr<EventLog> log, engine::Size size) {
    return std::make_unique<AlertRecorder>(std::move(log), size);
}

std::unique_ptr<JavaBridge> recordJavaCalls(std::shared_ptr<EventLog> log, const std::string& dataFolder) {
    return std::make_unique<JavaRecorder>(std::move(log), dataFolder);
}
