/*
 * Serves three fixed notices and two signed order pages. Both order pages get their account from
 * `signer`, which yields null, with a fault recorded, unless the user exists and the digest fits.
 * The payment page only echoes its fields, while the exchange page changes the account's balances.
 */
#include "base/Text.h"
#include "net/NetUtil.h"
#include "practice-server/web/Pages.h"

namespace practice::pages {

namespace {

constexpr std::int64_t kCoinsPerIngot = 13000;

/// The account whose request bears the digest of these parameters and the salt.
Account* signer(const WebRequest& request, std::initializer_list<const char*> names, std::string_view saltKey) {
    // Each value is followed by an underscore and the salt comes last, so UID 7, OrderID A1 and
    // Price 30 give "7_A1_30_" plus the salt. The order of `names` is therefore part of the
    // signature.
    std::string text;
    for (const char* name : names)
        text += request.parameter(name) + '_';
    Account* account = request.world.accounts.find(&Account::userID, base::parseInteger(request.parameter("UID")));
    const bool isSigned = request.parameter("Sign") == NetUtil::md5(text + request.world.options[saltKey].asString());
    return request.check(account && isSigned, "unknown user or wrong signature") ? account : nullptr;
}

std::string article(std::string_view title, std::string_view text) {
    return fmt::format("<html><body><h1>{}</h1><p>{}</p></body></html>\n", title, text);
}

} // namespace

std::string home(const WebRequest&) {
    return article(
        "欢迎来到游戏大厅",
        "这里是练习服务器：金币都是练习用的，对手都是机器人。在银行里可以存取金币，也可以赠送给“老船长”等机器人。");
}

std::string shop(const WebRequest&) {
    return article("网上商城", "练习服务器不出售任何商品。每个新帐号都有 100 个元宝，可以用左侧的“元宝兑换”换成金币。");
}

std::string cardPay(const WebRequest&) {
    return article("点卡充值", "练习服务器不接受点卡，请不要在这里使用真实的卡号和密码。");
}

// Nothing is ever paid or booked: the four fields only travel on to the Java side.
std::string paymentOrder(const WebRequest& request) {
    if (!signer(request, {"UID", "OrderID", "Price"}, "OrderSalt"))
        return "refused";
    return fmt::format("practice|{}|{}|no-payment", request.parameter("OrderID"), request.parameter("Price"));
}

std::string exchangeIngots(const WebRequest& request) {
    const std::int64_t ingots = base::parseInteger(request.parameter("Price"));
    Account* account = signer(request, {"UID", "Price", "MachineID", "OrderID"}, "ExchangeSalt");
    if (!account)
        return fmt::format("3|{}||", ingots);
    // The order number is stored only if the amount is positive. A repeated number makes `insert`
    // report false, so no order is booked twice; one refused for lack of ingots has used up its
    // number too.
    const bool valid = ingots > 0 && account->exchangeOrders.insert(request.parameter("OrderID")).second;
    const bool covered = ingots <= account->ingots;
    if (valid && covered) {
        // With 100 ingots, exchanging 3 leaves 97 and adds 39000 coins to `insure`.
        account->ingots -= ingots;
        account->insure += ingots * kCoinsPerIngot;
    }
    // The reply starts with 1 for booked, 2 for too few ingots and 3 for an invalid or repeated
    // order; the balances shown are those after the exchange.
    return fmt::format("{}|{}|剩余元宝：{}|银行存款：{}",
                       !valid    ? 3
                       : covered ? 1
                                 : 2,
                       ingots, account->ingots, account->insure);
}

} // namespace practice::pages
