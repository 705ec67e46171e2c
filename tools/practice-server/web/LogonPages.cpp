/*
 * Answers two pages with short text bodies: an encoded address list and the WeChat logon. A logon
 * request must pass the signature and open id checks before any account is touched. After that, a
 * request that names an account binds the open id to it, and one that names none logs in, with a
 * new account if needed.
 */
#include "net/NetUtil.h"
#include "practice-server/web/Pages.h"

namespace practice::pages {

namespace {

constexpr auto kBound = "0|";
constexpr auto kWrongAccount = "1|";
constexpr auto kFailed = "2|";

std::string bindWeChat(const WebRequest& request, const std::string& openID) {
    Accounts& accounts = request.world.accounts;
    Account* account = accounts.find(&Account::name, request.parameter("Accounts"));
    if (!request.check(account && account->password == request.parameter("LogonPass"), "wrong account or password"))
        return kWrongAccount;
    // An open id stays with one account: the former holder loses it before the new one gets it. If
    // both are the same account, it is cleared and set again.
    if (Account* former = accounts.find(&Account::weChatID, openID))
        former->weChatID.clear();
    account->weChatID = openID;
    return kBound;
}

/// A WeChat user who has bound no account gets a new one.
std::string logInByWeChat(World& world, const std::string& openID) {
    Account* account = world.accounts.find(&Account::weChatID, openID);
    if (!account) {
        account = &world.accounts.add("", "", NetUtil::md5(std::to_string(world.random())));
        // The names are built from `userID`, so they can be set only once the account has been
        // added.
        account->name = fmt::format("wx{}", account->userID);
        account->nickname = fmt::format("微信{}", account->userID);
        account->weChatID = openID;
    }
    return account->name + '|' + account->password;
}

} // namespace

std::string addressList(const WebRequest& request) {
    const std::string& cipher = request.world.tables.addressCipher;
    std::string encoded;
    // The cipher holds pairs, encoded character first, plain one second: with "x1y2", the text
    // "12" becomes "xy". A character without a pair adds nothing.
    for (const char plain : kLoopback)
        for (std::size_t pair = 0; pair + 1 < cipher.size(); pair += 2)
            if (cipher[pair + 1] == plain)
                encoded += cipher[pair];
    return fmt::format("<html><body><p>[A*B]{}[A*B]</p></body></html>\n", encoded);
}

std::string weChatUser(const WebRequest& request) {
    const std::string openID = request.parameter("openID");
    const std::string signedText = fmt::format("{}_{}_{}_{}", request.parameter("accessToken"), openID,
                                               request.parameter("mac"), request.world.options["WxSalt"].asString());
    if (!request.check(request.parameter("Sign") == NetUtil::md5(signedText), "wrong signature") ||
        !request.check(!openID.empty(), "no open id"))
        return kFailed;
    return request.parameter("Accounts").empty() ? logInByWeChat(request.world, openID) : bindWeChat(request, openID);
}

} // namespace practice::pages
