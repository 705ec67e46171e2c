/*
 * Fills, flies in and rearranges a row of landlord cards on top of CardRow. Cards enter through
 * SetCardData, which sets the spacing of an own hand before CardRow takes them and then refreshes
 * the number on another player's hand. Raised cards are marked by bShoot in m_CardItemArray, and
 * the methods that reorder that array call redraw so that the sprites follow.
 */
#include "Land/CardControlLand.h"

#include "Core/Widgets.h"
#include "Land/GameLandLogic.h"
#include "base/Log.h"

using namespace engine;
using Logic = NsLand::CGameLogic;

namespace {

// In the order of `Mode`.
constexpr const char* kStems[] = {"pic_SmallCard", "pic_LandCard", "pic_CardLR", "pic_SelectCard"};
/// Up to this many cards, another player's hand has a picture that shows each of them.
constexpr std::size_t kFewCards = 3;
constexpr float kFlightSeconds = 0.1f;
constexpr int kShortestLine = 5;

} // namespace

CCardControlLand::CCardControlLand(Mode mode)
    : CardRow(kStems[static_cast<int>(mode)], NsLand::kMostCards, mode == Mode::OtherHand ? "pic_SmallCardGray" : ""),
      m_nCardMode(mode), m_count(hidden(addSprite(this, "pic_CardNumLand_0", {}))) {
    m_count->setAnchorPoint(anchor::BottomLeft);
    if (mode == Mode::OtherHand)
        SetShowCount(1);
}

// The spacing shrinks as the hand grows: 15 cards give 2 * (38 - 15) = 46, 16 give 57 - 16 = 41
// and 20 give 37.
int CCardControlLand::GetDistance(std::size_t count) {
    const int cards = static_cast<int>(count);
    return cards <= 15 ? 2 * (38 - cards) : 57 - cards;
}

bool CCardControlLand::SetCardData(std::span<const std::uint8_t> cards) {
    if (m_nCardMode == Mode::OwnHand && cards.size() <= NsLand::kMostCards)
        m_nXDistance = GetDistance(cards.size());
    if (!CardRow::SetCardData(cards))
        return false;
    if (m_nCardMode == Mode::OtherHand)
        showCount();
    return true;
}

bool CCardControlLand::SetCardData(std::size_t count) {
    static constexpr std::array<std::uint8_t, NsLand::kMostCards> kBacks{};
    return base::verify(count <= kBacks.size(), "the row has room for the cards") &&
           SetCardData(std::span(kBacks).first(count));
}

void CCardControlLand::showCount() {
    const std::size_t count = GetCardCount();
    cardSprite(0)->setPicture(fmt::format("pic_CardLR_{}", count <= kFewCards ? count : 0));
    m_count->setPicture(fmt::format("pic_CardNumLand_{}", count));
    m_count->setPosition(GetOriginPoint() + Vec2{6, 16});
    m_count->setVisible(count > 0);
}

bool CCardControlLand::ShowOutCard(std::span<const std::uint8_t> cards) {
    if (!base::verify(!cards.empty(), "a play has cards") || !CardRow::SetCardData(cards))
        return false;
    // Each card starts displaced by the same vector, so the row flies in as one. With the origin
    // at (100, 50) and the dispatch point at (0, 0), a card bound for (140, 50) starts at (40, 0).
    const Vec2 way = GetOriginPoint() - GetDispatchPoint();
    for (std::size_t index = 0; index < cards.size(); ++index) {
        cardSprite(index)->setPosition(positionOf(index) - way);
        cardSprite(index)->runAction(act::moveTo(kFlightSeconds, positionOf(index)));
    }
    return true;
}

const tagCardItem* CCardControlLand::GetCardFromIndex(std::size_t index) const {
    return index < GetCardCount() ? &m_CardItemArray[index] : nullptr;
}

const tagCardItem* CCardControlLand::GetCardFromPoint(Vec2 point) const {
    return GetCardFromIndex(SwitchCardPoint(point).value_or(GetCardCount()));
}

bool CCardControlLand::SetShootSameCard(std::uint8_t card) {
    Cards same = GetCardData();
    std::erase_if(same, [card](std::uint8_t held) { return Logic::GetCardValue(held) != Logic::GetCardValue(card); });
    return SetShootCard(same);
}

bool CCardControlLand::SetShootOrderCard(std::uint8_t first, std::uint8_t second) {
    // A three and a seven span 7 - 3 + 1 = 5 values and pass; a four and a seven span 4 and are
    // refused, as is any line up to a two.
    const auto [lowest, highest] = std::minmax({Logic::GetCardLogicValue(first), Logic::GetCardLogicValue(second)});
    if (highest - lowest + 1 < kShortestLine || highest > NsLand::kValueAce)
        return false;
    const NsLand::CardList hand = Logic::SortedByValue(GetCardData());
    Cards line;
    for (int value = highest; value >= lowest; --value) {
        const auto card = std::ranges::find(hand, value, Logic::GetCardLogicValue);
        if (card == hand.end())
            return false;
        line.push_back(*card);
    }
    // Marks are set only once every value has its card, so a refused line leaves the row as it
    // was.
    for (const std::uint8_t card : line)
        std::ranges::find(m_CardItemArray, card, &tagCardItem::cbCardData)->bShoot = true;
    return true;
}

bool CCardControlLand::SwitchCardItem(std::size_t from, std::size_t to) {
    if (from == to || std::max(from, to) >= GetCardCount())
        return false;
    const tagCardItem item = m_CardItemArray[from];
    // `to` counts places in the finished row: moving 1 to 3 in A B C D E gives A C D B E.
    m_CardItemArray.erase(m_CardItemArray.begin() + from);
    m_CardItemArray.insert(m_CardItemArray.begin() + to, item);
    redraw();
    return true;
}

bool CCardControlLand::MoveCardItem(std::size_t index) {
    if (!base::verify(index < GetCardCount(), "the place is in the row") || GetShootCount() == 0 ||
        GetShootCount() == GetCardCount())
        return false;
    // The other cards go to the front in their old order, then the raised block is turned into
    // place. With B and D raised, A B C D E becomes A C E B D, and index 1 makes that A B D C E.
    // For index 4 the block stays at the end.
    const auto raised = std::ranges::stable_partition(m_CardItemArray, std::not_fn(&tagCardItem::bShoot));
    std::rotate(std::min(m_CardItemArray.begin() + index, raised.begin()), raised.begin(), raised.end());
    redraw();
    return true;
}
