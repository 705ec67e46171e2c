/*
 * Plays a round as a chain of timed steps over the cards that setCards stored. showCutCard picks
 * the first hand, and dealAfterPause starts a pause that ends in StartToShowCard. From there a
 * timer calls postCard for one card at a time, until reveal and onRevealed take turns, hand after
 * hand, and m_onOpened runs. The pause, the timer and the slides hang on the card sprites
 * themselves, which is how stop can break the chain at any point. HideCardEvent has to come
 * between two rounds, because the deal neither hides the cards nor puts them back in place.
 */
#include "Betting/Dealer.h"

#include "Core/Helpers.h"
#include "base/Log.h"
#include "engine/Label.h"
#include "engine/Layout.h"

using namespace engine;

namespace {

constexpr Size kCardSize{56, 72};
constexpr int kHandZOrder = 9999;
constexpr betting::Card kBack = 0;
constexpr std::size_t kBankerHand = 0;
constexpr float kCutSeconds = 1.5f;
constexpr float kSlidePause = 0.2f;
constexpr Vec2 kSlide{30, 0};
constexpr const char* kDealTimer = "deal";

void showCard(Sprite* image, betting::Card card) {
    image->setPicture(fmt::format("pic_OxBattleCard{}", card));
}

// The server's cards are shown as they come; one that cannot be lies face down.
betting::Card knownOrBack(betting::Card card) {
    // The back passes as it is, so a 0 among the server's cards raises no assertion.
    return card == kBack || betting::isCard(card) ? card : kBack;
}

// The scene counts its nodes from 1, so index 0 gives the name with 1 in it.
std::string numbered(const char* name, std::size_t index) {
    return fmt::format(fmt::runtime(name), index + 1);
}

} // namespace

Dealer::Dealer(Node* root, const BettingVariant& variant, std::function<void()> onOpened)
    : m_variant(variant), m_onOpened(std::move(onOpened)), m_cutCard(findChild<Sprite>(root, "Image_StartCard")),
      m_endPanel(findChild(root, "Panel_End")) {
    m_cutCard->setContentSize(kCardSize);
    for (std::size_t index = 0; index < variant.rules.hands; ++index) {
        Node* panel = findChild(root, numbered(variant.style.handPanel, index));
        // A hand that lies within its area stays above the chips.
        if (panel->getParent() != root)
            panel->setLocalZOrder(kHandZOrder);
        Hand& hand = m_hands.emplace_back(Hand{panel, findChild<Sprite>(panel, variant.style.typeImage)});
        hand.type->setPosition(variant.typePlace);
        for (std::size_t card = 0; card < variant.rules.cardsPerHand; ++card) {
            hand.cards.push_back(findChild<Sprite>(panel, numbered(variant.style.cardImage, card)));
            hand.cards.back()->setContentSize(kCardSize);
        }
    }
}

void Dealer::setCards(betting::Cards cards) {
    m_cbTableCardArray.clear();
    std::ranges::transform(cards, std::back_inserter(m_cbTableCardArray), knownOrBack);
    // The check compares against the copy already stored, so any replaced card shows up as a
    // difference.
    base::verify(std::ranges::equal(cards, m_cbTableCardArray), "the cards exist");
}

void Dealer::showCutCard(betting::Card shown) {
    const betting::Card card = knownOrBack(shown);
    base::verify(card == shown, "the cut card exists");
    const std::size_t value = betting::valueOf(card);
    // A value above 1 is counted round the hands: with four hands, a 6 gives (6 - 1) % 4 = hand 1.
    m_wFirstDealHand = value > 1 ? (value - 1) % m_hands.size() : value;
    showCard(m_cutCard, card);
    m_cutCard->setVisible(true);
    // Ends a pause left from an earlier round, which would otherwise start the deal too early. It
    // would end a new one as well, so this method goes before dealAfterPause.
    m_cutCard->stopAllActions();
}

void Dealer::dealAfterPause() {
    m_playing = true;
    m_cutCard->runAction(act::sequence({act::delay(kCutSeconds), act::call([this] { StartToShowCard(); })}));
}

void Dealer::StartToShowCard() {
    m_cutCard->setVisible(false);
    m_nPostCardIndex = 0;
    // Every picture is set before the deal, and postCard then only makes the sprites visible. With
    // five cards to a hand, card 3 gets the back and the others their faces.
    for (std::size_t hand = 0; hand < m_hands.size(); ++hand) {
        m_hands[hand].panel->setVisible(true);
        for (std::size_t card = 0; card < m_hands[hand].cards.size(); ++card)
            showCard(m_hands[hand].cards[card], card == faceDownCard() ? kBack : cardsOf(hand)[card]);
    }
    m_cutCard->schedule(
        kDealTimer, [this](float) { postCard(); }, m_variant.style.dealSeconds);
}

void Dealer::postCard() {
    const std::size_t step = m_nPostCardIndex++;
    // Deals round the table, one card to each hand in turn. With four hands and hand 2 first, step
    // 5 goes to hand (2 + 5) % 4 = 3 as its card 5 / 4 = 1.
    ShowCardForStep((m_wFirstDealHand + step) % m_hands.size(), step / m_hands.size());
    // This count alone ends the deal, so setCards must have been given exactly the number of hands
    // times the cards per hand.
    if (m_nPostCardIndex == m_cbTableCardArray.size())
        StartToCmpCard();
}

void Dealer::ShowCardForStep(std::size_t hand, std::size_t card) {
    m_hands[hand].cards[card]->setVisible(true);
    PlaySound("sound/game/OUT_CARD.mp3");
}

void Dealer::StartToCmpCard() {
    // Another tick would index past the last card of a hand.
    m_cutCard->unschedule(kDealTimer);
    // Starts with the hand after the banker's, so there must be at least two hands.
    reveal(kBankerHand + 1);
}

// The last card covers the face-down one while that is turned, and then slides off it.
void Dealer::reveal(std::size_t hand) {
    Sprite* cover = m_hands[hand].cards.back();
    cover->setPosition(m_variant.style.dealtPlaces[faceDownCard()]);
    // The face is set only once the cover lies over it, so the player first sees it as the cover
    // slides away.
    showCard(m_hands[hand].cards[faceDownCard()], cardsOf(hand)[faceDownCard()]);
    cover->stopAllActions();
    cover->runAction(act::sequence({act::delay(kSlidePause), act::moveBy(m_variant.style.slideSeconds, kSlide),
                                    act::call([this, hand] { onRevealed(hand); })}));
}

void Dealer::onRevealed(std::size_t hand) {
    open(hand);
    if (hand == kBankerHand) {
        // Cleared before the callback, so that m_onOpened already finds isPlaying false.
        m_playing = false;
        m_onOpened();
    } else {
        // Four hands open in the order 1, 2, 3, 0: the wrap brings the banker's hand last and ends
        // the chain.
        reveal((hand + 1) % m_hands.size());
    }
}

void Dealer::open(std::size_t hand) {
    // The variant may answer the cards in another order than they were dealt, so each sprite takes
    // both its picture and its place from the same index.
    const OpenHand opened = m_variant.open(cardsOf(hand));
    const Hand& shown = m_hands[hand];
    for (std::size_t card = 0; card < shown.cards.size(); ++card) {
        showCard(shown.cards[card], opened.cards[card]);
        shown.cards[card]->setPosition(opened.places[card]);
    }
    shown.type->setPicture(opened.typePicture);
    shown.type->setContentSize(opened.typeSize);
    shown.type->setVisible(true);
}

// Needs setCards first. It uses no timer and does not call m_onOpened.
void Dealer::openAtOnce() {
    for (std::size_t hand = 0; hand < m_hands.size(); ++hand) {
        m_hands[hand].panel->setVisible(true);
        for (Sprite* card : m_hands[hand].cards)
            card->setVisible(true);
        open(hand);
    }
}

void Dealer::showResults(std::int64_t mine, std::int64_t bankers) {
    stop();
    m_endPanel->setVisible(true);
    showResult("AtlasLabel_Me", mine);
    showResult("AtlasLabel_Bank", bankers);
    PlaySound(mine > 0 ? "sound/game/GameWin.mp3" : mine < 0 ? "sound/game/GameLose.mp3" : "sound/game/GameDraw.mp3");
}

// Each of the two atlases has its own sign in the cell of the ".".
void Dealer::showResult(const std::string& whose, std::int64_t amount) {
    const bool lost = amount < 0;
    findChild(m_endPanel, whose + (lost ? "Win" : "Lose"))->setVisible(false);
    auto* digits = findChild<AtlasLabel>(m_endPanel, whose + (lost ? "Lose" : "Win"));
    // For a loss the minus sign is cut off, since the "." already stands for it. Zero keeps its
    // whole text and goes to the Win label.
    digits->setString("." + MakeString2(amount).substr(lost ? 1 : 0));
    digits->setVisible(true);
}

void Dealer::HideCardEvent() {
    // Comes first because a slide still running would move a card away from the place restored
    // below.
    stop();
    for (const Hand& hand : m_hands) {
        for (std::size_t card = 0; card < hand.cards.size(); ++card) {
            hand.cards[card]->setVisible(false);
            hand.cards[card]->setPosition(m_variant.style.dealtPlaces[card]);
        }
        hand.type->setVisible(false);
        hand.panel->setVisible(false);
    }
    m_endPanel->setVisible(false);
    m_cutCard->setVisible(false);
}

// Covers the three things that can carry the round on: the cut card's pause, the deal timer and
// the slide of a last card. What is visible stays so, and m_onOpened is not called for the stopped
// round.
void Dealer::stop() {
    m_playing = false;
    m_cutCard->stopAllActions();
    m_cutCard->unschedule(kDealTimer);
    for (const Hand& hand : m_hands)
        hand.cards.back()->stopAllActions();
}
