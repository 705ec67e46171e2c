#include "Hall/Bank/BankRecordsPage.h"

#include "Core/GlobalUnit.h"
#include "Core/Helpers.h"
#include "Hall/Forms.h"
#include "base/Clock.h"
#include "engine/Layout.h"

using namespace engine;

namespace {

// A thousand pages; nobody turns more.
constexpr std::size_t kMostRecords = 4000;

_SYSTEMTIME daysAgo(int days) {
    constexpr std::time_t kSecondsPerDay = 86400;
    return toSystemTime(base::clock::localTime(base::clock::seconds() - days * kSecondsPerDay));
}

std::string periodTitle(int period) {
    if (period == 1)
        return " 最近7天 ";
    const _SYSTEMTIME day = daysAgo(period - 2);
    return fmt::format("{}-{}", day.wMonth, day.wDay);
}

void fillRow(Node* row, const tagInsureRecord& record) {
    const auto set = [row](const char* name, std::string_view text) { findChild<Label>(row, name)->setString(text); };
    const bool received = record.dwTargetGameID == session().m_UserData.dwGameID;
    const _SYSTEMTIME& time = record.stRecordTime;
    set("Text_type", received ? " 接收 " : " 赠送 ");
    set("Text_name", omitString((received ? record.szSourceNickName : record.szTargetNickName).view(), 8, 8));
    set("Text_count", MakeString(record.lSwapScore));
    set("Text_day", fmt::format("{}-{} {}:{}", time.wMonth, time.wDay, time.wHour, time.wMinute));
    set("Text_cz", {});
    row->setVisible(true);
}

} // namespace

void BankRecordsPage::build(Node* page) {
    for (int row = 0; row < kRows; ++row)
        m_rows[row] = findChild(page, fmt::format("logPanel{}", row + 1));
    m_periodLabel = findChild<Label>(page, "Text_1");
    m_periodLabel->setColor(kAccountInk);
    m_pageLabel = findChild<Label>(page, "Panel_Page/Text_26");
    onPress(findChild<Button>(page, "Panel_Page/Button_up"), [this] { RecordUp(); });
    onPress(findChild<Button>(page, "Panel_Page/Button_down"), [this] { RecordDown(); });
    buildDayPanel(page);
    ClearRecord();
}

void BankRecordsPage::buildDayPanel(Node* page) {
    Node* panel = hidden(findChild(page, "Panel_DaySelect"));
    findChild<Button>(page, "Button_down")->onTouch([panel](TouchEvent) { panel->setVisible(true); });
    findChild<Button>(panel, "Button_Close")->onTouch([panel](TouchEvent) { panel->setVisible(false); });
    for (int period = 1; period <= kPeriods; ++period) {
        Button* button = m_dayButtons[period - 1] = findChild<Button>(panel, fmt::format("Button_{}", period));
        button->setTitleColor(kWhite);
        button->onTouch([this, panel, period](TouchEvent) {
            m_period = period;
            panel->setVisible(false);
            update();
        });
    }
}

void BankRecordsPage::update() {
    m_pageLabel->setString(fmt::format("{}/{}", m_page, std::max(1, pageCount())));
    m_periodLabel->setString(periodTitle(m_period));
    for (int period = 1; period <= kPeriods; ++period)
        m_dayButtons[period - 1]->setTitleText(periodTitle(period));
}

CMD_InsureQueryRecord BankRecordsPage::beginSearch() {
    m_records.clear();
    m_page = 1;
    const std::uint32_t gameID = session().m_UserData.dwGameID;
    if (m_period == kRecentPeriod)
        return {gameID, 1, {.wYear = 1970, .wMonth = 1, .wDayOfWeek = daysAgo(0).wDayOfWeek, .wDay = 1}};
    return {gameID, 0, daysAgo(m_period - 2)};
}

void BankRecordsPage::add(const tagInsureRecord& record) {
    if (m_records.size() < kMostRecords)
        m_records.push_back(record);
}

int BankRecordsPage::pageCount() const {
    return (static_cast<int>(m_records.size()) + kRows - 1) / kRows;
}

void BankRecordsPage::turnTo(int page) {
    if (page < 1 || page > pageCount())
        return;
    m_page = page;
    RecordFlash();
}

void BankRecordsPage::ClearRecord() {
    for (Node* row : m_rows)
        row->setVisible(false);
}

void BankRecordsPage::RecordFlash() {
    ClearRecord();
    std::size_t index = static_cast<std::size_t>(m_page - 1) * kRows;
    for (Node* row : m_rows)
        if (index < m_records.size())
            fillRow(row, m_records[index++]);
    update();
}
