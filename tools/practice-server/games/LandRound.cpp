/*
 * Keeps the state of one deal and moves it on with call, startPlay, play and pass. These do not
 * check their moves, so canCall or canPlay has to be asked first. `current` says whose move it is,
 * and INVALID_CHAIR there ends the calls or the round; an empty `turn` means a free lead.
 */
#include "practice-server/games/LandRound.h"

namespace practice {

using namespace NsLand;

LandRound LandRound::deal(base::Random& random, Chair firstCaller) {
    auto deck = CGameLogic::m_cbCardData;
    std::ranges::shuffle(deck, random);
    LandRound round{.current = firstCaller};
    for (Chair chair = 0; chair < kChairs; ++chair)
        round.hands[chair] = CardList(Cards(deck).subspan(chair * kDealtCards, kDealtCards));
    std::ranges::copy(Cards(deck).last(round.bankerCards.size()), round.bankerCards.begin());
    return round;
}

bool LandRound::canCall(std::uint8_t score) const {
    return score == kNoCall || (score > highestCall && score <= kHighestCall);
}

void LandRound::call(std::uint8_t score) {
    calls[current] = score;
    if (score != kNoCall) {
        highestCall = score;
        landlord = current;
    }
    // A 0 in `calls` marks a chair not yet asked, so kNoCall must differ from 0. If chair 1
    // begins, chairs 1, 2 and 0 call; the next would be 1 again, whose entry is set, and the calls
    // are over.
    current = score == kHighestCall || calls[nextTo(current)] != 0 ? INVALID_CHAIR : nextTo(current);
}

void LandRound::startPlay() {
    hands[landlord].append(bankerCards);
    current = landlord;
}

bool LandRound::canPlay(Cards cards) const {
    // A copy, so that trying to remove the cards leaves the real hand as it is.
    CardList hand = hands[current];
    return cards.size() <= hand.size() && CGameLogic::RemoveCardList(cards, hand) && CGameLogic::CanPlay(turn, cards);
}

void LandRound::play(Cards cards) {
    // `cards` is read again below, so it must not be a view of this hand.
    CGameLogic::RemoveCardList(cards, hands[current]);
    ++playCounts[current];
    turn = CGameLogic::SortedByValue(cards);
    turnUser = current;
    const CardType type = CGameLogic::GetCardType(turn);
    if (type >= TYPE_BOMB)
        ++bombCount;
    // Tested before the rocket: a rocket played as the last cards ends the round instead of
    // earning another lead.
    if (hands[current].empty())
        current = INVALID_CHAIR;
    else if (type == TYPE_ROCKET)
        turn = {};
    else
        current = nextTo(current);
}

void LandRound::pass() {
    current = nextTo(current);
    // Both others have passed, so the play stands unbeaten and its owner leads anew.
    if (current == turnUser)
        turn = {};
}

bool LandRound::isSpring() const {
    return hands[landlord].empty() && playCounts[nextTo(landlord)] + playCounts[nextTo(nextTo(landlord))] == 0;
}

bool LandRound::isAntiSpring() const {
    // True from the landlord's first play until the second, so it means something only when the
    // round is over.
    return !hands[landlord].empty() && playCounts[landlord] == 1;
}

std::int64_t LandRound::stake() const {
    // The shift applies to the whole product, so each bomb doubles it: a call of 3 with two bombs
    // gives 300 << 2 = 1200. Before any call the factor is 1.
    return std::int64_t{kCellScore} * std::max<int>(highestCall, 1) << bombCount;
}

LandRound::Scores LandRound::againstBoth(Chair chair, std::int64_t amount) const {
    Scores changes;
    changes.fill(-amount);
    // The changes add up to zero: an amount of 300 gives this chair 600 and costs each of the
    // others 300. A negative amount turns this round.
    changes[chair] = 2 * amount;
    return changes;
}

LandRound::Scores LandRound::scores() const {
    const std::int64_t amount = isSpring() || isAntiSpring() ? 2 * stake() : stake();
    return againstBoth(landlord, hands[landlord].empty() ? amount : -amount);
}

LandRound::Scores LandRound::scoresAfterFlight(Chair chair) const {
    return againstBoth(chair, -stake());
}

} // namespace practice
