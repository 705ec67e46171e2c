/*
 * Shows one seat's three cards as backs or faces, along with the marks for looked, given up,
 * compare target and banker. The constructors look up the layout's nodes by name once and keep
 * plain pointers, so those nodes must outlive these objects. Later calls change only pictures and
 * visibility; what a seat shows is remembered by the nodes themselves.
 */
#include "Zajinhua/ZajinhuaHand.h"

#include "Core/Widgets.h"
#include "Zajinhua/ZajinhuaLogic.h"
#include "engine/Layout.h"

using namespace engine;

namespace {

constexpr Size kCardSize{56, 72};
constexpr float kSeatPitch = 70;

std::string cardFrame(int index) {
    return fmt::format("pic_ZajinhuaCard{}", index);
}

} // namespace

ThreeCards::ThreeCards(Node* panel, float pitch) : m_panel(panel) {
    for (std::size_t index = 0; index < m_cards.size(); ++index) {
        Sprite* card = m_cards[index] = findChild<Sprite>(panel, fmt::format("Image_Card{}", index + 1));
        card->setContentSize(kCardSize);
        // With a pitch of 70 the cards stand at x = 0, 70 and 140 in the panel; their height stays
        // as the layout has it.
        card->setPosition({pitch * static_cast<float>(index), card->getPosition().y});
    }
    setBacks(CardBack::FaceDown);
}

// A CardBack's value is itself the picture number, so the enum's order must match the numbered
// pictures.
void ThreeCards::setBacks(CardBack back) {
    for (Sprite* card : m_cards)
        card->setPicture(cardFrame(static_cast<int>(back)));
}

ZajinhuaHand::ZajinhuaHand(Node* seat, bool own, const std::function<void()>& onTouched)
    : ThreeCards(findChild(seat, "Panel_Card"), kSeatPitch), m_own(own),
      m_hasLooked(hidden(findChild(m_panel, "Image_HasLook"))),
      m_hasGivenUp(hidden(findChild(m_panel, "Image_HasGiveUp"))),
      m_target(hidden(findChild<Sprite>(seat, "Image_PK"))), m_banker(hidden(findChild(seat, "Image_Bank"))) {
    // The mark invites a touch, so it counts as one of the cards that it points at.
    for (Sprite* picture : {m_cards[0], m_cards[1], m_cards[2], m_target}) {
        picture->setTouchEnabled(true);
        picture->onClick(onTouched);
    }
    // Equal steps up and down bring the mark back to its place, so it never drifts.
    m_target->runAction(act::repeatForever(act::sequence({act::moveBy(0.2f, {0, 20}), act::moveBy(0.2f, {0, -20})})));
}

// Each call starts again from face-down cards: deal(2) shows the first two and hides the third.
void ZajinhuaHand::deal(std::size_t count) {
    m_panel->setVisible(true);
    setBacks(CardBack::FaceDown);
    for (std::size_t index = 0; index < m_cards.size(); ++index)
        m_cards[index]->setVisible(index < count);
}

void ZajinhuaHand::HideCard() {
    deal(0);
    m_panel->setVisible(false);
    // The target mark hangs on the seat, not on the panel, so hiding the panel would leave it
    // visible.
    markAsTarget(false);
}

void ZajinhuaHand::SetLookCard() {
    setBacks(CardBack::LookedAt);
    m_hasLooked->setVisible(!m_own);
}

void ZajinhuaHand::SetDisplayHead(NsZajinhua::Hand cards) {
    CZajinhuaGameLogic::SortCardList(cards);
    // This must come before the faces are set, because deal turns every card face down.
    deal(cards.size());
    for (std::size_t index = 0; index < cards.size(); ++index)
        m_cards[index]->setPicture(cardFrame(cardImageIndex(cards[index])));
}

void ZajinhuaHand::SetGiveUp() {
    setBacks(CardBack::GivenUp);
    m_hasLooked->setVisible(false);
    m_hasGivenUp->setVisible(true);
}

void ZajinhuaHand::setLost() {
    setBacks(CardBack::Lost);
    hideMarks();
}

void ZajinhuaHand::hideMarks() {
    m_hasLooked->setVisible(false);
    m_hasGivenUp->setVisible(false);
}
