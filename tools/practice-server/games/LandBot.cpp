/*
 * Chooses a bot's call and play from its own hand, the state of the round and the sizes of the
 * other hands. choosePlay puts down the whole hand when that is legal; otherwise it picks from the
 * searched hints, through chooseLead when there is nothing to beat and through chooseAnswer when
 * there is. The round is only read, so the caller must carry out the choice.
 */
#include "practice-server/games/LandBot.h"

#include "Land/HintSearch.h"

namespace practice {

using namespace NsLand;

namespace {

/// An opponent with so few cards is stopped at any price.
constexpr std::size_t kDangerousHand = 4;

int valueOf(std::uint8_t card) {
    return CGameLogic::GetCardLogicValue(card);
}

bool isBomb(Cards play) {
    return CGameLogic::GetCardType(CGameLogic::SortedByValue(play)) >= TYPE_BOMB;
}

bool usesFour(Cards play, Cards hand) {
    return std::ranges::any_of(
        play, [hand](std::uint8_t card) { return std::ranges::count(hand, valueOf(card), valueOf) == 4; });
}

std::size_t shortestOpposingHand(const LandRound& round) {
    std::size_t shortest = kMostCards;
    for (LandRound::Chair chair = 0; chair < kChairs; ++chair)
        if (chair != round.current && !round.arePartners(chair, round.current))
            shortest = std::min(shortest, round.hands[chair].size());
    return shortest;
}

/// Sheds many low cards, keeps the bombs, and does not hand an opponent their last play.
CardList chooseLead(const LandRound& round, const tagSearchCardResult& hints) {
    const CardList& hand = round.hands[round.current];
    const std::size_t opposing = shortestOpposingHand(round);
    // Two points a card, less the value of the first: five cards whose first has value 7 score 10
    // - 7 = 3, a single of value 3 scores 2 - 3 = -1. The hints must not be empty, as the maximum
    // is dereferenced.
    const CardList& lead = *std::ranges::max_element(hints, {}, [&](const CardList& play) {
        const int risk = (isBomb(play) || usesFour(play, hand) ? 100 : 0) + (play.size() == opposing ? 30 : 0);
        return 2 * static_cast<int>(play.size()) - valueOf(play[0]) - risk;
    });
    return lead.size() == 1 && opposing == 1 ? CardList(Cards(CGameLogic::SortedByValue(hand)).first(1)) : lead;
}

CardList chooseAnswer(const LandRound& round, const tagSearchCardResult& hints) {
    if (round.arePartners(round.current, round.turnUser))
        return {};
    const CardList& hand = round.hands[round.current];
    for (const CardList& play : hints)
        if (!isBomb(play) && !usesFour(play, hand))
            return play;
    // Only bombs and plays that break up a four are left here. From eight cards a bomb of four
    // leaves four and is played; from nine it leaves five, so then an opponent must be down to
    // four.
    for (const CardList& play : hints)
        if (isBomb(play) && std::min(shortestOpposingHand(round), hand.size() - play.size()) <= kDangerousHand)
            return play;
    return {};
}

} // namespace

std::uint8_t chooseCall(const LandRound& round) {
    const CardList& hand = round.hands[round.current];
    // An ace counts 1, a 2 counts 2, the jokers 3 and 4, and a bomb 4.
    int strength = 4 * static_cast<int>(SearchSameCard(hand, 0, 4).size());
    for (const std::uint8_t card : hand)
        strength += std::max(valueOf(card) - kValueAce + 1, 0);
    // An ace, a 2 and both jokers add up to 10, and (10 - 4) / 2 = 3. A strength below 6 gives 0,
    // which ends as kNoCall.
    const auto score = static_cast<std::uint8_t>(std::clamp<int>((strength - 4) / 2, 0, kHighestCall));
    return round.canCall(score) ? score : kNoCall;
}

CardList choosePlay(const LandRound& round) {
    const CardList& hand = round.hands[round.current];
    // Tested before chooseAnswer can spare a partner, so a bot goes out even over its partner's
    // play.
    if (round.canPlay(hand))
        return CGameLogic::SortedByValue(hand);
    const tagSearchCardResult hints = SearchOutCard(hand, round.turn);
    return round.turn.empty() ? chooseLead(round, hints) : chooseAnswer(round, hints);
}

} // namespace practice
