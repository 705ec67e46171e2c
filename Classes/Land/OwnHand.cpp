/*
 * Keeps the list of held cards and shows it in a card row, with one sort button standing for the
 * mode that is not in use. A change goes into the list first and is then handed to the row, so the
 * row mirrors the list. The mode outlives the round, and the next deal is laid out by it.
 */
#include "Land/OwnHand.h"

#include "Core/Widgets.h"
#include "base/Log.h"

using namespace engine;
using namespace NsLand;

OwnHand::OwnHand() : m_row(add(make<CCardControlLand>(CCardControlLand::Mode::OwnHand))) {
    m_row->SetBenchmarkPos({visibleCentre().x, 10}, enXCenter, enYBottom);
    m_row->SetCardDistance(35, 20, 20);
    m_row->m_bShowFace = true;

    const auto addSortButton = [this](const char* pictures, void (OwnHand::*handler)()) {
        return hidden(
            addButton(this, pictures, visibleCentre() + Vec2{125, 211}, [this, handler] { (this->*handler)(); }));
    };
    m_btSortOrder = addSortButton("Land/bt_SortOrder", &OwnHand::menuSortOrderCallback);
    m_btSortCount = addSortButton("Land/bt_SortCount", &OwnHand::menuSortCountCallback);
}

void OwnHand::deal(Cards cards) {
    m_cbHandCardData = CardList(cards);
    redraw();
    showSortButton();
}

// The mode itself is left alone, so the next `redraw` returns to its order. The cards are raised
// last because `SetCardData` lowers the row.
void OwnHand::addBankerCards(Cards cards) {
    m_cbHandCardData.append(cards);
    CGameLogic::SortCardList(m_cbHandCardData, SORT_BY_VALUE);
    m_row->SetCardData(m_cbHandCardData);
    m_row->SetShootCard(cards);
}

// The fallback goes by count alone: 17 held and 2 unknown ones played leave 15. More cards than
// are held would wrap the subtraction.
void OwnHand::remove(Cards cards) {
    // The server's count holds even when its cards are not ours, or the round could never end.
    if (!base::verify(CGameLogic::RemoveCardList(cards, m_cbHandCardData), "the hand holds the cards played"))
        m_cbHandCardData.truncate(m_cbHandCardData.size() - cards.size());
    redraw();
}

void OwnHand::redraw() {
    CGameLogic::SortCardList(m_cbHandCardData, m_cbSortType);
    m_row->SetCardData(m_cbHandCardData);
}

void OwnHand::endRound() {
    if (m_cbSortType == SORT_NONE)
        OnMessageSortHandCard(m_cbLastSortType);
    // Lowers what the change of order above has kept raised.
    redraw();
    m_row->m_bTouchEnabled = false;
}

void OwnHand::clear() {
    m_cbHandCardData = {};
    m_row->m_bTouchEnabled = false;
    redraw();
}

void OwnHand::OnMessageSortHandCard(std::optional<SortMode> mode) {
    // Never `SORT_NONE`, so asking for that mode twice still remembers the real one.
    const SortMode lastSorted = m_cbSortType == SORT_NONE ? m_cbLastSortType : m_cbSortType;
    m_cbSortType = mode.value_or(lastSorted == SORT_BY_VALUE ? SORT_BY_COUNT : SORT_BY_VALUE);
    if (m_cbSortType == SORT_NONE) {
        m_cbLastSortType = lastSorted;
        return;
    }
    showSortButton();
    // Read before `redraw`, which lowers everything.
    const CardRow::Cards raised = m_row->GetShootCard();
    redraw();
    m_row->SetShootCard(raised);
}

void OwnHand::showSortButton() {
    m_btSortCount->setVisible(m_cbSortType == SORT_BY_VALUE);
    m_btSortOrder->setVisible(m_cbSortType == SORT_BY_COUNT);
}
