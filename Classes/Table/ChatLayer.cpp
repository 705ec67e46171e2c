/*
 * Builds the panel's controls over the shade and picture of the base class and passes the player's
 * choice to m_table. A phrase goes to the table as its number, a typed line as converted text.
 * Either way the panel is only hidden, so the same object can be shown again.
 */
#include "Table/ChatLayer.h"

#include "Core/GlobalConfig.h"
#include "Core/Helpers.h"
#include "Table/SeatedTable.h"
#include "engine/ScrollView.h"
#include "net/NetUtil.h"

using namespace engine;

namespace {

constexpr int kPhraseCount = 24;

} // namespace

ChatLayer* ChatLayer::create(SeatedTable* table) {
    return engine::create<ChatLayer>(&ChatLayer::initWithParam, table);
}

bool ChatLayer::initWithParam(SeatedTable* table) {
    m_table = table;
    buildOverlay("gameres/bg_Chat.png");
    addButton(
        this, "gameres/bt_SendChat", visibleCentre() + Vec2{132, 103}, [this] { sendLine(); }, 1);
    m_line = addEditBox(this, {{260, 45}, kBlack, 32}, visibleCentre() + Vec2{-46, 102}, 2);
    m_line->setFontSize(16);
    buildPhraseList();
    return true;
}

void ChatLayer::buildPhraseList() {
    ListView* list = add(ListView::create({362, 196}), visibleCentre() + Vec2{0, -25}, 3);
    list->setAnchorPoint(anchor::Centre);
    list->setScrollBar(3);
    list->onEndReached([](ScrollView::End end) {
        base::log("{}", end == ScrollView::End::Far ? "SCROLL_TO_TOP" : "SCROLL_TO_BOTTOM");
    });
    // Phrases count from 1, as their text keys do, from TipMessage1 to TipMessage24. The log lines
    // count from 0.
    for (int phrase = 1; phrase <= kPhraseCount; ++phrase) {
        Button* button = Button::create("gameres/bt_ChatN.png", "gameres/bt_ChatS.png");
        button->setTitleFontSize(20);
        button->setTitleColor({204, 246, 105});
        button->setTitleText(chinese(fmt::format("TipMessage{}", phrase)));
        button->onTouch([this, phrase](TouchEvent event) { onPhraseTouched(phrase, event); });
        list->pushBackItem(button);
    }
}

void ChatLayer::onPhraseTouched(int phrase, TouchEvent event) {
    if (event == TouchEvent::Began)
        base::log("select child start index = {}", phrase - 1);
    // Pressing a phrase only leaves a log line; it is chosen when the touch ends.
    if (event != TouchEvent::Ended)
        return;
    playClick();
    base::log("select child end index = {}", phrase - 1);
    m_table->OnMessageTip(phrase);
    setVisible(false);
}

void ChatLayer::sendLine() {
    // An empty box sends nothing and leaves the panel open.
    if (m_line->getText().empty())
        return;
    m_table->SendUserChatMessage(NetUtil::utf82ansi(m_line->getText(), CMD_GR_SendChat::kLongestLine));
    m_line->setText({});
    setVisible(false);
}

// The base class has already hidden the panel, so only the click sound is left to do.
void ChatLayer::onTouchedOutside() {
    playClick();
}
