/*
 * Names the type of a set of landlord cards and decides whether one play beats another.
 * AnalysebCardData splits the cards into blocks of equal value, and GetCardType reads the type
 * from the number and size of those blocks. Only neighbours are compared, so cards must come
 * sorted by value; CanPlay sorts the new play itself but takes the turn's cards as they are.
 */
#include "Land/GameLandLogic.h"

#include "base/Log.h"
#include "base/Random.h"

namespace NsLand {

namespace {

int valueOf(std::uint8_t card) {
    return CGameLogic::GetCardLogicValue(card);
}

bool comesFromDeck(Cards cards) {
    return cards.size() <= kMostCards && std::ranges::all_of(cards, [cards](std::uint8_t card) {
               return CGameLogic::IsValidCard(card) && std::ranges::count(cards, valueOf(card), valueOf) <= 4;
           });
}

/// Whether the blocks of this size step down by one from at most the ace.
bool formsLine(const tagAnalyseResult& blocks, std::size_t size) {
    // The row must not be empty, as row[0] is read. In 999 888 777 the first cards of the blocks
    // give 9, 8 and 7, which is a line; 222 AAA is none because a two ranks above the ace.
    const Cards row = blocks.row(size);
    for (std::size_t at = size; at < row.size(); at += size)
        if (valueOf(row[at]) != valueOf(row[at - size]) - 1)
            return false;
    return valueOf(row[0]) <= kValueAce;
}

CardType typeWithFour(const tagAnalyseResult& blocks, std::size_t count) {
    if (blocks.cbBlockCount(4) > 1)
        return TYPE_INVALID;
    if (count == 4)
        return TYPE_BOMB;
    // The two extra cards may be a pair or not: 9999 with 55 is the same type as 9999 with 53.
    if (count == 6)
        return TYPE_FOUR_TAKE_TWO;
    return count == 8 && blocks.cbBlockCount(2) == 2 ? TYPE_FOUR_TAKE_TWO_PAIRS : TYPE_INVALID;
}

CardType typeWithThrees(const tagAnalyseResult& blocks, std::size_t count) {
    const std::size_t threes = blocks.cbBlockCount(3);
    if (threes > 1 && !formsLine(blocks, 3))
        return TYPE_INVALID;
    if (count == 3 * threes)
        return threes == 1 ? TYPE_THREE : TYPE_THREE_LINE;
    // 888 777 with 5 and 4 has 8 = 4 * 2 cards, and so has 888 777 with 55.
    if (count == 4 * threes)
        return TYPE_THREE_TAKE_ONE;
    return count == 5 * threes && blocks.cbBlockCount(2) == threes ? TYPE_THREE_TAKE_PAIR : TYPE_INVALID;
}

CardList inBlockOrder(Cards cards, std::initializer_list<std::size_t> sizes) {
    const tagAnalyseResult blocks = CGameLogic::AnalysebCardData(cards);
    CardList ordered;
    for (const std::size_t size : sizes)
        ordered.append(blocks.row(size));
    return ordered;
}

/// What decides between two combinations of one type.
int strengthOf(Cards combination) {
    // The main block has to be in front. A king and 777 start with the king when sorted by value,
    // but SortOutCardList puts 777 first, so 7 decides.
    CardList cards(combination);
    CGameLogic::SortOutCardList(cards);
    return valueOf(cards[0]);
}

} // namespace

const std::array<std::uint8_t, 54> CGameLogic::m_cbCardData = [] {
    std::array<std::uint8_t, 54> deck{};
    for (int index = 0; index < 52; ++index)
        deck[index] = MakeCardData(index % 13, index / 13);
    deck[52] = kSmallJoker;
    deck[53] = kBigJoker;
    return deck;
}();

bool CGameLogic::IsValidCard(std::uint8_t card) {
    return card == kSmallJoker || card == kBigJoker ||
           (card < 0x40 && GetCardValue(card) >= 1 && GetCardValue(card) <= 13);
}

int CGameLogic::GetCardLogicValue(std::uint8_t card) {
    const int face = GetCardValue(card);
    if (card >> 4 == 4)
        return face + 2;
    // The ace becomes 14 and the two 15, above the king's 13.
    return face == 1 || face == 2 ? face + 13 : face;
}

std::uint8_t CGameLogic::MakeCardData(int valueIndex, int colourIndex) {
    return static_cast<std::uint8_t>(colourIndex << 4 | (valueIndex + 1));
}

tagAnalyseResult CGameLogic::AnalysebCardData(Cards cards) {
    tagAnalyseResult blocks;
    while (!cards.empty()) {
        std::size_t size = 1;
        // K K 9 9 9 4 splits into a pair, a three and a single, whereas the unsorted 9 K 9 would
        // give three singles. The size limit also keeps the index below within the array.
        while (size < std::min(cards.size(), blocks.cbBlockCard.size()) && valueOf(cards[size]) == valueOf(cards[0]))
            ++size;
        blocks.cbBlockCard[size - 1].append(cards.first(size));
        cards = cards.subspan(size);
    }
    return blocks;
}

CardType CGameLogic::GetCardType(Cards cards) {
    const std::size_t count = cards.size();
    if (count == 0 || !comesFromDeck(cards))
        return TYPE_INVALID;
    if (count == 1)
        return TYPE_SINGLE;
    if (count == 2 && cards[0] == kBigJoker && cards[1] == kSmallJoker)
        return TYPE_ROCKET;

    const tagAnalyseResult blocks = AnalysebCardData(cards);
    // The largest block picks the branch, so once fours and threes are ruled out only pairs and
    // singles remain.
    if (blocks.cbBlockCount(4) > 0)
        return typeWithFour(blocks, count);
    if (blocks.cbBlockCount(3) > 0)
        return typeWithThrees(blocks, count);
    if (blocks.row(2).size() == count)
        return count == 2 ? TYPE_PAIR : count >= 6 && formsLine(blocks, 2) ? TYPE_PAIR_LINE : TYPE_INVALID;
    return blocks.row(1).size() == count && count >= 5 && formsLine(blocks, 1) ? TYPE_SINGLE_LINE : TYPE_INVALID;
}

bool CGameLogic::CompareCard(Cards first, Cards next) {
    const CardType firstType = GetCardType(first);
    const CardType nextType = GetCardType(next);
    if (nextType == TYPE_INVALID || firstType == TYPE_ROCKET)
        return false;
    // Relies on the order of CardType: against another type, only those from TYPE_BOMB up win.
    // Within one type the size must match too, so a line of six does not beat a line of five.
    if (nextType != firstType)
        return nextType >= TYPE_BOMB;
    return next.size() == first.size() && strengthOf(next) > strengthOf(first);
}

bool CGameLogic::CanPlay(Cards turn, Cards cards) {
    // CardList leaves out what exceeds 20 cards, so a longer play would otherwise be judged by its
    // first 20.
    if (cards.size() > kMostCards)
        return false;
    const CardList sorted = SortedByValue(cards);
    return turn.empty() ? GetCardType(sorted) != TYPE_INVALID : CompareCard(turn, sorted);
}

void CGameLogic::SortCardList(CardList& cards, SortMode mode) {
    if (mode == SORT_NONE)
        return;
    // The value sits above the card's own byte, so cards of equal value fall into a fixed order by
    // colour.
    std::ranges::sort(cards, std::greater(), [](std::uint8_t card) { return valueOf(card) << 8 | card; });
    if (mode == SORT_BY_COUNT)
        cards = inBlockOrder(cards, {4, 3, 2, 1});
}

CardList CGameLogic::SortedByValue(Cards cards) {
    CardList sorted(cards);
    SortCardList(sorted, SORT_BY_VALUE);
    return sorted;
}

void CGameLogic::SortOutCardList(CardList& cards) {
    // Threes never take a four along, so one order serves all four types.
    const CardType type = GetCardType(cards);
    // Holds only while the types with extra cards stand side by side in CardType.
    if (type >= TYPE_THREE_TAKE_ONE && type <= TYPE_FOUR_TAKE_TWO_PAIRS)
        cards = inBlockOrder(cards, {4, 3, 2, 1});
}

bool CGameLogic::RemoveCardList(Cards remove, CardList& hand) {
    base::verify(remove.size() <= hand.size(), "the hand has as many cards as are removed");
    // Works on a copy, so a missing card leaves the hand as it was. A card listed twice must be
    // held twice.
    CardList rest = hand;
    for (const std::uint8_t card : remove) {
        std::uint8_t* held = std::ranges::find(rest, card);
        if (held == rest.end())
            return false;
        std::shift_left(held, rest.end(), 1);
        rest.truncate(rest.size() - 1);
    }
    hand = rest;
    return true;
}

void CGameLogic::RandCardList(std::span<std::uint8_t> buffer) {
    auto deck = m_cbCardData;
    const std::size_t count = std::min(buffer.size(), deck.size());
    for (std::size_t left = count; left > 0; --left) {
        const std::size_t drawn = base::randomNumber() % left;
        buffer[count - left] = deck[drawn];
        // The last card still in the draw fills the gap, so no card is drawn twice.
        deck[drawn] = deck[left - 1];
    }
}

} // namespace NsLand
