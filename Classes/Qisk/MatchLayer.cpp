/*
 * Lays out the whole result board once as empty labels, and ShowMatchResult then only rewrites
 * their text and makes the board visible. Closing it also sends the table through menuDisconnect2,
 * so the board's button ends more than the board.
 */
#include "Qisk/MatchLayer.h"

#include "Core/PopupLayer.h"
#include "Core/Widgets.h"
#include "Qisk/GameQisk.h"
#include "net/NetUtil.h"

using namespace engine;

namespace NsQisk {

MatchLayer* MatchLayer::create(GameQisk* table) {
    return engine::create<MatchLayer>(&MatchLayer::initWithLogin, table);
}

bool MatchLayer::initWithLogin(GameQisk* table) {
    constexpr const char* kPlaces[kMatchPlaces] = {"第一名", "第二名", "第三名", "第四名", "第五名",
                                                   "第六名", "第七名", "第八名", "第九名", "第十名"};
    constexpr Color kOwnColor{228, 216, 28};
    if (!ShadeLayer::init())
        return false;
    m_table = table;
    onPress(addCloseButton(addBackground("qisk/gui/bg_MatchResult.png"), {80, 61}), [this] { onMenuClose(); });

    int y = 333;
    for (const char* place : kPlaces) {
        const auto addCell = [&](int x) { return addLabel(this, "", 16, kWhite, {x, y}, 1, anchor::BottomLeft); };
        addCell(130)->setString(place);
        // The label with the place never changes and is not kept. ShowMatchResult indexes m_rows
        // by place without a check, so exactly kMatchPlaces rows must be added here.
        m_rows.push_back({addCell(215), addCell(347), addCell(475), addCell(601)});
        // Rows go downwards from 333, which puts the tenth at 333 - 9 * 28 = 81, clear of the
        // player's own line at 38.
        y -= 28;
    }
    m_ownRank = addLabel(this, "", 18, kOwnColor, {308, 38}, 1, anchor::BottomLeft);
    m_ownScore = addLabel(this, "", 18, kOwnColor, {550, 38}, 1, anchor::BottomLeft);
    return true;
}

void MatchLayer::ShowMatchResult(const CMD_GR_MatchResult& result) {
    for (std::size_t place = 0; place < kMatchPlaces; ++place) {
        const tagMatchResultItem& item = result.places[place];
        // Nicknames arrive in the ANSI code page, so they are converted to UTF-8 for the label.
        m_rows[place].name->setString(NetUtil::ansi2utf8(item.szNickName.view()));
        m_rows[place].gameID->setString(std::to_string(item.dwGameID));
        m_rows[place].score->setString(std::to_string(item.lScore));
        m_rows[place].prize->setString(std::to_string(item.lPrize));
    }
    m_ownRank->setString(std::to_string(result.wOwnRank));
    m_ownScore->setString(std::to_string(result.lOwnScore));
    setVisible(true);
}

void MatchLayer::onMenuClose() {
    close();
    m_table->menuDisconnect2(POPUP_OK);
}

} // namespace NsQisk
