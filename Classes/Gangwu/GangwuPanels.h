// The stud table's buttons and figures. The layout owns the nodes and the table this handle on them.
#pragma once

#include "Gangwu/GangwuBets.h"
#include "Table/UserInfo.h"
#include "engine/Node.h"

class GangwuPanels {
public:
    /// Numbered as "Button_1" to "Button_6".
    enum Tag { Follow = 1, FirstRaise, ShowHand = 5, GiveUp };

    GangwuPanels(engine::Node* screen, const std::function<void(int tag)>& onPressed);

    void showOperations(bool shown) { m_operations->setVisible(shown); }
    void updateButtons(const GangwuBets& bets, std::uint16_t ownChair, std::size_t ownCards);
    void showBets(const GangwuBets& bets, std::uint16_t ownChair);
    void clearBets();
    /// Null empties the chair's row.
    void showHistory(std::uint16_t chair, const tagUserInfo* user, std::int64_t last, std::int64_t sum);

private:
    void SHHisPanel(bool shown) { m_history->setVisible(shown); }

    engine::Node* m_operations;
    engine::Node* m_bets;
    engine::Node* m_limits;
    engine::Node* m_history;
    engine::Node* m_showHandMark;
};
