/*
 * Leads a client to the scripted web server and hall, and takes apart what it sends to each.
 * options sets the addresses and the salt, awaitQuery splits the user page's request, and
 * takeLogon reads the log-on at the hall, or gives nothing while none has come.
 */
#include "support/WeChatWeb.h"

#include <gmock/gmock.h>

Player::OptionTexts WeChatWeb::options(const ScriptedPeer& hall) const {
    return {{"LogonPort", std::to_string(hall.port())}, {"WebHost", address()}, {"WxSalt", kSalt}};
}

std::string WeChatWeb::awaitQuery() {
    constexpr std::string_view kRandom = "&rand=";
    const std::string target = awaitRequest();
    EXPECT_THAT(target, testing::MatchesRegex(R"(/wx/wxuserinfo\.aspx\?.*&rand=[0-9]+)"));
    const std::size_t start = target.find('?') + 1;
    // The last "&rand=" is the one that counts: "/wx/wxuserinfo.aspx?a=1&rand=42" returns "a=1"
    // and leaves "42" in `random`.
    const std::size_t end = target.rfind(kRandom);
    random = target.substr(end + kRandom.size());
    return target.substr(start, end - start);
}

std::optional<std::string> takeLogon(ScriptedPeer& hall) {
    const auto logon = hall.take(1, 2);
    if (!logon)
        return std::nullopt;
    return fmt::format("{} {} {}", logon->at<std::uint8_t>(498), logon->textAt(70, 33), logon->textAt(37, 33));
}
