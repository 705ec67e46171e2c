#include "Hall/WeChat.h"

#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/JavaBridge.h"
#include "Core/WebAddress.h"
#include "Hall/LoginScene.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/Http.h"
#include "engine/Scheduler.h"
#include "net/NetUtil.h"

using namespace engine;

namespace WeChat {
namespace {

constexpr std::chrono::seconds kTimeOut{5};

struct Credentials {
    std::string account;
    std::string passwordHash;
};

// Written on the main thread and read on the Java thread.
std::mutex bindingMutex;
Credentials accountToBind;

void alert(const std::string& text) {
    director().showAlert(text, " 温馨提示 ");
}

void openWeChat(bool binding) {
    session().m_cbWxBind = binding;
    if (!WX_login())
        alert(" 未安装微信 ");
}

struct Query {
    std::string accessToken;
    std::string openId;
    Credentials credentials;
    std::string machineId;
    std::string sign;
    std::uint32_t random;

    std::string url() const {
        return fmt::format("{}?accessToken={}&openID={}&Accounts={}&LogonPass={}&mac={}&Sign={}&rand={}",
                           webAddress(WebPage::WeChatUser), urlEncode(accessToken), urlEncode(openId),
                           urlEncode(NetUtil::ansi2utf8(credentials.account)), urlEncode(credentials.passwordHash),
                           urlEncode(machineId), sign, random);
    }

    /// The machine id is a secret too: it is the password of this device's visitor account.
    std::string urlForLog() const {
        Query masked = *this;
        masked.accessToken = masked.credentials.passwordHash = masked.machineId = "hidden";
        return masked.url();
    }
};

std::string wxLogin(const std::string& accessToken, const std::string& openId, Credentials credentials) {
    const std::string machineId = getMachineId();
    const std::string sign = NetUtil::md5(fmt::format("{}_{}_{}_{}", accessToken, openId, machineId, option("WxSalt")));
    const Query query{accessToken, openId, std::move(credentials), machineId, sign, base::randomNumber()};
    base::log("wxLogin URL:{}", query.urlForLog());
    return httpGet(query.url(), kTimeOut).body;
}

void onBindReply(const std::string& code) {
    if (code == "0")
        alert(" 微信绑定成功，该帐号将做为微信登录帐号！");
    else if (code == "1")
        alert(" 微信绑定失败，请检查帐号、密码输入是否正确！");
    else if (code == "2")
        alert(" 微信绑定失败，请联系客服QQ561038274！ ");
}

void onLoginReply(const std::string& account, const std::string& passwordHash) {
    if (account == "2")
        alert(" 微信登录失败，请联系客服QQ561038274！ ");
    else if (Login* login = Login::GetInstance())
        login->logOnByWeChat(account, passwordHash);
}

} // namespace

void startLogin() {
    openWeChat(false);
}

void startBinding(std::string account, std::string passwordHash) {
    std::unique_lock lock(bindingMutex);
    accountToBind = {std::move(account), std::move(passwordHash)};
    lock.unlock();
    openWeChat(true);
}

void onAuthorised(const std::string& accessToken, const std::string& openId) {
    std::unique_lock lock(bindingMutex);
    const bool binding = session().m_cbWxBind == 1;
    Credentials credentials = binding ? accountToBind : Credentials{};
    lock.unlock();

    const std::vector<std::string> fields = base::split(wxLogin(accessToken, openId, std::move(credentials)), '|');
    if (fields.size() == 2)
        scheduler().runOnMainThread([=] { binding ? onBindReply(fields[0]) : onLoginReply(fields[0], fields[1]); });
}

} // namespace WeChat
