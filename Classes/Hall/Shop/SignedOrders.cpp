#include "Hall/Shop/SignedOrders.h"

#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/JavaBridge.h"
#include "Core/WebAddress.h"
#include "base/Clock.h"
#include "base/Random.h"
#include "engine/Http.h"
#include "net/NetUtil.h"

namespace {

/// What makes one order differ from the next.
struct OrderStamp {
    std::string time;
    std::string digits;
    std::uint32_t pageNumber;
    std::uint32_t rand;
};

OrderStamp drawStamp() {
    const std::time_t now = base::clock::seconds();
    const std::tm local = base::clock::localTime(now);
    base::Random random(now);
    const OrderStamp stamp{fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1,
                                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec),
                           fmt::format("{:06}", random()).substr(0, 6), random(), random()};
    base::log("nSecond:{}", stamp.digits);
    return stamp;
}

std::int32_t userID() {
    return static_cast<std::int32_t>(session().m_UserData.dwUserID);
}

} // namespace

std::string paymentOrderUrl(PayMethod method, int price) {
    const bool alipay = method == PayMethod::Alipay;
    const OrderStamp stamp = drawStamp();
    const std::string orderID = (alipay ? "ZFB" : "WX") + stamp.time + stamp.digits + option("VerCode");
    const std::string sign = NetUtil::md5(fmt::format("{}_{}_{}_{}", userID(), orderID, price, option("OrderSalt")));
    return fmt::format("{}_{}.aspx?UID={}&OrderID={}&Price={}&Sign={}&rand={}",
                       webAddress(alipay ? WebPage::AlipayOrder : WebPage::WxPayOrder), stamp.pageNumber, userID(),
                       engine::urlEncode(orderID), price, sign, stamp.rand);
}

std::string exchangeOrderUrl(std::int32_t ingots) {
    const OrderStamp stamp = drawStamp();
    const std::string machineID = getMachineId();
    const std::string orderID = fmt::format("YB_{}_{}_{}", stamp.time, stamp.digits, option("VerCode"));
    const std::string sign =
        NetUtil::md5(fmt::format("{}_{}_{}_{}_{}", userID(), ingots, machineID, orderID, option("ExchangeSalt")));
    return fmt::format("{}_{}.aspx?UID={}&MachineID={}&Price={}&OrderID={}&Sign={}&rand={}",
                       webAddress(WebPage::IngotExchange), stamp.pageNumber, userID(), engine::urlEncode(machineID),
                       ingots, engine::urlEncode(orderID), sign, stamp.rand);
}

std::string_view withoutQuery(std::string_view url) {
    return url.substr(0, url.find('?'));
}
