/*
 * Keeps all rounds as plain records and builds nodes only for a window of them. AddRecord stores a
 * round and marks the rows out of date by clearing m_firstShown. While the list is open, a timer
 * runs followScrolling, which rebuilds the window when its first row has changed, so a closed list
 * builds no rows. The column positions are a view of the caller's array, which must outlive this
 * object.
 */
#include "Betting/TrendList.h"

#include "Core/Widgets.h"
#include "engine/Layout.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 60;
/// The middle of the first row's left edge, from the list's top left corner.
constexpr Vec2 kFirstRow{5, -20};
constexpr const char* kFollowTimer = "follow";
constexpr const char* kCloseButtons[] = {"Button_HideRecord", "Panel_Record/Button_hide"};

const char* pictureOf(bool won, bool mine) {
    if (mine)
        return won ? "res/Bank/m_picMeWin.png" : "res/Bank/m_picMeLose.png";
    return won ? "res/Bank/m_picNoMeWin.png" : "res/Bank/m_picNoMeLose.png";
}

} // namespace

TrendList::TrendList(Node* root, std::span<const float> columns)
    : m_root(root), m_view(findChild<ScrollView>(root, "Panel_Record/ScrollView_Record")), m_columns(columns) {
    m_view->setScrollBar(3, kWhite, {0, 8});
    onPress(findChild<Widget>(root, "Button_ShowRecord"), [this] { onTouchButton(true); });
    for (const char* name : kCloseButtons)
        onPress(findChild<Widget>(root, name), [this] { onTouchButton(false); });
    onTouchButton(false);
}

void TrendList::onTouchButton(bool open) {
    findChild(m_root, "Button_ShowRecord")->setVisible(!open);
    for (const char* name : kCloseButtons)
        findChild(m_root, name)->setVisible(open);
    findChild(m_root, "Panel_Record/Image_30")->setVisible(open);
    m_view->setVisible(open);
    if (!open)
        return m_view->unschedule(kFollowTimer);
    // Builds the rows at once instead of waiting for the timer's first tick.
    followScrolling();
    m_view->schedule(
        kFollowTimer, [this](float) { followScrolling(); }, 0);
}

void TrendList::AddRecord(betting::HandSet winners, bool mine) {
    m_records.push_back({winners, mine});
    m_view->setInnerContainerSize({0, kRowHeight * static_cast<float>(m_records.size())});
    m_view->jumpToBottom();
    // Rows are placed from the container's height, which has just grown, so they must be rebuilt
    // even if the first one shown stays the same.
    m_firstShown.reset();
}

void TrendList::addHistory(betting::HandSet winners) {
    // Only the first entry after expectHistory clears the list; those after it are added. If none
    // comes, the old rows stay.
    if (std::exchange(m_expectsHistory, false))
        m_records.clear();
    AddRecord(winners, false);
}

void TrendList::followScrolling() {
    constexpr std::size_t kSpareRows = 3;
    const float viewHeight = m_view->getContentSize().height;
    const float above = m_view->getInnerContainerSize().height + m_view->getContentOffset().y - viewHeight;
    // One row above the view is kept ready. With 20 records, a view 300 high and the list at its
    // bottom, 900 lies above, so first is 900 / 60 - 1 = 14. At the top the result would be -1,
    // and the max keeps a negative number out of the unsigned index.
    const auto first = static_cast<std::size_t>(std::max(0.f, above / kRowHeight - 1));
    // Stores the new index and compares the old one in one step. An empty m_firstShown equals no
    // index, which forces the rebuild.
    if (std::exchange(m_firstShown, first) == first)
        return;
    m_view->getContainer()->removeAllChildren();
    const std::size_t end = first + static_cast<std::size_t>(viewHeight / kRowHeight) + kSpareRows;
    for (std::size_t index = first; index < std::min(end, m_records.size()); ++index)
        addRow(index);
}

void TrendList::addRow(std::size_t index) {
    const Size list = m_view->getInnerContainerSize();
    Node* row = m_view->getContainer()->add(Node::create(),
                                            kFirstRow + Vec2{0, list.height - kRowHeight * static_cast<float>(index)});
    row->setAnchorPoint(anchor::Left);
    row->setContentSize({list.width, kRowHeight});
    const Record& record = m_records[index];
    for (std::size_t hand = 0; hand < m_columns.size(); ++hand)
        addSprite(row, pictureOf(record.winners[hand], record.mine), {m_columns[hand], kRowHeight / 2});
}
