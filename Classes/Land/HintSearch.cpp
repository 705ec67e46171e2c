/*
 * Finds plays in a hand, either to lead or to beat the play on the table. Two views of the hand
 * feed the searches: blocks of equal cards for groups and wings, and counts by face and colour for
 * lines. SearchOutCard joins them: it works out the turn's kind, lets the matching search collect
 * candidates above a reference card, adds bombs and the rocket, and filters the lot through
 * CanPlay. Nothing is kept between calls. The order of the results matters, since LandPlay's
 * automatic move raises the first one.
 */
#include "Land/HintSearch.h"

#include "base/Log.h"

#include <optional>

namespace NsLand {

namespace {

using Logic = CGameLogic;

constexpr int kLowestValue = 3;
constexpr std::size_t kLargestBlock = 4;
constexpr std::array kRocket{kBigJoker, kSmallJoker};

// AnalysebCardData wants its cards sorted, so the hand is sorted here and callers may pass it in
// any order.
tagAnalyseResult blocksOf(Cards hand) {
    return Logic::AnalysebCardData(Logic::SortedByValue(hand));
}

/// The first `count` cards of every block that has as many: smaller blocks first, and lower ones first among those.
tagSearchCardResult groupsOf(const tagAnalyseResult& blocks, std::size_t count) {
    tagSearchCardResult groups;
    // For singles in 5 5 5 4 4 3 this gives 3, then 4, then 5. A block yields one group at most,
    // so no value comes twice. A `count` of 0 or above four finds nothing.
    for (std::size_t size = count; size >= 1 && size <= kLargestBlock; ++size)
        for (std::size_t rank = 0; rank < blocks.cbBlockCount(size); ++rank)
            groups.push_back(CardList(blocks.lowBlock(size, rank).first(count)));
    return groups;
}

// Sorting puts the highest card first, so a rocket can only stand at the very front, in the order
// of kRocket.
bool hasRocket(Cards sortedHand) {
    return sortedHand.size() >= kRocket.size() && std::ranges::equal(sortedHand.first(kRocket.size()), kRocket);
}

/// The face index of a logic value from the 3 to the ace.
int faceIndexOf(int value) {
    // The 3 gives 2, the king (13) gives 12, and the ace (14) wraps round to 0.
    return (value - 1) % 13;
}

CardList makeLine(const tagDistributing& held, int lowest, int highest, std::size_t block) {
    CardList line;
    for (int value = lowest; value <= highest; ++value) {
        // Every held copy of the value goes in first, and the surplus is then cut off. With four
        // 6s and a `block` of 2, the two highest colours stay. The caller must have checked that
        // enough copies are held.
        const std::size_t end = line.size() + block;
        for (int colour = 3; colour >= 0; --colour)
            for (int copy = 0; copy < held.cbDistributing[faceIndexOf(value)][colour]; ++copy)
                line.push_back(Logic::MakeCardData(faceIndexOf(value), colour));
        line.truncate(end);
    }
    return line;
}

/// The cards of the hand whose values the line does not hold. A wing of such a value would make a four of the line's
/// three, and that is no combination.
CardList outsideOf(Cards hand, Cards line) {
    CardList rest;
    for (const std::uint8_t card : Logic::SortedByValue(hand))
        if (std::ranges::none_of(
                line, [card](std::uint8_t held) { return Logic::GetCardValue(held) == Logic::GetCardValue(card); }))
            rest.push_back(card);
    return rest;
}

/// A line of threes with a group of `take` cards from the rest of the hand for each.
std::optional<CardList> withWings(CardList line, Cards hand, std::size_t take) {
    const std::size_t wanted = line.size() / 3 * take;
    const tagAnalyseResult rest = blocksOf(outsideOf(hand, line));
    CardList wings;
    // Groups of exactly the right size come first, so that no larger block is broken. A row runs
    // from high to low, so its tail holds the cheapest wings.
    if (rest.row(take).size() >= wanted)
        wings.append(rest.row(take).last(wanted));
    else
        for (const CardList& group : groupsOf(rest, take))
            wings.append(group);
    if (wings.size() < wanted)
        return std::nullopt;
    // Groups are `take` cards long and `wanted` is a multiple of `take`, so the cut falls between
    // two groups.
    line.append(Cards(wings).first(wanted));
    return line;
}

// The reference limits the threes alone, as wings do not count when planes are compared. A line
// that finds too few wings is dropped.
tagSearchCardResult searchPlanes(Cards hand, std::uint8_t reference, std::size_t threes, std::size_t take) {
    tagSearchCardResult planes;
    for (const CardList& line : SearchLineCardType(hand, reference, 3, threes))
        if (const auto plane = withWings(line, hand, take))
            planes.push_back(*plane);
    return planes;
}

// Counts equal cards from the low end of the sorted hand. An empty hand gives an empty group.
Cards lowestGroupOf(Cards sortedHand) {
    std::size_t size = 0;
    while (size < sortedHand.size() &&
           Logic::GetCardValue(sortedHand.rbegin()[size]) == Logic::GetCardValue(sortedHand.back()))
        ++size;
    return sortedHand.last(size);
}

// The order is a preference: a hand that goes out in one play, then its lowest group unbroken,
// then the first find of each kind. From 9 7 3 3 the pair of 3s comes before the single 7.
tagSearchCardResult searchLeads(const CardList& hand) {
    tagSearchCardResult leads;
    const auto addFirst = [&leads](const tagSearchCardResult& found) {
        if (!found.empty())
            leads.push_back(found[0]);
    };
    const Cards lowest = lowestGroupOf(hand);
    // The lowest group has already been added when it has this size, so the same play is not
    // offered twice.
    const auto addGroup = [&](std::size_t size) {
        if (size != lowest.size())
            addFirst(SearchSameCard(hand, 0, size));
    };

    if (Logic::GetCardType(hand) != TYPE_INVALID)
        leads.push_back(hand);
    if (lowest.size() > 1)
        leads.push_back(CardList(lowest));
    addFirst(SearchSameCard(hand, 0, 1));
    addGroup(2);
    addGroup(3);
    for (const std::size_t take : {1, 2})
        addFirst(SearchTakeCardType(hand, 0, 3, take));
    for (const std::size_t block : {1, 2, 3})
        addFirst(SearchLineCardType(hand, 0, block, 0));
    addGroup(4);
    return leads;
}

tagSearchCardResult searchSameKind(Cards hand, CardList turn, CardType type) {
    // Brings the threes or the four to the front, so that `turn[0]` is the highest card that
    // counts and not a wing.
    Logic::SortOutCardList(turn);
    const std::uint8_t reference = turn[0];
    switch (type) {
    case TYPE_SINGLE:
    case TYPE_PAIR:
    case TYPE_THREE:
    case TYPE_BOMB:
        return SearchSameCard(hand, reference, turn.size());
    case TYPE_SINGLE_LINE:
    case TYPE_PAIR_LINE:
    case TYPE_THREE_LINE: {
        // Relies on the three line types standing together in CardType, from singles to threes. A
        // pair line of six cards gives block 2 and three blocks.
        const std::size_t block = type - TYPE_SINGLE_LINE + 1;
        return SearchLineCardType(hand, reference, block, turn.size() / block);
    }
    case TYPE_THREE_TAKE_ONE:
    case TYPE_THREE_TAKE_PAIR: {
        const std::size_t take = type == TYPE_THREE_TAKE_ONE ? 1 : 2;
        // Eight cards with single wings make 8 / 4 = 2 threes, and ten with pairs make 10 / 5 = 2.
        const std::size_t threes = turn.size() / (3 + take);
        return threes == 1 ? SearchTakeCardType(hand, reference, 3, take) : searchPlanes(hand, reference, threes, take);
    }
    case TYPE_FOUR_TAKE_TWO:
    case TYPE_FOUR_TAKE_TWO_PAIRS:
        return SearchTakeCardType(hand, reference, 4, type == TYPE_FOUR_TAKE_TWO ? 1 : 2);
    default:
        return {};
    }
}

} // namespace

tagDistributing AnalysebDistributing(Cards cards) {
    tagDistributing counts;
    for (const std::uint8_t card : cards) {
        // Must come before the indexing: a face of 0 would give index -1.
        if (!Logic::IsValidCard(card))
            continue;
        auto& face = counts.cbDistributing[Logic::GetCardValue(card) - 1];
        ++counts.cbCardCount;
        ++face[card >> 4];
        ++face[tagDistributing::kAllColours];
    }
    return counts;
}

tagSearchCardResult SearchOutCard(Cards hand, Cards turn) {
    const CardList sortedHand = Logic::SortedByValue(hand);
    const CardList sortedTurn = Logic::SortedByValue(turn);
    const CardType type = Logic::GetCardType(sortedTurn);

    // An empty turn has no type, so it takes the path for leads.
    tagSearchCardResult found = type == TYPE_INVALID ? searchLeads(sortedHand) : searchSameKind(hand, sortedTurn, type);
    // Against a bomb, searchSameKind has already returned the higher fours, and a rocket is beaten
    // by nothing.
    if (type != TYPE_INVALID && type < TYPE_BOMB)
        found.append(SearchSameCard(hand, 0, 4));
    if (hasRocket(sortedHand))
        found.push_back(CardList(kRocket));

    // The rules have the last word, so a search may offer more than the turn allows.
    tagSearchCardResult playable;
    for (const CardList& play : found)
        if (Logic::CanPlay(sortedTurn, play))
            playable.push_back(play);
    return playable;
}

tagSearchCardResult SearchSameCard(Cards hand, std::uint8_t reference, std::size_t same) {
    tagSearchCardResult found;
    for (const CardList& group : groupsOf(blocksOf(hand), same))
        if (Logic::GetCardLogicValue(group[0]) > Logic::GetCardLogicValue(reference))
            found.push_back(group);
    return found;
}

tagSearchCardResult SearchTakeCardType(Cards hand, std::uint8_t reference, std::size_t same, std::size_t take) {
    if (!base::verify((same == 3 || same == 4) && (take == 1 || take == 2), "threes or fours take singles or pairs"))
        return {};
    // A three takes one group and a four takes two: 3 + 2 = 5 cards for a three with a pair, 4 + 2
    // * 2 = 8 for a four with two pairs.
    const std::size_t wanted = same == 3 ? same + take : same + 2 * take;
    const tagSearchCardResult wings = groupsOf(blocksOf(hand), take);
    tagSearchCardResult found;
    for (CardList play : SearchSameCard(hand, reference, same)) {
        // Wings come cheapest first, and a value gives one wing at most. The play's own value is
        // skipped, because a three or four split from the same block would otherwise take itself
        // along.
        for (const CardList& wing : wings)
            if (play.size() < wanted && Logic::GetCardValue(wing[0]) != Logic::GetCardValue(play[0]))
                play.append(wing);
        if (play.size() == wanted)
            found.push_back(play);
    }
    return found;
}

tagSearchCardResult SearchLineCardType(Cards hand, std::uint8_t reference, std::size_t block, std::size_t line) {
    const bool open = line == 0;
    const int length = !open ? static_cast<int>(line) : block == 1 ? 5 : block == 2 ? 3 : 2;
    // The lowest value of the first line that can win. To beat 3 to 7, with a top of 7 and a
    // length of 5, the search starts at 7 - 5 + 2 = 4, and its first result ends at 8.
    const int start = reference == 0 ? kLowestValue : Logic::GetCardLogicValue(reference) - length + 2;
    if (!base::verify(reference == 0 || start > kLowestValue, "the reference card can be the top of such a line"))
        return {};

    const tagDistributing held = AnalysebDistributing(hand);
    // The limit is tested first, so asking for the value above the ace gives false and closes a
    // run there.
    const auto holds = [&](int value) {
        return value <= kValueAce && held.cbDistributing[faceIndexOf(value)][tagDistributing::kAllColours] >= block;
    };
    tagSearchCardResult found;
    int run = 0;
    for (int top = start; top <= kValueAce; ++top) {
        run = holds(top) ? run + 1 : 0;
        // With 3 to 9 in hand and a `line` of 5, the tops 7, 8 and 9 give three overlapping lines.
        // An open search waits until the next value is missing and gives 3 to 9 once.
        if (run >= length && !(open && holds(top + 1)))
            found.push_back(makeLine(held, top + 1 - (open ? run : length), top, block));
    }
    return found;
}

tagSearchCardResult SearchThreeTwoLine(Cards hand) {
    tagSearchCardResult planes;
    for (const std::size_t take : {2, 1})
        for (const CardList& run : SearchLineCardType(hand, 0, 3, 0)) {
            // The hand must also pay for the wings: fourteen cards with four threes in a row allow
            // 14 / 4 = 3 threes with singles, but 14 / 5 = 2 with pairs.
            const std::size_t threes = std::min(run.size() / 3, hand.size() / (3 + take));
            if (threes < 2)
                continue;
            // The line runs upward, so the highest threes stay and the lower ones are freed to
            // serve as wings.
            CardList line(Cards(run).last(3 * threes));
            if (take == 2) {
                if (const auto plane = withWings(line, hand, take))
                    planes.push_back(*plane);
            } else if (const CardList rest = outsideOf(hand, line); rest.size() >= threes) {
                // Single wings may be equal to each other here, such as three 3s left over from
                // the run. The rest is sorted highest first, so its tail is the cheapest.
                line.append(Cards(rest).last(threes));
                planes.push_back(line);
            }
        }
    return planes;
}

} // namespace NsLand
