// The calls into the app's Java classes `GameCommon` and `AppActivity`. Any Java thread may make them. A class or
// method that is missing, or a method that throws, gives the empty text, 0 or false and a line in the log.
#pragma once

#include "Core/JavaBridge.h"

#include <jni.h>

class JniBridge : public JavaBridge {
public:
    /// Finds the two classes in `package` ("a/b/c") now, while the app's own class loader is the one in use.
    JniBridge(JNIEnv* env, const std::string& package);
    ~JniBridge() override;
    JniBridge(const JniBridge&) = delete;
    JniBridge& operator=(const JniBridge&) = delete;

    std::string getMobileImei() override { return askText("getMobileImei"); }
    std::string getAndroidInfo() override { return askText("getAndroidInfo"); }
    std::string getMobilePhoneNum() override { return askText("getMobilePhoneNum"); }
    float getScreenBrightness() override;
    void setScreenBrightness(float brightness) override;
    void setClipboard(const std::string& text) override;
    void Alipay(const Order& order) override { pay("Alipay", order); }
    void Wxpay(const Order& order) override { pay("Wxpay", order); }
    bool WXlogin() override;

private:
    std::string askText(const char* method);
    void pay(const char* method, const Order& order);

    JavaVM* m_vm = nullptr;
    // Global references; null for a class that is missing.
    jclass m_common;
    jclass m_activity;
};
