// The pages of the operator's web servers. The hosts are options; the paths are fixed.
#pragma once

#include <string>

enum class WebPage {
    Home,
    HomeIos,
    Service,
    Shop,
    CardPay,
    AlipayPage,
    WxPayOrder,
    AlipayOrder,
    AppleOrder,
    IngotExchange,
    CustomerService,
    News,
    MatchRoomInfo,
    ShopArea,
    Help,
    MatchRules,
    WeChatUser,
    VisitorUser,
    Outside,
};

std::string webAddress(WebPage page);
