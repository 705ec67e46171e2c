// Stands in for the app's Java part on a desktop, which has a clipboard and a window to dim, but neither WeChat
// nor payment apps.
#pragma once

#include "Core/JavaBridge.h"

class DesktopBridge : public JavaBridge {
public:
    /// The machine id is drawn once and kept in `dataFolder`, so a visitor finds the same account again. A file
    /// that holds no id is set aside, never replaced.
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
    bool keepsMachineId() const override { return m_kept; }

private:
    /// Draws an id when the file holds none, and stores it if nothing of the player's stands in the way.
    void keepMachineId(const std::string& path);

    std::string m_machineId;
    bool m_kept = true;
};
