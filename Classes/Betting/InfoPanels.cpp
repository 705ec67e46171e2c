/*
 * Fills and opens the rule page and the player list, and lends the table's other panels its
 * helpers for clicks, toggling and user rows. The two bind functions find the nodes once and hand
 * them to the click handlers, so those nodes must live as long as the buttons can be pressed. The
 * rule text is built once, at binding, while the player list is built anew at each opening.
 */
#include "Betting/InfoPanels.h"

#include "Core/GlobalConfig.h"
#include "Core/Helpers.h"
#include "Core/Widgets.h"
#include "engine/Layout.h"

using namespace engine;

namespace {

// Keys are put together from the prefix and counters that start at 1. With the prefix "A_", A_TNUM
// is the number of topics, A_T2 the title of the second, A_T2_CNUM its number of lines and A_T2_C1
// its first line.
RichText* makeRuleText(std::string_view keys) {
    constexpr int kTitleSize = 20, kLineSize = 18, kGapSize = 15;
    const auto rule = [keys](const std::string& key) -> const Value& {
        return CGlobalConfig::GetInstance()->GetGameRule(std::string(keys) + key);
    };
    RichText* text = RichText::create(230);
    for (int topic = 1; topic <= rule("TNUM").asInt(); ++topic) {
        if (topic > 1)
            text->addParagraph(" ", kGapSize);
        text->addParagraph(rule(fmt::format("T{}", topic)).asString(), kTitleSize);
        for (int line = 1; line <= rule(fmt::format("T{}_CNUM", topic)).asInt(); ++line)
            text->addParagraph(rule(fmt::format("T{}_C{}", topic, line)).asString(), kLineSize);
    }
    return text;
}

void OpenRule(Node* panel) {
    toggle(panel);
}

void CloseWebRulePanel(Node* panel) {
    panel->setVisible(false);
}

void OpenPlayerList(Node* panel, const TableFrame& table) {
    // A press that closes the panel ends here, so the users are read only on opening.
    if (!toggle(panel))
        return;
    std::vector<UserRow> rows;
    for (const auto& [id, user] : table.users())
        rows.push_back({shortName(user), user.lScore, user.cbGender});
    showUserRows(findChild<ScrollView>(panel, "ScrollView"), rows, 360, 10);
}

} // namespace

std::string headOf(std::uint8_t gender) {
    return faceFrame("m_picGameHead_", gender);
}

std::string shortName(const tagUserInfo& user) {
    return omitString(user.szNickName.view(), 8, 8);
}

// The name may be a path below the root, such as "Panel_PlayerList/Button_hide".
void bindClick(Node* root, std::string_view button, std::function<void()> handler) {
    findChild<Widget>(root, button)->onClick(std::move(handler));
}

bool toggle(Node* panel) {
    panel->setVisible(!panel->isVisible());
    return panel->isVisible();
}

void showUserRows(ScrollView* list, std::span<const UserRow> rows, float shortHeight, float topGap) {
    constexpr float kRowHeight = 60;
    constexpr std::size_t kLongList = 6;
    constexpr int kFontSize = 16;
    constexpr Color kScoreColor{255, 158, 3};

    const float width = list->getContentSize().width;
    // Six rows give 60 * 6 + 20 = 380. Up to five rows use shortHeight, which therefore has to
    // hold 300 and the top gap.
    const float height = rows.size() < kLongList ? shortHeight : kRowHeight * static_cast<float>(rows.size()) + 20;
    list->getContainer()->removeAllChildren();
    list->setInnerContainerSize({width, height});
    // Heights count from the bottom, so rows are placed downwards from the top. With a height of
    // 360 and a gap of 10, the first lies at 290 and the second at 230.
    float y = height - topGap;
    for (const UserRow& user : rows) {
        y -= kRowHeight;
        Node* row = list->getContainer()->add(Node::create(), {10, y});
        row->setContentSize({width, kRowHeight});
        addSprite(row, headOf(user.gender), {30, 30})->setScale(0.75f);
        addLabel(row, user.name, kFontSize, kWhite, {70, 40}, 0, anchor::Left);
        addLabel(row, MakeString(user.score), kFontSize, kScoreColor, {70, 10}, 0, anchor::Left);
    }
}

void bindRulePage(Node* root, std::string_view keys) {
    Node* panel = findChild(root, "Panel_WebRule");
    bindClick(root, "Button_3", [panel] { OpenRule(panel); });
    bindClick(panel, "Button_7", [panel] { CloseWebRulePanel(panel); });

    ScrollView* page = panel->add(ScrollView::create({260, 317}), {-210, 0});
    page->setAnchorPoint(anchor::TopLeft);
    page->setBounceEnabled(true);
    page->setScrollBar(3);
    RichText* text = makeRuleText(keys);
    page->setInnerContainerSize({250, text->getContentSize().height});
    // The height is read back from the page, so the text hangs from the top of the container as
    // the page has set it.
    page->getContainer()->add(text, {0, page->getInnerContainerSize().height});
}

void bindPlayerList(Node* root, const TableFrame& table) {
    Node* panel = findChild(root, "Panel_PlayerList");
    // Both buttons share the toggling handler; the one inside the panel can only close it. The
    // handler keeps a reference to the table, which must outlive the buttons.
    for (const char* button : {"Button_1", "Panel_PlayerList/Button_hide"})
        bindClick(root, button, [panel, &table] { OpenPlayerList(panel, table); });
}
