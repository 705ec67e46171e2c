/*
 * Builds a page's full address from a constant table: the enumerator picks the row, the row names
 * the host option and the fixed path, and the two are joined without a separator.
 */
#include "Core/WebAddress.h"

#include "Core/GlobalConfig.h"

namespace {

struct Address {
    const char* hostOption;
    const char* path;
};

// In the order of `WebPage`.
constexpr Address kAddresses[] = {
    {"WebHost", "/phone/index.html"},
    {"WebHost", "/phoneios/index.html"},
    {"WebHost", "/phone/Service.aspx"},
    {"WebHost", "/phone/TaoBao.aspx"},
    {"WebHost", "/phone/pay/CardPay.aspx"},
    {"WebHost", "/phone/pay/alipay.aspx"},
    {"WebHost", "/phone/app/pay/WxpayInterface"},
    {"WebHost", "/phone/App/pay/AlipayInterface"},
    {"WebHost", "/phone/App/pay/AppleInterface"},
    {"WebHost", "/phone/app/pay/appleConvertGoldIngot"},
    {"WebHost", "/phone/kefu.aspx"},
    {"WebHost", "/phone/App/News.aspx"},
    {"WebHost", "/phone/matchroominfo.aspx"},
    {"SecondWebHost", ":18080/GameClient/GetTaoBaoArea.aspx"},
    {"WebHost", "/phone/help.aspx"},
    {"WebHost", "/phone/App/MatchMaiden.aspx"},
    {"WebHost", "/wx/wxuserinfo.aspx"},
    {"WebHost", "/wx/ykuserinfo.aspx"},
    {"OutsidePage", ""},
};
// Catches a page added without its row, but not two rows in the wrong order: a page inserted into
// the enum needs its row at the same place.
static_assert(std::size(kAddresses) == static_cast<std::size_t>(WebPage::Outside) + 1);

} // namespace

std::string webAddress(WebPage page) {
    const Address& address = kAddresses[static_cast<std::size_t>(page)];
    return option(address.hostOption) + address.path;
}
