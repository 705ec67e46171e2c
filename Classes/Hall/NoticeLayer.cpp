#include "Hall/NoticeLayer.h"

#include "Core/GlobalConfig.h"
#include "Core/Widgets.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kNoticeCount = 6;
constexpr Size kListSize{504, 318};
constexpr Size kEntrySize{490, 50};
constexpr Size kDetailSize{500, 270};

/// "WebHost" without its scheme and port.
std::string webHostName() {
    std::string host = option("WebHost");
    if (const std::size_t scheme = host.find("://"); scheme != std::string::npos)
        host.erase(0, scheme + 3);
    return host.substr(0, host.find(':'));
}

std::array<std::string, kNoticeCount> noticeTitles() {
    return {" 游戏平台每周四早上7:00到8:00维护公告 >>",
            " 围捕美人鱼大奖赛 >>",
            " 请认准" + webHostName() + "谨防假冒钓鱼网站 >>",
            " 注册送豪礼玩游戏送不停------赶快申请吧！ >>",
            " 保障玩家账号安全通告 >>",
            " 无限的精彩 >>"};
}

} // namespace

NoticeLayer* NoticeLayer::create(Lobby* lobby) {
    return engine::create<NoticeLayer>(&NoticeLayer::initWithRoom, lobby);
}

bool NoticeLayer::initWithRoom(Lobby*) {
    if (!ShadeLayer::init())
        return false;
    addCloseButton(addBackground("room/bg_Notice.png"), {14, 10});
    const Vec2 origin = visibleCentre() + Vec2{0, -35};
    m_listPage = add(Node::create(), origin);
    m_detailPage = hidden(add(Node::create(), origin));
    buildList();
    buildDetail();
    return true;
}

void NoticeLayer::buildList() {
    m_listPage->add(Sprite::createNineSlice("room/pic_Notice2.png", kListSize));
    ListView* list = m_listPage->add(ListView::create(kListSize));
    list->setAnchorPoint(anchor::Centre);
    list->setBounceEnabled(true);
    list->setScrollBar(4);
    int number = 0;
    for (const std::string& title : noticeTitles()) {
        Node* item = Node::create();
        item->setContentSize(kEntrySize);
        Button* entry =
            addButton(item, {"room/bt_Notice.png", "room/bt_Notice.png"}, kEntrySize.centre() + Vec2{7, -10},
                      [this, chosen = ++number] { ShowNotice(chosen); });
        entry->setTag(number);
        entry->setNineSlice(true);
        entry->setContentSize(kEntrySize);
        entry->setTitleFontSize(16);
        entry->setTitleText(title);
        list->pushBackItem(item);
    }
}

void NoticeLayer::buildDetail() {
    addButton(
        m_detailPage, "common/bt_Back", {180, 135}, [this] { menuBackCallback(); }, 1);
    m_previous = addButton(
        m_detailPage, "room/bt_Pre", {-200, 137}, [this] { turn(-1, m_previous); }, 1);
    m_next = addButton(
        m_detailPage, "room/bt_Next", {-130, 137}, [this] { turn(1, m_next); }, 1);
    m_scroll = m_detailPage->add(ScrollView::create(kDetailSize), {10, -20});
    m_scroll->setAnchorPoint(anchor::Centre);
    m_scroll->setBounceEnabled(true);
    m_scroll->setScrollBar(3);
    m_text = m_scroll->getContainer()->add(RichText::create(460));
}

void NoticeLayer::ShowNotice(int number) {
    m_current = number;
    m_listPage->setVisible(false);
    m_detailPage->setVisible(true);
    m_previous->setEnabled(true);
    m_next->setEnabled(true);

    const auto entry = [number](std::string_view key) -> const Value& {
        return CGlobalConfig::GetInstance()->GetHttpNotice(fmt::format("Notice{}_{}", number, key));
    };
    m_text->clear();
    m_text->addParagraph(entry("T1").asString(), 22);
    m_text->addParagraph(" ", 20);
    m_text->addParagraph(entry("T2").asString(), 20);
    for (int line = 1; line <= entry("CNUM").asInt(); ++line)
        m_text->addParagraph(entry(fmt::format("C{}", line)).asString(), 18);
    m_text->addParagraph(" ", 20);
    m_text->addParagraph(entry("T3").asString(), 18);

    m_scroll->setInnerContainerSize({kDetailSize.width, m_text->getContentSize().height});
    m_text->setPosition({5, m_scroll->getInnerContainerSize().height});
    m_scroll->jumpToTop();
}

void NoticeLayer::turn(int step, Button* pressed) {
    if (const int number = m_current + step; number >= 1 && number <= kNoticeCount)
        ShowNotice(number);
    else
        pressed->setEnabled(false);
}

void NoticeLayer::menuBackCallback() {
    m_detailPage->setVisible(false);
    m_listPage->setVisible(true);
}
