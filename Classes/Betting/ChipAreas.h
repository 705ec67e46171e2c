// The areas that take the bets: their piles of chips, their totals, their win and lose marks, and the bar that shows
// what the banker still covers. It keeps the round's book of bets.
#pragma once

#include "Betting/BettingRound.h"
#include "Betting/BettingVariant.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include <deque>

class ChipAreas {
public:
    /// On a fuller area the oldest chip goes; its amount stays booked.
    static constexpr std::size_t kMostChips = 200;

    ChipAreas(engine::Node* root, const BettingVariant& variant, BettingRound& round,
              const std::function<void(std::size_t area)>& onTouched);

    /// Shows and books a chip. The own user's is thrown from a point of the layout's root.
    void AddJetton(std::size_t area, std::size_t chip, std::optional<engine::Vec2> thrownFrom);
    /// Lays everybody's amount out in the largest chips. What is less than the smallest is dropped.
    void restore(std::size_t area, std::int64_t all, std::int64_t mine);
    /// Clears the chips, the book, the marks and the bar.
    void ClareJetton();

    void showTotals();
    void showMarks(betting::HandSet winners);
    void UpdateJettonPool();

private:
    struct Total {
        void show(std::int64_t amount) const;

        engine::AtlasLabel* digits;
        engine::Node* plate;
    };
    struct Area {
        engine::Widget* panel;
        Total all;
        Total mine;
        engine::Node* bankerWon;
        engine::Node* bankerLost;
        std::deque<engine::Node*> chips;
    };
    struct Pool {
        void show(std::int64_t open, std::int64_t whole) const;

        engine::AtlasLabel* openDigits;
        engine::AtlasLabel* wholeDigits;
        engine::ProgressBar* bar;
    };

    engine::Node* dropChip(std::size_t area, std::size_t chip);

    const BettingVariant& m_variant;
    BettingRound& m_round;
    std::vector<Area> m_areas; ///< entry 0 is the banker's place, which takes no chips
    std::optional<Pool> m_pool;
};
