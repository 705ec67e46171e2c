// The calls into the app's Java part. The host installs a bridge before the application launches: the real one
// over JNI, or a stand-in on the desktop.
#pragma once

#include <array>
#include <memory>
#include <string>

/// Its members are named after the Java methods, but for `keepsMachineId`, which no Java method answers. One that
/// the Java side lacks gives the empty text, 0 or false. `getMobileImei` is also called on the thread of the WeChat
/// callback.
class JavaBridge {
public:
    /// The four texts of a payment order, which mean something only to the web server and the payment app.
    using Order = std::array<std::string, 4>;

    virtual ~JavaBridge() = default;

    static void install(std::unique_ptr<JavaBridge> bridge);

    virtual std::string getMobileImei() = 0;
    virtual std::string getAndroidInfo() = 0;
    virtual std::string getMobilePhoneNum() = 0;
    virtual float getScreenBrightness() = 0;
    virtual void setScreenBrightness(float brightness) = 0;
    virtual void setClipboard(const std::string& text) = 0;
    virtual void Alipay(const Order& order) = 0;
    virtual void Wxpay(const Order& order) = 0;
    virtual bool WXlogin() = 0;
    /// Whether the next run gets the same machine id, and with it the same visitor. A device's own id always
    /// outlasts the run.
    virtual bool keepsMachineId() const { return true; }
};

std::string getMachineId();
bool keepsMachineId();
/// Seven fields separated by '|': Android id, device id, SIM id, WLAN MAC, Bluetooth MAC, phone number, version.
std::string getAndroidInfo();
std::string getPhoneNum();
float getScreenBrightness();
void setScreenBrightness(float brightness);
void setClipboard(const std::string& text);
void AliPay_Jni(const JavaBridge::Order& order);
void WxPay_Jni(const JavaBridge::Order& order);
/// Hands over to the WeChat app; false when that is not installed.
bool WX_login();
