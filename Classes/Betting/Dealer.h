// Plays a finished round out on the screen: the cut card, the deal, each hand's opening with the banker's last, and
// the panel with the results. The table owns it, and books the round when the banker's hand is open. When the next
// round comes first, the table books the round at that moment and this play stops where it stands.
#pragma once

#include "Betting/BettingVariant.h"
#include "engine/Sprite.h"

class Dealer {
public:
    /// `onOpened` is called when the banker's hand is open.
    Dealer(engine::Node* root, const BettingVariant& variant, std::function<void()> onOpened);

    /// All hands, one after the other. A byte that is no card is taken for the back, with an assertion line, so
    /// that the round is played out all the same.
    void setCards(betting::Cards cards);
    betting::Cards cards() const { return m_cbTableCardArray; }

    /// Its value names the hand that is dealt first.
    void showCutCard(betting::Card card);
    void dealAfterPause();
    void openAtOnce();
    void showResults(std::int64_t mine, std::int64_t bankers);

    /// From the cut card's pause until the banker's hand is open.
    bool isPlaying() const { return m_playing; }
    /// Hides the hands and the results, and stops a round that is being played out.
    void HideCardEvent();
    void stop();

private:
    struct Hand {
        engine::Node* panel;
        engine::Sprite* type;
        std::vector<engine::Sprite*> cards;
    };

    void StartToShowCard();
    void postCard();
    void ShowCardForStep(std::size_t hand, std::size_t card);
    void StartToCmpCard();
    void reveal(std::size_t hand);
    void onRevealed(std::size_t hand);
    void open(std::size_t hand);
    void showResult(const std::string& whose, std::int64_t amount);

    betting::Cards cardsOf(std::size_t hand) const { return m_variant.rules.hand(m_cbTableCardArray, hand); }
    /// The last but one; a variant has two cards or more to a hand.
    std::size_t faceDownCard() const { return m_variant.rules.cardsPerHand - 2; }

    const BettingVariant& m_variant;
    std::function<void()> m_onOpened;
    engine::Sprite* m_cutCard;
    engine::Node* m_endPanel;
    std::vector<Hand> m_hands;
    std::vector<betting::Card> m_cbTableCardArray;
    std::size_t m_wFirstDealHand = 0;
    std::size_t m_nPostCardIndex = 0;
    bool m_playing = false;
};
