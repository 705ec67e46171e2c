// The player's own cards at the landlord table: their row, their order and the two buttons that change it. The
// board owns it.
#pragma once

#include "Land/CardControlLand.h"
#include "Land/GameLandLogic.h"
#include "engine/Controls.h"

#include <optional>

class OwnHand : public engine::Node {
public:
    OwnHand();

    NsLand::Cards cards() const { return m_cbHandCardData; }
    CCardControlLand& row() const { return *m_row; }

    /// Takes a new hand, and offers to sort it.
    void deal(NsLand::Cards cards);
    /// Sorts them in by value, whatever the mode, and raises them.
    void addBankerCards(NsLand::Cards cards);
    /// There are no more of them than the hand has.
    void remove(NsLand::Cards cards);
    /// Shows the cards in the order of the mode, all lowered.
    void redraw();
    /// The cards stay, but can no longer be picked.
    void endRound();
    void clear();

    /// Keeps the selection. Without a mode it changes to the other one.
    void OnMessageSortHandCard(std::optional<NsLand::SortMode> mode);

private:
    void menuSortOrderCallback() { OnMessageSortHandCard(NsLand::SORT_BY_VALUE); }
    void menuSortCountCallback() { OnMessageSortHandCard(NsLand::SORT_BY_COUNT); }
    void showSortButton();

    CCardControlLand* m_row;
    engine::Button* m_btSortOrder;
    engine::Button* m_btSortCount;
    NsLand::CardList m_cbHandCardData;
    NsLand::SortMode m_cbSortType = NsLand::SORT_BY_VALUE;
    NsLand::SortMode m_cbLastSortType = NsLand::SORT_BY_VALUE; ///< the mode before `SORT_NONE`
};
