/*
 * Loads a page from the network or a resource, parses it on a thread of its own and lays it out as
 * paragraphs in a scroll view. Both kinds of load share beginLoad, whose completion goes through
 * readPage to showPage on the main thread. Notices take the place of the page while it loads or
 * when it fails.
 */
#include "engine/WebView.h"

#include "base/FileIo.h"
#include "engine/Files.h"
#include "engine/Html.h"
#include "engine/Http.h"
#include "engine/Label.h"
#include "engine/Scheduler.h"
#include "engine/ScrollView.h"

#include <thread>

namespace engine {
namespace {

constexpr float kMargin = 24;
constexpr int kBodySize = 18;
constexpr int kGapSize = 8;
constexpr Color kPaper{248, 243, 228};
constexpr Color kInk{38, 48, 48};
constexpr Color kHeadingInk{12, 84, 84};

int fontSizeOf(const HtmlBlock& block) {
    // Level 0 is body text, and a heading of level 2 gets size 22. The level must lie in 0 to 6.
    constexpr int kByHeadingLevel[] = {kBodySize, 28, 22, 20, 20, 20, 20};
    return kByHeadingLevel[block.headingLevel];
}

} // namespace

WebView::WebView(Size size)
    : m_scroll(add(ScrollView::create(size))),
      m_text(m_scroll->getContainer()->add(RichText::create(size.width - 2 * kMargin))) {
    setAnchorPoint(anchor::Centre);
    setContentSize(size);
    m_scroll->setBounceEnabled(true);
    m_scroll->setScrollBar(4, kHeadingInk);
}

void WebView::loadURL(const std::string& url) {
    http().get(url, {}, beginLoad(url));
}

void WebView::loadFile(const std::string& name) {
    http().start(
        [path = files().fullPath(name).value_or("")] {
            auto page = base::readFile(path);
            return HttpResponse{page.has_value(), std::move(page).value_or("")};
        },
        beginLoad(name));
}

HttpClient::Completion WebView::beginLoad(const std::string& address) {
    m_address = address;
    // Replacing the token expires the one before it, so a reply to an earlier load, or to a view
    // since destroyed, finds nothing to lock and is dropped.
    m_awaitedLoad = std::make_shared<WebView*>(this);
    showNotice("正在加载…");
    return [token = std::weak_ptr(m_awaitedLoad)](const HttpResponse& response) {
        if (const auto view = token.lock())
            (*view)->readPage(response);
    };
}

void WebView::readPage(const HttpResponse& response) {
    if (!response.succeeded)
        return showNotice("页面无法打开，请检查网络后重试。");
    // Even a plain page of the longest length that is read takes about a frame to read, and one whose elements nest
    // deep takes many, so it is read on a thread of its own. Quitting does not wait for it.
    std::thread([page = response.body, queue = scheduler().mainThreadQueue(), token = std::weak_ptr(m_awaitedLoad)] {
        // The token is checked once more on the main thread, since another load may have begun
        // while the page was being read.
        queue->runOnMainThread([blocks = readHtml(page), token] {
            if (const auto view = token.lock())
                (*view)->showPage(blocks);
        });
    }).detach();
}

void WebView::showPage(const std::vector<HtmlBlock>& blocks) {
    m_text->clear();
    for (const HtmlBlock& block : blocks) {
        m_text->addParagraph(block.text, fontSizeOf(block), block.headingLevel > 0 ? kHeadingInk : kInk);
        m_text->addParagraph({}, kGapSize);
    }
    fitText();
}

void WebView::showNotice(std::string_view text) {
    m_text->clear();
    m_text->addParagraph(text, kBodySize, kInk);
    fitText();
}

void WebView::fitText() {
    // A text 600 high gets an inner height of 648, with a margin above and below, and is then
    // placed at 648 - 24 = 624, as y counts upwards. This has to run again after each change of
    // the text.
    m_scroll->setInnerContainerSize({0, m_text->getContentSize().height + 2 * kMargin});
    m_scroll->jumpToTop();
    m_text->setPosition({kMargin, m_scroll->getInnerContainerSize().height - kMargin});
}

void WebView::draw(Renderer& renderer, const Placement& placement) {
    renderer.fill(localBox(), placement, kPaper);
}

} // namespace engine
