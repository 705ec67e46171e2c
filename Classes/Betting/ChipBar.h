// The row of chips that the player chooses from, and the highlight on the chosen one.
#pragma once

#include "Betting/BettingRules.h"
#include "engine/Widget.h"

class ChipBar {
public:
    explicit ChipBar(engine::Node* root);
    ChipBar(const ChipBar&) = delete;

    std::optional<std::size_t> currentJetton() const { return m_nCurrentJetton; }
    /// Where the player's chip starts its flight, in the layout's root.
    engine::Vec2 GetMeJettonStartMovePos(std::size_t chip) const;

    /// Enables the chips that so much pays for. A choice that has become too dear falls to the highest of them.
    void offer(std::int64_t amount);
    void disable();
    void forgetChoice();

private:
    engine::Node* m_panel;
    engine::Node* m_highlight;
    std::array<engine::Widget*, betting::szJettonGold.size()> m_buttons{};
    std::optional<std::size_t> m_nCurrentJetton;
};
