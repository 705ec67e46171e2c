/*
 * Derives stakes, pot shares and opponents from the round's stored figures. These methods change
 * nothing, so each answer reflects the fields at the moment of the call. Amounts are multiplied
 * and added with saturation, so extreme values stop at the limit instead of overflowing.
 */
#include "Zajinhua/ZajinhuaRound.h"

#include "base/Saturating.h"

#include <numeric>

using NsZajinhua::kChairs;

std::int64_t ZajinhuaRound::pot() const {
    // The 64-bit start value sets the type of the sum; a plain 0 would add in int.
    return std::accumulate(m_lTableScore.begin(), m_lTableScore.end(), std::int64_t{0}, base::saturatingAdd);
}

std::int64_t ZajinhuaRound::shareOfPot(std::int64_t winners) const {
    const std::int64_t share = pot() / winners;
    // A pot of 1000 for three gives 333, cut to 300 with a cell of 100. A cell of 0 skips the
    // remainder, which would divide by zero; `winners` must not be 0.
    return m_lCellScore > 0 ? share - share % m_lCellScore : share;
}

std::vector<ZajinhuaRound::Chair> ZajinhuaRound::playingChairs() const {
    std::vector<Chair> chairs;
    for (Chair chair = 0; chair < kChairs; ++chair)
        if (m_cbPlayStatus[chair])
            chairs.push_back(chair);
    return chairs;
}

ZajinhuaRound::Chair ZajinhuaRound::previousPlaying(Chair chair) const {
    // Adding kChairs keeps the index from going negative: from chair 0 the search visits 3, 2, 1.
    for (int back = 1; back < kChairs; ++back)
        if (const auto other = static_cast<Chair>((chair + kChairs - back) % kChairs); m_cbPlayStatus[other])
            return other;
    return chair;
}

std::int64_t ZajinhuaRound::stakeFor(Chair chair, std::int64_t multiple) const {
    const std::int64_t blind = base::saturatingMultiply(m_lCellScore, multiple == kFollow ? m_lCurrentTimes : multiple);
    // Following at 5 cells of 100 costs 500, or 1000 after looking.
    return base::saturatingMultiply(blind, m_bLookCard[chair] ? 2 : 1);
}

std::int64_t ZajinhuaRound::compareStake(Chair chair) const {
    return base::saturatingMultiply(stakeFor(chair, kFollow), 2);
}

bool ZajinhuaRound::choosesTarget(Chair chair) const {
    const bool bankersFirstStake =
        chair == m_wBankerUser && base::saturatingSubtract(m_lTableScore[chair], compareStake(chair)) == m_lCellScore;
    return !bankersFirstStake && playingChairs().size() != 2;
}
