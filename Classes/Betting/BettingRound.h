// The figures of a betting table that its parts share. The table owns them.
#pragma once

#include "Betting/BettingRules.h"
#include "protocol/Table.h"

struct BettingRound {
    std::optional<std::int64_t> bankerScore() const {
        return m_wBankerUser == INVALID_CHAIR ? std::nullopt : std::optional(m_lBankerScore);
    }

    betting::BetBook bets;
    /// The own user's coins, without this round's bets and result.
    std::int64_t coins = 0;

    std::uint16_t m_wBankerUser = INVALID_CHAIR;
    /// How many rounds the banker has held the seat, and with what result.
    std::uint16_t m_wBankerTime = 0;
    std::int64_t m_lBankerWinScore = 0;
    std::int64_t m_lBankerScore = 0;

    std::int64_t m_lMeCurGameScore = 0;
    std::int64_t m_lBankerCurGameScore = 0;
    std::int64_t m_lMeWinScore = 0;
};
