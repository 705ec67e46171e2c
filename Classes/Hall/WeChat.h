// Log-in and account binding through WeChat. Both start in the WeChat app, whose answer comes back on a Java thread
// and ends in one signed request to the operator's web server.
#pragma once

#include <string>

namespace WeChat {

void startLogin();
/// `account` is GBK.
void startBinding(std::string account, std::string passwordHash);

/// Takes the WeChat app's answer to the web server, and blocks the calling thread for up to five seconds. Whatever
/// the reply causes happens on the main thread.
void onAuthorised(const std::string& accessToken, const std::string& openId);

} // namespace WeChat
