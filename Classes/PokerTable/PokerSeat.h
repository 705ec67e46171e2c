// One seat panel of a poker table's layout: the player, the ready mark and the round's result. The layout owns the
// nodes and the table this handle on them.
#pragma once

#include "Table/UserInfo.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

struct SeatStyle {
    const char* facePrefix;
    int nameBytes;
    const char* winLabel;
    const char* loseLabel;
};

class PokerSeat {
public:
    PokerSeat(engine::Node* panel, const SeatStyle& style);

    engine::Node* panel() const { return m_panel; }
    /// Null empties the seat. A user who is ready has put the last round's cards and result away.
    void showUser(const tagUserInfo* user);
    /// Nothing counts as a loss.
    void showResult(std::int64_t result);
    void hideResult();
    void hideCards() { m_cards->setVisible(false); }
    /// For checking a layout: the panel, the ready mark, the cards and both results at once.
    void showEverything();

private:
    SeatStyle m_style;
    engine::Node* m_panel;
    engine::Sprite* m_face;
    engine::Label* m_name;
    engine::Label* m_score;
    engine::Node* m_ready;
    engine::Node* m_cards;
    engine::AtlasLabel* m_win;
    engine::AtlasLabel* m_lose;
};
