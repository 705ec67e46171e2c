/*
 * Works out stakes from the server's figures with saturating sums, so an extreme value sticks at
 * the end of the 64-bit range instead of overflowing.
 */
#include "Gangwu/GangwuBets.h"

#include "base/Saturating.h"

#include <utility>

using namespace base;

std::int64_t GangwuBets::pool() const {
    return saturatingAdd(m_lTableScore[0], m_lTableScore[1]);
}

void GangwuBets::closeBettingRound() {
    for (Chair chair = 0; chair < NsGangwu::kChairs; ++chair)
        m_lTableScore[chair] = saturatingAdd(m_lTableScore[chair], std::exchange(m_lCurrentScore[chair], 0));
    m_lFollowScore = 0;
    m_bActionSent = false;
}

std::int64_t GangwuBets::betToFollow(Chair chair, std::int64_t coins) const {
    // With 300 on the table, 1000 coins and a higher limit, a show-hand bet of 700 leaves nothing
    // to add and is returned as it stands; a bet of 0 rises to the follow score.
    const std::int64_t bet = m_lCurrentScore[chair];
    const bool hasMore = saturatingAdd(m_lTableScore[chair], bet) < std::min(coins, m_lMaxScore);
    return hasMore ? std::max(bet, m_lFollowScore) : bet;
}

std::int64_t GangwuBets::betToRaise(std::int64_t cells) const {
    return saturatingAdd(m_lFollowScore, saturatingMultiply(cells, m_lCellScore));
}

std::int64_t GangwuBets::betToShowHand(Chair chair) const {
    return saturatingSubtract(m_lShowHandScore, m_lTableScore[chair]);
}

bool GangwuBets::reachesLimit(Chair chair, std::int64_t bet, std::int64_t coins) const {
    return saturatingAdd(m_lTableScore[chair], bet) == std::min(coins, m_lMaxScore);
}

bool GangwuBets::mayRaise(Chair chair, std::int64_t cells) const {
    // A raise must fit under a show hand: a follow score of 200 plus 3 cells of 100 makes 500,
    // allowed while showing hand would take 700.
    return !m_bActionSent && betToRaise(cells) <= betToShowHand(chair);
}
