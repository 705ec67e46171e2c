/*
 * Fills the banker's plaque, details and change notices from the shared round and the table's
 * users. It copies neither: each method reads the round's current values when called, so the
 * caller decides when a new figure reaches the screen.
 */
#include "Betting/BankerBoard.h"

#include "Betting/InfoPanels.h"
#include "Core/Helpers.h"
#include "engine/Layout.h"

using namespace engine;

BankerBoard::BankerBoard(Node* root, const TableFrame& table, const BettingRound& round)
    : m_root(root), m_table(table), m_round(round), m_head(findChild<Sprite>(root, "Head_Bank")),
      m_name(findChild<Label>(root, "Text_BankName")), m_details(findChild(root, "Panel_BankInfo")) {
    bindClick(root, "Head_Bank", [this] { OpenBankPlayerInfo(); });
}

void BankerBoard::showUser() {
    const tagUserInfo* banker = m_table.GetTableUserItem(m_round.m_wBankerUser);
    // A chair without a user is shown with the male head and the text for a vacant bank.
    m_head->setPicture(headOf(banker ? banker->cbGender : GENDER_MALE));
    m_name->setString(banker ? shortName(*banker) : "无人坐庄");
}

void BankerBoard::showFigures() {
    findChild<Label>(m_root, "Text_BankScore")->setString(MakeString(m_round.m_lBankerScore));
    findChild<Label>(m_root, "Text_BankTime")->setString(MakeString(m_round.m_wBankerTime));
}

void BankerBoard::announceChange() {
    if (m_round.m_wBankerUser == INVALID_CHAIR)
        showMark("Image_NoBank");
    else
        showMark(m_table.IsCurrentUser(m_round.m_wBankerUser) ? "Image_MeBank" : "Image_ChangeBank");
    PlaySound("sound/game/CHANGE_BANKER.mp3");
}

// Shows the mark of this name and hides the other two. An empty name equals none of them, so it
// hides all three.
void BankerBoard::showMark(std::string_view name) {
    for (const char* mark : {"Image_NoBank", "Image_MeBank", "Image_ChangeBank"})
        findChild(m_root, mark)->setVisible(mark == name);
}

void BankerBoard::OpenBankPlayerInfo() {
    if (!toggle(m_details))
        return;
    // The other three strings start out empty, so a vacant bank also blanks lines left from an
    // earlier banker.
    std::array<std::string, 4> lines = {" 庄家：无人坐庄 "};
    if (const tagUserInfo* banker = m_table.GetTableUserItem(m_round.m_wBankerUser))
        lines = {" 庄家:  " + shortName(*banker), " 金币: " + MakeString(banker->lScore),
                 fmt::format(" 局数: {} ", m_round.m_wBankerTime), " 成绩: " + MakeString(m_round.m_lBankerWinScore)};
    for (std::size_t line = 0; line < lines.size(); ++line)
        findChild<Label>(m_details, fmt::format("Text_{}", line + 1))->setString(lines[line]);
}
