#include "Core/JavaBridge.h"

namespace {

std::unique_ptr<JavaBridge> java;

} // namespace

void JavaBridge::install(std::unique_ptr<JavaBridge> bridge) {
    java = std::move(bridge);
}

std::string getMachineId() {
    return java->getMobileImei();
}

bool keepsMachineId() {
    return java->keepsMachineId();
}

std::string getAndroidInfo() {
    return java->getAndroidInfo();
}

std::string getPhoneNum() {
    return java->getMobilePhoneNum();
}

float getScreenBrightness() {
    return java->getScreenBrightness();
}

void setScreenBrightness(float brightness) {
    java->setScreenBrightness(brightness);
}

void setClipboard(const std::string& text) {
    java->setClipboard(text);
}

void AliPay_Jni(const JavaBridge::Order& order) {
    java->Alipay(order);
}

void WxPay_Jni(const JavaBridge::Order& order) {
    java->Wxpay(order);
}

bool WX_login() {
    return java->WXlogin();
}
