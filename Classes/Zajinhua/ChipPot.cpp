/*
 * Shows amounts as chip sprites, which are the children of one panel. That child list is the only
 * record of the chips, so an index into it, as MoveJettonToWin takes, counts from the oldest chip.
 */
#include "Zajinhua/ChipPot.h"

#include "Core/Widgets.h"
#include "base/Random.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr std::array<std::int64_t, 14> kChipValues = {1,    5,      10,     50,      100,     500,       1000,
                                                      5000, 10'000, 50'000, 100'000, 500'000, 1'000'000, 5'000'000};
/// By view.
constexpr std::array<Vec2, 4> m_ptJettonOrigin = {{{-5, 135}, {-240, 30}, {-5, -120}, {240, 30}}};
constexpr float kFlightSeconds = 0.2f;
constexpr int kMostChipsForAmount = 40;
constexpr std::size_t kMostChipsInPot = 200;

} // namespace

void ChipPot::AddJettonAction(std::optional<std::uint16_t> view, std::int64_t amount) {
    int made = 0;
    // Goes from the largest chip down: 1650 becomes 1000, 500, 100 and 50. After 40 chips the rest
    // of the amount is not shown, and an amount of 0 or less adds none.
    for (std::size_t kind = kChipValues.size(); kind-- > 0;)
        for (; amount >= kChipValues[kind] && made < kMostChipsForAmount; amount -= kChipValues[kind], ++made)
            addChip(kind, view);
}

void ChipPot::addChip(std::size_t kind, std::optional<std::uint16_t> view) {
    // Removing one before adding one keeps the panel at 200 chips at most.
    if (count() >= kMostChipsInPot)
        m_panel->getChildren().front()->removeFromParent(); // the one at the bottom of the heap
    const Vec2 spot{base::randomBelow(80) - 50, base::randomBelow(80) - 5};
    Sprite* chip = addSprite(m_panel, fmt::format("m_Game6_Jetton_{}", kind), view ? m_ptJettonOrigin.at(*view) : spot);
    if (view)
        chip->runAction(act::moveTo(kFlightSeconds, spot));
}

void ChipPot::MoveJettonToWin(std::size_t first, std::uint16_t view) {
    for (std::size_t index = first; index < count(); ++index) {
        Node* chip = m_panel->getChildren()[index].get();
        // A chip may still be flying in; that flight must not pull against the new one. Removal
        // comes after the flight, so count() does not shrink during this loop.
        chip->stopAllActions();
        chip->runAction(act::sequence({act::moveTo(kFlightSeconds, m_ptJettonOrigin.at(view)), act::removeSelf()}));
    }
}
