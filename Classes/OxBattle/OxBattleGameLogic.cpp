/*
 * Judges and compares hands of five cards. `GetCardType` checks the size and lets `OxSearch` sort
 * the hand, find an ox and arrange the cards; `strengthOf` turns the type and the highest card
 * into a tuple, by which `CompareCard` finds the winner. `payout` gives that result a sign and a
 * multiple for the betting table.
 */
#include "OxBattle/OxBattleGameLogic.h"

#include <tuple>

using namespace betting;

namespace {

using Logic = COxBattleGameLogic;
using Hand = Logic::Hand;

constexpr int kTen = 10;
constexpr int kCards = 5;

// A hand sorted by rank, and the searches for its ox. Where several groups of cards would do, the one that is shown
// is either the first in that order or the first from the other end.
class OxSearch {
public:
    struct Result {
        std::uint8_t type;
        Hand arranged;
    };

    // Copies into an array of five without a check, so the caller must have verified the size.
    // `m_values` is filled after the sort and shares its indices with `m_cards`.
    explicit OxSearch(Cards cards) {
        std::ranges::copy(cards, m_cards.begin());
        Logic::SortCardList(m_cards, Logic::SortBy::NewValue);
        std::ranges::transform(m_cards, m_values.begin(), Logic::GetCardLogicValue);
    }

    // Jokers rank highest and sort to the front, so the first card tells whether there is one.
    Result run() const { return isJoker(m_cards[0]) ? withJoker() : withoutJoker(); }

private:
    enum class From { Top, Bottom };
    using Group = std::array<int, 3>;
    /// In an arrangement: the next of the cards that it does not name.
    static constexpr int kOther = -1;

    // True for a joker too, as it counts 11. Thanks to the sort, a ten at index 2 means that no
    // card before it counts less.
    bool isTen(int index) const { return m_values[index] >= kTen; }
    int pairPoints(int a, int b) const { return (m_values[a] + m_values[b]) % kTen; }

    // `order` must name different cards. For {0, kOther, kOther, 2, 4} the gaps are filled with 1
    // and 3, which gives the cards 0, 1, 3, 2, 4.
    Result arrange(std::uint8_t type, const std::array<int, kCards>& order) const {
        Result result{type, {}};
        int other = 0;
        for (int place = 0; place < kCards; ++place) {
            while (std::ranges::find(order, other) != order.end())
                ++other;
            result.arranged[place] = m_cards[order[place] == kOther ? other++ : order[place]];
        }
        return result;
    }

    /// Two or three of the cards from `first` on that make a multiple of ten.
    std::optional<Group> findTens(int size, int first, From end) const {
        // Both ends cover the cards from `first` to the last; `Bottom` just walks them backwards.
        // With size 2 only the first two entries of the group mean anything.
        const auto at = [=](int step) { return end == From::Top ? first + step : kCards - 1 - step; };
        const int count = kCards - first;
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b) {
                const int points = pairPoints(at(a), at(b));
                if (size == 2 && points == 0)
                    return Group{at(a), at(b)};
                for (int c = b + 1; size == 3 && c < count; ++c)
                    if ((points + m_values[at(c)]) % kTen == 0)
                        return Group{at(a), at(b), at(c)};
            }
        return std::nullopt;
    }

    Result withJoker() const {
        const std::uint8_t full = m_cards[0] == kBigJoker ? Logic::kBigJokerOx : Logic::kSmallJokerOx;
        // One joker completes cards 3 and 4. The other two give ten points, being two tens or a
        // second joker with any card. After this no joker is left beyond index 0, so the sums
        // below hold plain cards.
        if (isJoker(m_cards[1]) || isTen(2))
            return arrange(full, {0, 3, 4, 1, 2});
        // Three plain cards form the ox, and the joker raises the last card to ten points.
        if (const auto ox = findTens(3, 1, From::Top))
            return arrange(full, {(*ox)[0], (*ox)[1], (*ox)[2], 0, kOther});
        if (const auto pair = findTens(2, 1, From::Top))
            return arrange(full, {0, kOther, kOther, (*pair)[0], (*pair)[1]});

        // The joker completes the ox with any two cards, so the other two are free to give the
        // most points. Joker 9 8 5 4 keeps 5 and 4 for 9 points; on a tie the first pair stays.
        std::pair best{1, 2};
        for (int a = 1; a < kCards; ++a)
            for (int b = a + 1; b < kCards; ++b)
                if (pairPoints(a, b) > pairPoints(best.first, best.second))
                    best = {a, b};
        return arrange(Logic::RetType(pairPoints(best.first, best.second)),
                       {0, kOther, kOther, best.first, best.second});
    }

    Result withoutJoker() const {
        // An ox adds nothing modulo ten, so the whole hand's points are those of the other two
        // cards. The type holds only if an ox is then found.
        const std::uint8_t type = Logic::RetType(Logic::GetCardListPip(m_cards));
        if (isTen(2))
            return {type, m_cards};
        if (isTen(1)) {
            // Two tens add nothing, so with a total of zero the last three cards are an ox
            // themselves.
            if (type == Logic::kOxOx)
                return arrange(type, {2, 3, 4, 0, 1});
            if (const auto pair = findTens(2, 2, From::Bottom))
                return arrange(type, {0, (*pair)[0], (*pair)[1], 1, kOther});
        }
        const From end = type == Logic::kOxOx ? From::Top : From::Bottom;
        // A ten needs just a pair making ten beside it. K 9 6 4 3 totals 32, so 2 points: the
        // search from the bottom finds 4 and 6, and the hand becomes K 6 4 9 3.
        if (const auto pair = isTen(0) ? findTens(2, 1, end) : std::nullopt)
            return arrange(type, {0, (*pair)[1], (*pair)[0], kOther, kOther});
        if (const auto ox = findTens(3, 0, end))
            return arrange(type, {(*ox)[0], (*ox)[1], (*ox)[2], kOther, kOther});
        return {Logic::kNoOx, m_cards};
    }

    Hand m_cards{};
    std::array<int, kCards> m_values{};
};

// Between equal types a hand that needed no joker is the better one; then the highest card decides.
auto strengthOf(Cards hand) {
    // The rank sits above the card's own code, so the code only decides between cards of equal
    // rank.
    const Card top = std::ranges::max(hand, {}, [](Card card) { return Logic::GetCardNewValue(card) << 8 | card; });
    return std::tuple(Logic::GetCardType(hand), !isJoker(Logic::GetBestCard(hand)), Logic::GetCardNewValue(top), top);
}

} // namespace

// Positive when `hand` beats the banker. Ox 7 beating the banker gives 7, losing to his ox-ox
// gives -10, and two hands without an ox give 1 or -1.
int COxBattleGameLogic::payout(Cards banker, Cards hand) {
    std::uint8_t multiple = 1;
    const int winner = CompareCard(banker, hand, multiple);
    return winner * multiple;
}

std::uint8_t COxBattleGameLogic::GetCardLogicValue(Card card) {
    return isJoker(card) ? 11 : std::min<std::uint8_t>(valueOf(card), kTen);
}

std::uint8_t COxBattleGameLogic::GetCardNewValue(Card card) {
    return static_cast<std::uint8_t>(valueOf(card) + (isJoker(card) ? 15 : 0));
}

Card COxBattleGameLogic::GetBestCard(Cards cards) {
    return cards.empty() ? 0 : std::ranges::max(cards);
}

std::uint8_t COxBattleGameLogic::GetCardListPip(Cards cards) {
    int sum = 0;
    for (const Card card : cards)
        sum += std::min<int>(valueOf(card), kTen);
    return static_cast<std::uint8_t>(sum % kTen);
}

// 7 and 17 both give type 9, and 0 or 10 give `kOxOx`.
std::uint8_t COxBattleGameLogic::RetType(int points) {
    const int rest = points % kTen;
    if (rest < 0)
        return kNoOx;
    return rest == 0 ? kOxOx : static_cast<std::uint8_t>(rest + kPointsBase);
}

// The clamp brings `kNoOx` to 0 and the joker types and `kOxOx`, which lie above 12 - 2, down to
// 10.
std::uint8_t COxBattleGameLogic::pointsOf(std::uint8_t type) {
    return static_cast<std::uint8_t>(std::clamp(type - kPointsBase, 0, kTen));
}

void COxBattleGameLogic::SortCardList(std::span<Card> cards, SortBy key) {
    sortCards(cards, key == SortBy::FaceValue  ? valueOf
                     : key == SortBy::NewValue ? GetCardNewValue
                                               : GetCardLogicValue);
}

std::uint8_t COxBattleGameLogic::GetCardType(Cards cards, Hand* arranged) {
    if (!verifySize(cards, kCards))
        return 0;
    const OxSearch::Result result = OxSearch(cards).run();
    if (arranged)
        *arranged = result.arranged;
    return result.type;
}

int COxBattleGameLogic::CompareCard(Cards first, Cards next, std::uint8_t& multiple) {
    if (!verifySize(first, kCards) || !verifySize(next, kCards))
        return 0;
    const auto firstStrength = strengthOf(first);
    const auto nextStrength = strengthOf(next);
    // If even the stronger hand has no ox, neither has; `multiple` then keeps the caller's value,
    // so it must be set beforehand.
    if (const std::uint8_t type = std::get<0>(std::max(firstStrength, nextStrength)); type != kNoOx)
        multiple = pointsOf(type);
    return winnerOf(firstStrength, nextStrength, -1);
}
