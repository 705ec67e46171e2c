/*
 * Keeps both hands as bytes and shows them on the layout's sprites. queue writes a card and notes
 * its chair; a timer started by SendCard then takes one chair at a time from the queue, draws its
 * next card and raises its count. restore sets hand and count at once and needs SendCard(false)
 * after it, which redraws what is counted. A peek swaps the row for a panel of its own and back,
 * and a reveal that comes during the deal waits for its end.
 */
#include "Gangwu/GangwuCards.h"

#include "Core/Widgets.h"
#include "PokerTable/CardPictures.h"
#include "engine/Layout.h"

using namespace engine;
using namespace NsGangwu;

namespace {

constexpr Size kCardSize{94, 120};
constexpr float kOtherScale = 0.8f;
constexpr float kDealSeconds = 0.2f;
constexpr float kPeekSeconds = 0.5f;
constexpr Vec2 kPeekSlide{40, 0};

std::string cardFrame(std::uint8_t card) {
    return fmt::format("pic_GangwuCard{}", cardImageIndex(card));
}

Sprite* findCard(Node* parent, std::string_view name, float scale) {
    auto* card = findChild<Sprite>(parent, name);
    card->setPicture(cardFrame(0));
    card->setContentSize(kCardSize);
    card->setScale(scale);
    return card;
}

} // namespace

GangwuCards::Row::Row(Node* seat, float scale)
    : panel(findChild(seat, "Panel_Card")), cover(hidden(findCard(panel, "Image_Hide", scale))),
      peekPanel(hidden(findChild(seat, "Panel_Look"))), peekFace(findCard(peekPanel, "Image_1", scale)),
      peekBack(findCard(peekPanel, "Image_2", scale)) {
    for (std::size_t place = 0; place < places.size(); ++place)
        places[place] = hidden(findCard(panel, fmt::format("Image_{}", place + 1), scale));
}

void GangwuCards::Row::endPeek() {
    peekBack->stopAllActions();
    peekPanel->setVisible(false);
}

GangwuCards::GangwuCards(const std::array<Node*, kChairs>& seats, Hooks hooks)
    : m_hooks(std::move(hooks)), m_rows{Row(seats[0], kOtherScale), Row(seats[1], 1)} {
    m_rows[kOwnView].cover->setTouchEnabled(true);
    m_rows[kOwnView].cover->onClick(m_hooks.onCoverTouched);
}

void GangwuCards::clear() {
    stopDealing();
    m_vecDispCard.clear();
    m_cbHandCard = {};
    m_nCardCount = {};
    m_roundIsOver = false;
    m_wGiveUpUser = INVALID_CHAIR;
    for (Row& row : m_rows) {
        row.endPeek();
        std::ranges::for_each(row.places, hidden<Sprite>);
    }
    m_rows[kOwnView].cover->setVisible(true);
}

void GangwuCards::queue(Chair chair, std::uint8_t card) {
    // Queued cards count too: with two shown and one waiting, the next goes to place 3.
    const std::size_t place = m_nCardCount[chair] + std::ranges::count(m_vecDispCard, chair);
    if (place >= kHandSize)
        return;
    m_cbHandCard[chair][place] = card;
    m_vecDispCard.push_back(chair);
}

void GangwuCards::restore(Chair chair, const Hand& cards, std::size_t count) {
    m_cbHandCard[chair] = cards;
    m_nCardCount[chair] = count;
}

void GangwuCards::SendCard(bool animated) {
    // A peek hides its row, and clear can end it before putBack shows the row again, so that is
    // made good here.
    for (Row& row : m_rows)
        row.panel->setVisible(true);
    if (animated) {
        m_bDealing = true;
        return m_rows[kOwnView].panel->schedule(
            "deal", [this](float) { PickCardForSingle(); }, kDealSeconds);
    }
    for (Chair chair = 0; chair < kChairs; ++chair)
        for (std::size_t place = 0; place < m_nCardCount[chair]; ++place)
            drawCard(chair, place);
}

void GangwuCards::drawCard(Chair chair, std::size_t place) {
    Sprite* sprite = rowOf(chair).places[place];
    sprite->setPicture(cardFrame(m_cbHandCard[chair][place]));
    sprite->setVisible(true);
}

void GangwuCards::PickCardForSingle() {
    m_hooks.onChanged();
    // The deal ends one tick after the last card: four queued cards take about 0.8 seconds, and
    // the fifth tick finds the queue empty. A result that came meanwhile is then turned up, unless
    // a chair has given up.
    if (m_vecDispCard.empty()) {
        stopDealing();
        if (m_roundIsOver && m_wGiveUpUser == INVALID_CHAIR)
            uncover();
        return;
    }
    const Chair chair = m_vecDispCard.front();
    m_vecDispCard.pop_front();
    drawCard(chair, m_nCardCount[chair]++);
}

void GangwuCards::stopDealing() {
    m_bDealing = false;
    m_rows[kOwnView].panel->unschedule("deal");
}

void GangwuCards::giveUp(Chair chair) {
    m_wGiveUpUser = chair;
    // The whole hand is wiped, cards still queued included, so the redraw and the rest of the deal
    // show cardFrame(0) there, the picture that every sprite starts with.
    m_cbHandCard[chair] = {};
    SendCard(false);
}

void GangwuCards::reveal(const ByteByChair& hiddenCards) {
    m_roundIsOver = true;
    for (Chair chair = 0; chair < kChairs; ++chair)
        m_cbHandCard[chair][0] = hiddenCards[chair];
    if (!m_bDealing)
        uncover();
}

void GangwuCards::uncover() {
    SendCard(false);
    m_rows[kOwnView].cover->setVisible(false);
}

void GangwuCards::peek(Chair chair) {
    Row& row = rowOf(chair);
    // A second request during a peek is dropped, since it would set the slide going twice.
    if (row.peekPanel->isVisible())
        return;
    row.panel->setVisible(false);
    row.peekPanel->setVisible(true);
    row.peekFace->setPosition({});
    // An earlier peek may have been cut off in mid-slide, with the back still standing aside.
    row.peekBack->setPosition({});
    // Only the own row gets a real face; the other one keeps the picture from findCard, so its
    // peek gives nothing away.
    if (&row == &m_rows[kOwnView])
        row.peekFace->setPicture(cardFrame(m_cbHandCard[chair][0]));
    const auto putBack = [this, &row] {
        row.panel->setVisible(true);
        row.endPeek();
        m_hooks.onChanged();
    };
    row.peekBack->runAction(act::sequence(
        {act::moveBy(kPeekSeconds, kPeekSlide), act::moveBy(kPeekSeconds, -kPeekSlide), act::call(putBack)}));
}
