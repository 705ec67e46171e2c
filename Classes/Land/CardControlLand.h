// A row of up to twenty cards at the landlord table, in one of four looks. Whoever adds it owns it, and hears of the
// player's selection through `onSelectionChanged`.
#pragma once

#include "Table/CardRow.h"

class CCardControlLand : public CardRow {
public:
    enum class Mode {
        Played,
        OwnHand,   ///< large, and spread as far as the screen allows
        OtherHand, ///< one back with the number of cards on it
        BankerCards,
    };

    explicit CCardControlLand(Mode mode);

    void SetDispatchPos(engine::Vec2 point) { m_ptDispatch = point; }
    engine::Vec2 GetDispatchPoint() const { return originAt(m_ptDispatch); }
    engine::Vec2 GetCenterPoint() const { return GetOriginPoint() + GetControlSize().centre(); }
    /// The spacing of an own hand of so many cards.
    static int GetDistance(std::size_t count);

    bool SetCardData(std::span<const std::uint8_t> cards) override;
    /// So many backs; 0 empties the row.
    bool SetCardData(std::size_t count);
    /// Lets the cards fly in from the dispatch point.
    bool ShowOutCard(std::span<const std::uint8_t> cards);

    // Null where there is no card.
    const tagCardItem* GetCardFromIndex(std::size_t index) const;
    const tagCardItem* GetCardFromPoint(engine::Vec2 point) const;

    /// Raises the cards with this card's face, and only those.
    bool SetShootSameCard(std::uint8_t card);
    /// Marks a line from the one card's value to the other's as raised, without redrawing. False when the hand holds
    /// no such line.
    bool SetShootOrderCard(std::uint8_t first, std::uint8_t second);
    bool RemoveShootItem() { return SetCardData(GetNoShootCard()); }
    /// Moves one card to another place; those between close up.
    bool SwitchCardItem(std::size_t from, std::size_t to);
    /// Gathers the raised cards from this place on, or as near to it as they fit.
    bool MoveCardItem(std::size_t index);

private:
    void showCount();

    Mode m_nCardMode;
    engine::Vec2 m_ptDispatch;
    engine::Sprite* m_count;
};
