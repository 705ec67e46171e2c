// The chip pictures in the middle of the three-card poker table. They only illustrate the amounts, so their number is
// capped. The layout owns the panel that holds them.
#pragma once

#include "engine/Node.h"

#include <optional>

class ChipPot {
public:
    explicit ChipPot(engine::Node* panel) : m_panel(panel) {}

    /// The chips fly in from a view, or without one lie in the pot at once.
    void AddJettonAction(std::optional<std::uint16_t> view, std::int64_t amount);
    /// The chips from index `first` on fly to a view, and are gone.
    void MoveJettonToWin(std::size_t first, std::uint16_t view);
    std::size_t count() const { return m_panel->getChildren().size(); }
    void clear() { m_panel->removeAllChildren(); }

private:
    void addChip(std::size_t kind, std::optional<std::uint16_t> view);

    engine::Node* m_panel;
};
