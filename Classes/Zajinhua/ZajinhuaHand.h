// Three cards of the layout, and a seat's three cards with their marks. The layout owns the nodes.
#pragma once

#include "PokerTable/CardPictures.h"
#include "engine/Sprite.h"
#include "protocol/Zajinhua.h"

enum class CardBack { FaceDown = kBackPicture, GivenUp, Lost, Flash, LookedAt };

class ThreeCards {
public:
    /// The panel holds "Image_Card1" to "Image_Card3".
    ThreeCards(engine::Node* panel, float pitch);

    engine::Node* panel() const { return m_panel; }
    void setBacks(CardBack back);

protected:
    engine::Node* m_panel;
    std::array<engine::Sprite*, 3> m_cards{};
};

class ZajinhuaHand : public ThreeCards {
public:
    ZajinhuaHand(engine::Node* seat, bool own, const std::function<void()>& onTouched);

    /// Shows the first so many cards, face down.
    void deal(std::size_t count);
    void HideCard();
    void SetLookCard();
    /// Shows the faces, sorted.
    void SetDisplayHead(NsZajinhua::Hand cards);
    void SetGiveUp();
    void setLost();
    void hideMarks();
    void markAsTarget(bool target) { m_target->setVisible(target); }
    void markAsBanker(bool banker) { m_banker->setVisible(banker); }

private:
    bool m_own;
    engine::Node* m_hasLooked;
    engine::Node* m_hasGivenUp;
    engine::Sprite* m_target;
    engine::Node* m_banker;
};
