/*
 * Finds the function for a request's path in a fixed table and returns its text. Pages read their
 * input through `parameter` and report what is wrong with it through `check`, which records the
 * fault in the world and hands the condition back for branching. An unknown path is recorded the
 * same way.
 */
#include "practice-server/web/Pages.h"

#include <algorithm>

namespace practice {

namespace {

struct Page {
    std::string_view path;
    std::string (*answer)(const WebRequest&);
};

constexpr Page kPages[] = {
    {"/address.html", pages::addressList},
    {"/wx/wxuserinfo.aspx", pages::weChatUser},
    {"/phone/index.html", pages::home},
    {"/phone/TaoBao.aspx", pages::shop},
    {"/phone/pay/CardPay.aspx", pages::cardPay},
    {"/phone/App/pay/AlipayInterface_#.aspx", pages::paymentOrder},
    {"/phone/app/pay/WxpayInterface_#.aspx", pages::paymentOrder},
    {"/phone/app/pay/appleConvertGoldIngot_#.aspx", pages::exchangeIngots},
};

/// The name of an order's page ends in a random number, for which the table has '#'.
std::string withoutNumber(const std::string& path) {
    // "/phone/app/pay/WxpayInterface_482.aspx" becomes "/phone/app/pay/WxpayInterface_#.aspx".
    // Paths without an underscore stay as they are.
    const std::size_t mark = path.rfind('_');
    if (mark == std::string::npos)
        return path;
    // When digits run to the end the search gives `npos`; `min` turns that into the length, as
    // `substr` would throw past it.
    const std::size_t end = std::min(path.find_first_not_of("0123456789", mark + 1), path.size());
    return path.substr(0, mark + 1) + '#' + path.substr(end);
}

} // namespace

std::string WebRequest::parameter(const std::string& name) const {
    const auto found = query.find(name);
    return found == query.end() ? "" : found->second;
}

bool WebRequest::check(bool holds, std::string_view what) const {
    if (!holds)
        world.fault(fmt::format("{}: {}", path, what));
    return holds;
}

std::optional<std::string> answerPage(const WebRequest& request) {
    const Page* page = std::ranges::find(kPages, withoutNumber(request.path), &Page::path);
    if (!request.check(page != std::end(kPages), "unknown page"))
        return std::nullopt;
    return page->answer(request);
}

} // namespace practice
