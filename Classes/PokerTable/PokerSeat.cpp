/*
 * Fills one seat's panel, whose parts are looked up by name once and then kept as pointers. The
 * panel starts hidden and appears with the first `showUser`.
 */
#include "PokerTable/PokerSeat.h"

#include "Core/Helpers.h"
#include "Core/Widgets.h"
#include "base/Saturating.h"
#include "engine/Layout.h"

using namespace engine;

PokerSeat::PokerSeat(Node* panel, const SeatStyle& style)
    : m_style(style), m_panel(hidden(panel)), m_face(findChild<Sprite>(panel, "Image_Head")),
      m_name(findChild<Label>(panel, "Text_Name")), m_score(findChild<Label>(panel, "Text_Score")),
      m_ready(hidden(findChild(panel, "Image_Ready"))), m_cards(hidden(findChild(panel, "Panel_Card"))),
      m_win(hidden(findChild<AtlasLabel>(panel, style.winLabel))),
      m_lose(hidden(findChild<AtlasLabel>(panel, style.loseLabel))) {}

// Null empties the seat but leaves its panel visible. A user who is ready for the next round also
// loses the last round's cards and result.
void PokerSeat::showUser(const tagUserInfo* user) {
    const bool ready = user && user->cbUserStatus == USER_STATUS_READY;
    m_panel->setVisible(true);
    m_face->setVisible(user != nullptr);
    if (user)
        m_face->setPicture(faceFrame(m_style.facePrefix, user->cbGender));
    m_name->setString(user ? omitString(user->szNickName.view(), m_style.nameBytes, m_style.nameBytes) : "");
    m_score->setString(user ? MakeString(user->lScore) : "");
    m_ready->setVisible(ready);
    if (ready) {
        hideCards();
        hideResult();
    }
}

// Zero counts as a loss. A result of -250 goes to the losing strip as 250 behind the sign; the
// saturating subtraction keeps the lowest 64-bit value from overflowing when its sign is turned.
void PokerSeat::showResult(std::int64_t result) {
    const bool won = result > 0;
    m_win->setVisible(won);
    m_lose->setVisible(!won);
    // Each of the two strips has its sign in the place of the full stop.
    (won ? m_win : m_lose)->setString("." + MakeString2(won ? result : base::saturatingSubtract(0, result)));
}

void PokerSeat::hideResult() {
    m_win->setVisible(false);
    m_lose->setVisible(false);
}

void PokerSeat::showEverything() {
    for (Node* node : std::initializer_list<Node*>{m_panel, m_ready, m_cards, m_win, m_lose})
        node->setVisible(true);
}
