// The panel with each chair's last result and running total, and the buttons that open and close it. The table
// owns it.
#pragma once

#include "OxTable/OxVariant.h"

class TableFrame;

class OxHistory : public engine::Node {
public:
    OxHistory(const TableFrame& table, const OxHistoryLayout& layout);

    // These two only store; the panel shows the figures at its next update.
    void set(std::uint16_t chair, std::int64_t last, std::int64_t total);
    void addRound(std::uint16_t chair, std::int64_t result);
    void HistoryUpdate();

private:
    struct Row {
        engine::Label* name;
        engine::Label* last;
        engine::Label* total;
        std::int64_t m_lLastScore = 0;
        std::int64_t m_lTotalScore = 0;
    };

    /// The show and the hide button both open the panel when it is closed, and close it when it is open.
    void ShowHistoryCallBack();
    void ShowHistory(bool shown);

    const TableFrame& m_table;
    engine::Node* m_panel;
    engine::Button* m_showButton;
    engine::Button* m_hideButton;
    std::vector<Row> m_rows; ///< by chair
};
