// The list of past rounds: for each hand, whether it beat the banker. It grows without end, so only the rows in view
// and their neighbours are nodes.
#pragma once

#include "Betting/BettingRules.h"
#include "engine/ScrollView.h"

class TrendList {
public:
    TrendList(engine::Node* root, std::span<const float> columns);
    TrendList(const TrendList&) = delete;

    /// `mine` marks a round in which the own user won or lost.
    void AddRecord(betting::HandSet winners, bool mine);
    /// The server tells the room's history at every log-on, so the next that comes replaces the rows.
    void expectHistory() { m_expectsHistory = true; }
    void addHistory(betting::HandSet winners);

private:
    struct Record {
        betting::HandSet winners;
        bool mine;
    };

    void onTouchButton(bool open);
    void followScrolling();
    void addRow(std::size_t index);

    engine::Node* m_root;
    engine::ScrollView* m_view;
    std::span<const float> m_columns;
    std::vector<Record> m_records;
    bool m_expectsHistory = false;
    /// The first record that has a row; nothing while the rows are out of date.
    std::optional<std::size_t> m_firstShown;
};
