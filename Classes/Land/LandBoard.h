// What lies on the landlord table: the hands, each seat's last play or mark, the landlord cards and the stakes. It
// is told chairs, and passes over one that is nobody. The table owns it.
#pragma once

#include "Land/OwnHand.h"
#include "engine/Label.h"
#include "protocol/Land.h"

class SeatedTable;

class LandBoard : public engine::Node {
public:
    static constexpr std::uint16_t kOwnView = 1;

    explicit LandBoard(const SeatedTable& table);

    OwnHand& ownHand() const { return *m_ownHand; }
    /// 0 for nobody.
    std::size_t handCount(std::uint16_t chair) const;
    /// For the other two players, whose cards are not known.
    void SetHandCardCount(std::uint16_t chair, std::size_t count);
    /// Takes another player's cards off the screen. Their number is kept, since the round may go on with them.
    void hideHand(std::uint16_t chair);
    /// Seventeen cards for everybody, and the landlord cards face down.
    void deal(NsLand::Cards ownCards);
    void showBankerCards(NsLand::Cards cards) { m_bankerCards->SetCardData(cards); }

    /// The row of a chair at the table, while the own chair is known.
    CCardControlLand& playedRow(std::uint16_t chair) const;
    /// Takes away the chair's last play and its pass mark.
    void clearPlace(std::uint16_t chair);
    void clearPlaces();
    void SetUserPassState(std::uint16_t chair, bool passed);
    void hidePassMarks();
    /// A value that is no call shows nothing.
    void SetUserCallScore(std::uint16_t chair, std::uint8_t call);
    void hideCalls();
    void hideCountWarnings();

    /// A cell score of 0 empties the label.
    void SetCellScore(std::int32_t cell, int call);
    void SetWaitCallScore(bool shown) { m_waitCall->setVisible(shown); }
    void showAniChunTian(std::function<void()> done);
    void showAniFanChunTian(std::function<void()> done);

    /// Everything but the stakes. An animation that is cut short never reports its end.
    void clear();

private:
    void buildRows();

    const SeatedTable& m_table;
    OwnHand* m_ownHand = nullptr;
    // By view.
    std::array<CCardControlLand*, NsLand::kChairs> m_hands{};
    std::array<CCardControlLand*, NsLand::kChairs> m_played{};
    std::array<std::size_t, NsLand::kChairs> m_cbHandCardCount{}; ///< of the other two players
    CCardControlLand* m_bankerCards = nullptr;
    engine::Sprite* m_waitCall;
    engine::Label* m_cellLabel;
    engine::Sprite* m_spring;
    engine::Sprite* m_antiSpring;
};
