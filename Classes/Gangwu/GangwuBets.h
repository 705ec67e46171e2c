// The money of a stud round as the client knows it. Arrays are by chair, and every chair passed in is at the table.
// The table owns it.
#pragma once

#include "protocol/Gangwu.h"

struct GangwuBets {
    using Chair = std::uint16_t;

    /// What the earlier betting rounds have put in.
    std::int64_t pool() const;
    /// Moves the current bets into the pool.
    void closeBettingRound();

    /// The chair's whole bet in this betting round, after following, raising by so many cells, or showing hand.
    std::int64_t betToFollow(Chair chair, std::int64_t coins) const;
    std::int64_t betToRaise(std::int64_t cells) const;
    std::int64_t betToShowHand(Chair chair) const;
    /// With that bet, a player who has so many coins has staked all that they may.
    bool reachesLimit(Chair chair, std::int64_t bet, std::int64_t coins) const;
    bool mayRaise(Chair chair, std::int64_t cells) const;

    std::int64_t m_lCellScore = 0;
    std::int64_t m_lShowHandScore = 0; ///< the total that a show hand reaches in this betting round
    std::int64_t m_lFollowScore = 0;
    std::int64_t m_lMaxScore = 0;
    bool m_bShowHand = false;
    bool m_bActionSent = false; ///< the player has had their say in this betting round, and may only follow
    std::array<std::int64_t, NsGangwu::kChairs> m_lCurrentScore{};
    std::array<std::int64_t, NsGangwu::kChairs> m_lTableScore{};
};
