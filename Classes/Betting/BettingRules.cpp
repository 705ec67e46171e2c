/*
 * Works out card order, random draws, winning hands and the amount that may still be bet. The
 * functions keep no state: what differs between the games comes in through Rules, and a round's
 * bets through BetBook. Money goes through saturating arithmetic, so extreme figures do not wrap
 * around.
 */
#include "Betting/BettingRules.h"

#include "base/Log.h"
#include "base/Random.h"
#include "base/Saturating.h"

#include <numeric>
#include <vector>

namespace betting {

void sortCards(std::span<Card> cards, std::uint8_t (*key)(Card)) {
    // The key sits above the card byte: key 5 with card 0x15 gives 0x0515, which goes before
    // 0x0505.
    std::ranges::sort(cards, std::greater(), [key](Card card) { return key(card) << 8 | card; });
}

void drawCards(Cards deck, std::span<Card> out) {
    // Drawing from a copy lets `out` overlap the deck. The last card fills each gap, so none is
    // drawn twice.
    std::vector<Card> left(deck.begin(), deck.end());
    for (Card& card : out.first(std::min(out.size(), deck.size()))) {
        Card& drawn = left[base::randomNumber() % left.size()];
        card = drawn;
        drawn = left.back();
        left.pop_back();
    }
}

bool verifySize(Cards hand, std::size_t size, std::source_location where) {
    return base::verify(hand.size() == size, "the hand is complete", where);
}

std::optional<std::size_t> chipOf(std::int64_t value) {
    const auto found = std::ranges::find(szJettonGold, value);
    return found == szJettonGold.end() ? std::nullopt : std::optional<std::size_t>(found - szJettonGold.begin());
}

HandSet Rules::DeduceWinner(Cards all) const {
    HandSet winners;
    // Hand 0 is the banker's, so hand 1 lands in bit 0. A payout of 0 is no win.
    for (std::size_t index = 1; index < hands; ++index)
        winners[index - 1] = payout(hand(all, 0), hand(all, index)) > 0;
    return winners;
}

std::int64_t sumOf(const AreaScores& scores) {
    return std::accumulate(scores.begin(), scores.end(), std::int64_t{0}, base::saturatingAdd);
}

std::int64_t BetBook::room(const Rules& rules, std::optional<std::int64_t> bankerScore,
                           std::optional<std::size_t> area) const {
    constexpr std::int64_t kWithoutBanker = 2'147'483'647;
    const auto coveredBy = [&rules](std::int64_t coins, const AreaScores& bets) {
        // With 1000 coins, bets of 100 and a liability of 3, (1000 - 300) / 3 leaves 233.
        return base::saturatingSubtract(coins, base::saturatingMultiply(sumOf(bets), rules.liability)) /
               rules.liability;
    };
    const auto leftOn = [this](std::int64_t bets) { return base::saturatingSubtract(m_lLimitScore, bets); };

    std::int64_t limit = m_lLimitScore;
    if (rules.limitIsPerArea) {
        // Entry 0 belongs to no area and would always be the emptiest.
        const std::int64_t emptiest = std::ranges::min(std::span(m_lAllJettonScore).subspan(1, rules.areas.size()));
        limit = area ? leftOn(m_lAllJettonScore.at(*area)) : std::max<std::int64_t>(leftOn(emptiest), 0);
    }
    return std::min({coveredBy(bankerScore.value_or(kWithoutBanker), m_lAllJettonScore),
                     coveredBy(m_lMeMaxScore, m_lUserJettonScore), limit});
}

} // namespace betting
