/*
 * Builds the nodes of one seat and switches between their states. The big hand is for picking; the
 * small cards are two rows, of which the first can also hold all five cards. `showSmall` sets both
 * rows at once, so each small view replaces the one before. Bet, value, score and animations are
 * separate nodes, and `clear` empties all but the animations, which `stopAnimations` handles.
 */
#include "OxTable/OxPlace.h"

#include "Table/Animation.h"
#include "Table/PictureNumber.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kBigSpacing = 99;
constexpr int kCloseSpacing = 21;
constexpr int kOpenSpacing = 23;
constexpr int kShootDistance = 10;
constexpr int kCardZOrder = 1;
// Marks lie above the cards, so the value and the score are not covered by them.
constexpr int kMarkZOrder = 3;

CCardControl* addHand(Node* table, CCardControl::SizeMode size, const OxPlaceLayout::Row& row) {
    CCardControl* hand = table->add(CCardControl::create(size), {}, kCardZOrder);
    hand->SetCardDistance(size == CCardControl::Big ? kBigSpacing : kCloseSpacing, 0, kShootDistance);
    hand->SetBenchmarkPos(visibleCentre() + row.benchmark, row.xMode, row.yMode);
    hand->m_bShowFace = true;
    return hand;
}

} // namespace

// The prefix is kept as a bare pointer, so its text must outlive the place.
OxPlace::OxPlace(Node* table, const OxPlaceLayout& layout, const char* valuePrefix)
    : m_valuePrefix(valuePrefix), m_bigHand(addHand(table, CCardControl::Big, layout.bigHand)),
      m_groupHand(addHand(table, CCardControl::Small, layout.groupHand)),
      m_restHand(addHand(table, CCardControl::Small, layout.restHand)) {
    // Where the two small hands overlap, the right one lies on top, so that every card's corner shows.
    if (layout.restHand.benchmark.x < layout.groupHand.benchmark.x)
        m_restHand->setLocalZOrder(kCardZOrder - 1);
    const Vec2 centre = visibleCentre();
    m_betCoin = addSprite(table, "gameres/pic_Coin.png", centre + layout.betCoin, kCardZOrder);
    m_betLabel = addLabel(table, "0", 18, {255, 204, 55}, centre + layout.betCoin + Vec2{0, -25}, kCardZOrder);
    m_value = addSprite(table, {}, centre + layout.value, kMarkZOrder);
    m_oxAnimation = hidden(addSprite(table, {}, centre + layout.oxAnimation, kMarkZOrder));
    m_endScore = table->add(Node::create(), centre + layout.endScore, kMarkZOrder);
    Vec2 position = centre + layout.firstReversalCard;
    // The turning cards stand as close as the small ones: the fifth is 4 * 21 = 84 to the right of
    // the first.
    for (Sprite*& card : m_reversalCards) {
        card = hidden(addSprite(table, {}, position, kCardZOrder));
        position.x += kCloseSpacing;
    }
    // Sets the empty state, which needs every node above to exist.
    clear();
}

void OxPlace::showBigHand(const Hand& cards) {
    m_bigHand->SetCardData(cards);
    m_bigHand->m_bTouchEnabled = true;
}

void OxPlace::hideBigHand() {
    m_bigHand->SetCardData({});
    // Touch is on only while the big hand holds cards to pick.
    m_bigHand->m_bTouchEnabled = false;
}

void OxPlace::showSmall(std::span<const std::uint8_t> group, std::span<const std::uint8_t> rest, int spacing) {
    // Only the first row changes its spacing. The second keeps the close one it was made with.
    m_groupHand->SetCardDistance(spacing, 0, kShootDistance);
    m_groupHand->SetCardData(group);
    m_restHand->SetCardData(rest);
}

void OxPlace::showBacks() {
    // `Hand{}` is five hidden cards, which lie there as backs; an empty span would be no cards at
    // all.
    showSmall(Hand{}, {}, kCloseSpacing);
}

void OxPlace::showUngrouped(const Hand& cards) {
    showSmall(cards, {}, kOpenSpacing);
}

void OxPlace::showGrouped(const Hand& cards) {
    // Splits by position alone, so the caller must have moved the ox to the front.
    showSmall(std::span(cards).first(3), std::span(cards).last(2), kCloseSpacing);
}

void OxPlace::hideSmallHands() {
    showSmall({}, {}, kCloseSpacing);
}

void OxPlace::showBet(std::int64_t amount) {
    m_betCoin->setVisible(amount > 0);
    m_betLabel->setVisible(amount > 0);
    // The text is set even when the marker is hidden, so a bet of 0 leaves no old amount behind.
    m_betLabel->setString(std::to_string(amount));
}

void OxPlace::SetUserOxValue(std::uint8_t type) {
    m_value->setPicture(fmt::format("{}{}", m_valuePrefix, type));
    m_value->setVisible(true);
}

void OxPlace::showGameEndScore(std::int64_t score) {
    // Removing the old score first lets this be called again without one number lying over
    // another.
    m_endScore->removeAllChildren();
    // A score of 0 uses the losing pictures.
    m_endScore->addChild(
        numberChangeToImageSign(score, 0, score > 0 ? "pic_WinScore_" : "pic_LoseScore_", NumberAlign::Left));
}

void OxPlace::showReversal(std::function<void()> done) {
    hideSmallHands();
    // The cards turn together, and only the last one carries `done`, so it is moved from once and
    // a full turn reports once.
    for (Sprite* card : m_reversalCards)
        playOnce(card, {"ani_ReversalCard_", 4, 0.15f}, card == m_reversalCards.back() ? std::move(done) : nullptr);
}

void OxPlace::showAniOx() {
    playOnce(m_oxAnimation, {"ani_Ox_", 5, 0.1f});
}

void OxPlace::stopAnimations() {
    stopAndHide(m_oxAnimation);
    for (Sprite* card : m_reversalCards)
        stopAndHide(card);
}

void OxPlace::clear() {
    hideBigHand();
    hideSmallHands();
    showBet(0);
    hideValue();
    m_endScore->removeAllChildren();
}
