/*
 * Enables the chips that an amount pays for and remembers the chosen one. A touch only records the
 * choice; the highlight follows at the next call of offer, which also lowers a choice that has
 * become too dear. The touch handlers hold this object's address, so it must stay where it was
 * built.
 */
#include "Betting/ChipBar.h"

#include "engine/Layout.h"

#include <fmt/core.h>

using namespace engine;
using betting::szJettonGold;

namespace {

// The bar has places for six of the eight chips. The other two are seen only in the piles.
constexpr std::array<std::size_t, 6> kPlacedChips = {0, 1, 2, 4, 6, 7};
constexpr float kPitch = 83;
constexpr Vec2 kFirstPlace{10, 26};
constexpr float kThrowHeight = 80;

// The offset counts places, not chips: chip 4 lies in place 3, at 249, while chips 3 and 5 have no
// place.
std::optional<float> offsetOf(std::size_t chip) {
    const auto place = std::ranges::find(kPlacedChips, chip);
    if (place == kPlacedChips.end())
        return std::nullopt;
    return kPitch * static_cast<float>(place - kPlacedChips.begin());
}

// Gives 0 even when the amount pays for no chip at all, so offer checks the smallest one
// separately.
std::size_t tierOf(std::int64_t amount) {
    std::size_t tier = 0;
    for (const std::size_t chip : kPlacedChips)
        if (szJettonGold[chip] <= amount)
            tier = chip;
    return tier;
}

} // namespace

ChipBar::ChipBar(Node* root)
    : m_panel(findChild(root, "Panel_JettonBtn")), m_highlight(findChild(m_panel, "Image_10")) {
    for (std::size_t chip = 0; chip < m_buttons.size(); ++chip) {
        m_buttons[chip] = findChild<Widget>(m_panel, fmt::format("Image_{}/Button_1", chip + 1));
        m_buttons[chip]->onTouch([this, chip](TouchEvent) { m_nCurrentJetton = chip; });
    }
}

Vec2 ChipBar::GetMeJettonStartMovePos(std::size_t chip) const {
    // A chip without a place starts above the first one.
    return m_panel->getPosition() + Vec2{offsetOf(chip).value_or(0), kThrowHeight};
}

void ChipBar::offer(std::int64_t amount) {
    const std::size_t tier = tierOf(amount);
    for (std::size_t chip = 0; chip < m_buttons.size(); ++chip)
        m_buttons[chip]->setEnabled(chip <= tier && amount >= szJettonGold[0]);

    m_highlight->setVisible(m_nCurrentJetton.has_value());
    if (!m_nCurrentJetton)
        return;
    if (szJettonGold[*m_nCurrentJetton] > amount)
        m_nCurrentJetton = tier;
    if (const auto offset = offsetOf(*m_nCurrentJetton))
        m_highlight->setPosition(kFirstPlace + Vec2{*offset, 0});
}

void ChipBar::disable() {
    for (Widget* button : m_buttons)
        button->setEnabled(false);
}

void ChipBar::forgetChoice() {
    m_nCurrentJetton.reset();
    m_highlight->setVisible(false);
}
