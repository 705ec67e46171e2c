#include "practice-server/web/Pages.h"

namespace practice {

namespace {

struct Page {
    std::string_view path;
    std::string (*answer)(const WebRequest&);
};

constexpr Page kPages[] = {
    {"/address.html", pages::addressList},
    {"/wx/wxuserinfo.aspx", pages::weChatUser},
};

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
    const Page* page = std::ranges::find(kPages, request.path, &Page::path);
    if (!request.check(page != std::end(kPages), "unknown page"))
        return std::nullopt;
    return page->answer(request);
}

} // namespace practice
