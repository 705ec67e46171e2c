// What the client knows of a round of three-card poker, and the stakes that follow from it. Arrays are by chair, and
// every chair passed in is at the table. The table owns it, and makes a new one for each round.
#pragma once

#include "protocol/Zajinhua.h"

struct ZajinhuaRound {
    using Chair = std::uint16_t;
    template <class T>
    using ByChair = std::array<T, NsZajinhua::kChairs>;

    /// The multiple that stands for following.
    static constexpr std::int64_t kFollow = 1;

    std::int64_t pot() const;
    /// A winner's part of the pot, in whole cells.
    std::int64_t shareOfPot(std::int64_t winners) const;
    std::vector<Chair> playingChairs() const;
    /// Searching downward; `chair` itself when nobody else plays.
    Chair previousPlaying(Chair chair) const;

    bool onlyOpeningIsLeft() const { return m_cbCurrentRound > m_rules.cbMaxRound; }
    bool mayCompare() const { return m_cbCurrentRound > m_rules.cbCompareRound; }
    /// There is nothing to follow while the chair before has staked only its ante.
    bool mayFollow(Chair chair) const { return m_lTableScore[previousPlaying(chair)] != m_lCellScore; }

    /// For following or raising to so many cells.
    std::int64_t stakeFor(Chair chair, std::int64_t multiple) const;
    std::int64_t compareStake(Chair chair) const;
    /// Otherwise a compare goes straight to the previous playing chair.
    bool choosesTarget(Chair chair) const;

    NsZajinhua::tagRoomRules m_rules{.cbCompareRound = 3};
    std::int64_t m_lCellScore = 100;
    std::int64_t m_lCurrentTimes = 1;
    std::uint8_t m_cbCurrentRound = 0;
    Chair m_wCurrentUser = INVALID_CHAIR;
    Chair m_wBankerUser = INVALID_CHAIR;
    Chair m_wLostUser = INVALID_CHAIR;
    Chair m_wOpenWinner = INVALID_CHAIR; ///< while the opened hands flash
    bool m_bWatchRound = false;          ///< the own chair has no part in this round
    bool m_bChooseCompare = false;       ///< the player is choosing whom to compare with
    ByChair<bool> m_cbPlayStatus{};
    ByChair<bool> m_bLookCard{};
    ByChair<std::int64_t> m_lTableScore{};
};
