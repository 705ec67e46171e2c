/*
 * Keeps a list of card items and a fixed pool of sprites, and brings the second into line with the
 * first in redraw. A finger that lands on a card starts m_drag, moving it extends the drag, and
 * lifting it toggles the cards between the two ends. The shades follow m_drag alone. Places are
 * worked out from the benchmark point whenever they are needed, so they fit the current number of
 * cards.
 */
#include "Table/CardRow.h"

#include "Core/Helpers.h"
#include "Core/Widgets.h"
#include "base/Log.h"

#include <algorithm>

using namespace engine;

namespace {

/// A place in the row that stays empty.
constexpr std::uint8_t kNoCard = 0xFF;

} // namespace

CardRow::CardRow(std::string stem, std::size_t capacity, std::string greyFrame)
    : m_stem(std::move(stem)), m_cbShowCount(capacity) {
    const auto addPicture = [this](const std::string& frame) {
        Sprite* sprite = hidden(addSprite(this, frame, {}));
        sprite->setAnchorPoint(anchor::BottomLeft);
        return sprite;
    };
    for (std::size_t index = 0; index < capacity; ++index) {
        // Card and shade are added in turn, so that each shade comes after its own card and before
        // the next card, which overlaps both.
        m_pCardSprite.push_back(addPicture(m_stem + "_0"));
        m_pGraySprite.push_back(addPicture(greyFrame.empty() ? m_stem + "Gray" : greyFrame));
    }
    // Every card is taken to be as large as the picture of the back. The capacity must be at least
    // 1 for front() to be valid.
    m_CardSize = m_pCardSprite.front()->getContentSize();

    // The answer to a touch is m_bTouchEnabled and not whether a card was hit, because the end of
    // a touch beside the cards has work to do too: it lowers them all.
    addTouchListener({.began =
                          [this](const Touch& touch) {
                              onTouchBegan(convertToNodeSpace(touch.location));
                              return m_bTouchEnabled;
                          },
                      .moved = [this](const Touch& touch) { onTouchMoved(convertToNodeSpace(touch.location)); },
                      .ended = [this](const Touch&) { onTouchEnded(); },
                      .cancelled = [this](const Touch&) { endDrag(); }});
}

void CardRow::SetCardDistance(int xDistance, int yDistance, int shootDistance) {
    m_nXDistance = xDistance;
    m_nYDistance = yDistance;
    m_nShootDistance = shootDistance;
}

void CardRow::SetBenchmarkPos(Vec2 point, enXCollocateMode xMode, enYCollocateMode yMode) {
    m_BenchmarkPos = point;
    m_XCollocateMode = xMode;
    m_YCollocateMode = yMode;
}

bool CardRow::SetCardData(std::span<const std::uint8_t> cards) {
    if (!base::verify(cards.size() <= m_pCardSprite.size(), "the row has room for the cards"))
        return false;
    m_CardItemArray.clear();
    for (const std::uint8_t card : cards)
        m_CardItemArray.push_back({false, card});
    // A running drag holds indices into the old hand, so it must not outlive it.
    endDrag();
    redraw();
    return true;
}

CardRow::Cards CardRow::GetCardData() const {
    Cards cards;
    for (const tagCardItem& item : m_CardItemArray)
        cards.push_back(item.cbCardData);
    return cards;
}

CardRow::Cards CardRow::cardsWith(bool raised) const {
    Cards cards;
    for (const tagCardItem& item : m_CardItemArray)
        if (item.bShoot == raised)
            cards.push_back(item.cbCardData);
    return cards;
}

bool CardRow::SetShootCard(std::span<const std::uint8_t> cards) {
    bool moved = false;
    for (tagCardItem& item : m_CardItemArray)
        moved |= std::exchange(item.bShoot, false);
    for (const std::uint8_t card : cards) {
        // Cards that are already raised are passed over, so a byte given twice raises two equal
        // cards. A byte that is not in the row is ignored.
        const auto item = std::ranges::find_if(
            m_CardItemArray, [card](const tagCardItem& held) { return !held.bShoot && held.cbCardData == card; });
        if (item != m_CardItemArray.end())
            moved = item->bShoot = true;
    }
    if (moved)
        redraw();
    return moved;
}

void CardRow::SetShootArea(std::size_t first, std::size_t last) {
    for (std::size_t index = first; index <= last && index < GetCardCount(); ++index)
        m_CardItemArray[index].bShoot = !m_CardItemArray[index].bShoot;
    redraw();
}

Size CardRow::GetControlSize() const {
    // Five cards in a horizontal row at the default distance of 22 are 88 wider than one card. The
    // height has room for a raised card whether or not one is up, so raising a card does not move
    // the origin.
    const int gaps = static_cast<int>(GetCardCount()) - 1;
    if (m_bHorizontal)
        return {gaps < 0 ? 0 : m_CardSize.width + static_cast<float>(gaps * m_nXDistance),
                m_CardSize.height + static_cast<float>(m_nShootDistance)};
    return {m_CardSize.width, gaps < 0 ? 0 : m_CardSize.height + static_cast<float>(gaps * m_nYDistance)};
}

Vec2 CardRow::originAt(Vec2 benchmark) const {
    const Vec2 half = GetControlSize().centre();
    // The modes count half sizes: 0 for left or bottom, 1 for the centre, 2 for right or top, so
    // the order of the enumerators matters. A row 100 wide with enXRight starts 100 to the left of
    // the point.
    return benchmark -
           Vec2{half.x * static_cast<float>(m_XCollocateMode), half.y * static_cast<float>(m_YCollocateMode)};
}

Vec2 CardRow::positionOf(std::size_t index) const {
    const auto place = static_cast<int>(index);
    return GetOriginPoint() + (m_bHorizontal
                                   ? Vec2{place * m_nXDistance, m_CardItemArray[index].bShoot ? m_nShootDistance : 0}
                                   : Vec2{0, place * m_nYDistance});
}

std::string CardRow::pictureOf(std::uint8_t card) const {
    // A byte that is no card shows as a back.
    const std::string face = fmt::format("{}_{}", m_stem, card);
    return m_bShowFace && pictures().hasFrame(face) ? face : m_stem + "_0";
}

void CardRow::redraw() {
    for (std::size_t index = 0; index < m_pCardSprite.size(); ++index) {
        Sprite* sprite = m_pCardSprite[index];
        // An action still running on the sprite could go on changing it after it has been placed
        // here.
        sprite->stopAllActions();
        // The index test must come first, as there may be fewer items than sprites.
        sprite->setVisible(index < std::min(GetCardCount(), m_cbShowCount) &&
                           m_CardItemArray[index].cbCardData != kNoCard);
        if (!sprite->isVisible())
            continue;
        sprite->setPicture(pictureOf(m_CardItemArray[index].cbCardData));
        sprite->setPosition(positionOf(index));
        m_pGraySprite[index]->setPosition(sprite->getPosition());
    }
}

std::optional<std::size_t> CardRow::SwitchCardPoint(Vec2 point) const {
    if (!m_bTouchEnabled || !m_bHorizontal || m_nXDistance == 0)
        return std::nullopt;
    const Vec2 origin = GetOriginPoint();
    const Vec2 whole = origin + Vec2{std::trunc(point.x - origin.x), std::trunc(point.y - origin.y)};
    // A card lies over its left neighbour, so the search goes from the right.
    for (std::size_t index = std::min(GetCardCount(), m_cbShowCount); index-- > 0;)
        if (Rect{positionOf(index), m_CardSize}.contains(whole))
            return index;
    return std::nullopt;
}

void CardRow::ShowCardGray() {
    // The finger may have moved to the left, so `current` can be less than `began`.
    for (std::size_t index = 0; index < m_pGraySprite.size(); ++index)
        m_pGraySprite[index]->setVisible(m_drag && index >= std::min(m_drag->began, m_drag->current) &&
                                         index <= std::max(m_drag->began, m_drag->current));
}

void CardRow::onTouchBegan(Vec2 point) {
    if (const auto index = SwitchCardPoint(point)) {
        m_drag = Drag{*index, *index};
        ShowCardGray();
    }
}

void CardRow::onTouchMoved(Vec2 point) {
    if (!m_drag)
        return;
    // Once a drag has begun, only the finger's place along the row counts.
    const Vec2 origin = GetOriginPoint();
    // At this height the point meets lowered and raised cards alike, as long as a card is taller
    // than the shoot distance.
    const Vec2 onRow{std::clamp(point.x, origin.x, origin.x + GetControlSize().width),
                     origin.y + static_cast<float>(m_nShootDistance)};
    // Where no card is found, the drag keeps the last one it reached.
    m_drag->current = SwitchCardPoint(onRow).value_or(m_drag->current);
    ShowCardGray();
}

void CardRow::onTouchEnded() {
    // endDrag clears m_drag, so the range is copied first. The shades go away even if touch was
    // disabled during the drag.
    const auto drag = m_drag;
    endDrag();
    if (!m_bTouchEnabled)
        return;
    playClick();
    if (drag)
        SetShootArea(std::min(drag->began, drag->current), std::max(drag->began, drag->current));
    else if (!SetShootCard({}))
        return;
    // A touch beside the cards that found none raised has returned above, so the handler is not
    // called for it.
    if (m_onSelectionChanged)
        m_onSelectionChanged();
}

void CardRow::endDrag() {
    m_drag.reset();
    ShowCardGray();
}
