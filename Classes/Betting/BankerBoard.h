// Who holds the bank: the plaque with face, name and figures, the panel with the details, and the notices of a change.
#pragma once

#include "Betting/BettingRound.h"
#include "Table/TableFrame.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class BankerBoard {
public:
    BankerBoard(engine::Node* root, const TableFrame& table, const BettingRound& round);
    BankerBoard(const BankerBoard&) = delete;

    void showUser();
    /// The score and the rounds. They are not kept up to date, which would give a result away before it is shown.
    void showFigures();
    void announceChange();
    void hideMarks() { showMark({}); }

private:
    void showMark(std::string_view name);
    void OpenBankPlayerInfo();

    engine::Node* m_root;
    const TableFrame& m_table;
    const BettingRound& m_round;
    engine::Sprite* m_head;
    engine::Label* m_name;
    engine::Node* m_details;
};
