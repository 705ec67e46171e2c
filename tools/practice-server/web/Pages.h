// The web site's pages. Each is a function from a request to its text, listed in Pages.cpp.
#pragma once

#include "practice-server/World.h"

#include <map>

namespace practice {

struct WebRequest {
    World& world;
    std::string path;
    std::map<std::string, std::string> query; ///< decoded

    /// Empty when it was not given.
    std::string parameter(const std::string& name) const;
    /// Records a fault unless `holds`, and answers `holds`.
    bool check(bool holds, std::string_view what) const;
};

/// Nothing when there is no page at that path.
std::optional<std::string> answerPage(const WebRequest& request);

namespace pages {

// LogonPages.cpp
std::string addressList(const WebRequest& request);
std::string weChatUser(const WebRequest& request);

// ShopPages.cpp
std::string home(const WebRequest& request);
std::string shop(const WebRequest& request);
std::string cardPay(const WebRequest& request);
std::string paymentOrder(const WebRequest& request);
std::string exchangeIngots(const WebRequest& request);

} // namespace pages

} // namespace practice
