// What lies before one seat of an ox table: its cards, its bet, the hand's value and the round's result. The table
// owns one for each view.
#pragma once

#include "OxTable/CardControl.h"
#include "OxTable/OxVariant.h"

class OxPlace {
public:
    using Hand = CGameLogic::Hand;

    /// Adds the place's nodes to `table`, which owns them.
    OxPlace(engine::Node* table, const OxPlaceLayout& layout, const char* valuePrefix);

    /// The own cards, large, for the player to pick from.
    CCardControl& bigHand() const { return *m_bigHand; }
    CCardControl& groupHand() const { return *m_groupHand; }
    void showBigHand(const Hand& cards);
    void hideBigHand();

    // The small cards.
    void showBacks();
    void showUngrouped(const Hand& cards);
    /// The ox, which is the first three cards, a little apart from the other two.
    void showGrouped(const Hand& cards);
    void hideSmallHands();

    /// An amount that is not above 0 takes the marker away.
    void showBet(std::int64_t amount);
    void SetUserOxValue(std::uint8_t type);
    void hideValue() { m_value->setVisible(false); }
    void showGameEndScore(std::int64_t score);

    /// Turns the five cards over, then calls `done`.
    void showReversal(std::function<void()> done);
    void showAniOx();
    void stopAnimations();
    void clear();

private:
    void showSmall(std::span<const std::uint8_t> group, std::span<const std::uint8_t> rest, int spacing);

    const char* m_valuePrefix;
    CCardControl* m_bigHand;
    CCardControl* m_groupHand;
    CCardControl* m_restHand;
    engine::Sprite* m_betCoin;
    engine::Label* m_betLabel;
    engine::Sprite* m_value;
    engine::Sprite* m_oxAnimation;
    std::array<engine::Sprite*, 5> m_reversalCards{};
    engine::Node* m_endScore;
};
