// The bank's list of transfers, four to a page, and the choice of the period to search. The bank dialog holds it.
#pragma once

#include "engine/Controls.h"
#include "engine/Label.h"
#include "protocol/Account.h"

class BankRecordsPage {
public:
    void build(engine::Node* page);
    /// Relabels the page number and the periods, which move on at midnight.
    void update();

    /// Empties the list, and answers the request that fills it again.
    CMD_InsureQueryRecord beginSearch();
    void add(const tagInsureRecord& record);
    /// Shows the list's current page.
    void RecordFlash();

private:
    static constexpr int kRows = 4;
    /// Period 1 is the last seven days, 2 is today, and each later one is a day earlier.
    static constexpr int kRecentPeriod = 1, kPeriods = 8;

    void buildDayPanel(engine::Node* page);
    void RecordUp() { turnTo(m_page - 1); }
    void RecordDown() { turnTo(m_page + 1); }
    void turnTo(int page);
    int pageCount() const;
    void ClearRecord();

    std::array<engine::Node*, kRows> m_rows{};
    std::array<engine::Button*, kPeriods> m_dayButtons{};
    engine::Label* m_periodLabel = nullptr;
    engine::Label* m_pageLabel = nullptr;
    std::vector<tagInsureRecord> m_records;
    int m_period = kRecentPeriod;
    int m_page = 1;
};
