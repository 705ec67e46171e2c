// Stands in for the app's Java part on a desktop, which has a clipboard and a window to dim, but neither WeChat
// nor payment apps.
#pragma once

#include "Core/JavaBridge.h"

class DesktopBridge : public JavaBridge {
public:
    /// The machine id is drawn once and kept in `dataFolder`, so a visitor finds the same account again.
    explicit DesktopBridge(const std::string& dataFolder);

    std::string getMobileImei() override { return m_machineId; }
    std::string getAndroidInfo() override;
    std::string getMobilePhoneNum() override { return {}; }
    float getScreenBrightness() override;
    void setScreenBrightness(float brightness) override;
    void setClipboard(const std::string& text) override;
    void Alipay(const Order& order) override;
    void Wxpay(const Order& order) override;
    bool WXlogin() override { return false; }

private:
    std::string m_machineId;
};
