/*
 * Keeps two figures for each chair and writes them into labels. `set` and `addRound` change only
 * the stored rows, and `HistoryUpdate` copies them to the screen with the names of those now
 * seated. Opening or closing the panel runs that update too.
 */
#include "OxTable/OxHistory.h"

#include "Core/Helpers.h"
#include "Table/TableFrame.h"
#include "base/Saturating.h"

using namespace engine;

OxHistory::OxHistory(const TableFrame& table, const OxHistoryLayout& layout)
    : m_table(table), m_panel(add(Node::create(), visibleCentre() + layout.position)) {
    addSprite(m_panel, layout.picture, {});
    // Adds rows downwards until there is one for each seat, so a chair number indexes `m_rows`
    // directly. The methods below do not check it.
    for (float y = layout.firstRow; m_rows.size() < table.rules().seats; y -= layout.rowSpacing)
        m_rows.push_back({addLabel(m_panel, {}, 18, kWhite, {-150, y}, 0, anchor::Left),
                          addLabel(m_panel, {}, 18, {221, 236, 19}, {10, y}),
                          addLabel(m_panel, {}, 18, {0, 255, 0}, {110, y})});

    const Vec2 corner = visibleCentre() + Vec2{-377, 192};
    m_showButton = addButton(this, "gameres/bt_ShowHistory", corner, [this] { ShowHistoryCallBack(); });
    m_hideButton = addButton(this, "gameres/bt_HideHistory", corner, [this] { ShowHistoryCallBack(); });
    // Needs both buttons and all rows, so it comes last.
    ShowHistory(false);
}

void OxHistory::set(std::uint16_t chair, std::int64_t last, std::int64_t total) {
    m_rows[chair].m_lLastScore = last;
    m_rows[chair].m_lTotalScore = total;
}

// After a total of 200, a result of -30 leaves -30 and 170. A total that would overflow stays at
// the limit.
void OxHistory::addRound(std::uint16_t chair, std::int64_t result) {
    set(chair, result, base::saturatingAdd(m_rows[chair].m_lTotalScore, result));
}

void OxHistory::HistoryUpdate() {
    for (std::uint16_t chair = 0; chair < m_rows.size(); ++chair) {
        const Row& row = m_rows[chair];
        // An empty seat shows blanks, but its stored figures remain.
        const tagUserInfo* user = m_table.GetTableUserItem(chair);
        row.name->setString(user ? omitString(user->szNickName.view(), 8, 8) : "");
        row.last->setString(user ? MakeString(row.m_lLastScore) : "");
        row.total->setString(user ? MakeString(row.m_lTotalScore) : "");
    }
}

void OxHistory::ShowHistoryCallBack() {
    ShowHistory(!m_panel->isVisible());
}

void OxHistory::ShowHistory(bool shown) {
    m_panel->setVisible(shown);
    m_showButton->setVisible(!shown);
    m_hideButton->setVisible(shown);
    HistoryUpdate();
}
