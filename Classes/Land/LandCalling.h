// The calling of the score, from the deal until the landlord is known, with the four buttons of the own call. The
// table owns it.
#pragma once

#include "Land/LandBoard.h"

class LandCalling : public engine::Node {
public:
    /// `times` are the table's, and follow its scenes.
    LandCalling(SeatedTable& table, LandBoard& board, const NsLand::tagTimes& times);

    /// Gives the turn to a chair, or to nobody. It may only call more than `highest`.
    void askForCall(std::uint16_t chair, std::uint8_t highest);
    void showCall(std::uint16_t chair, std::uint8_t call);
    void OnMessageCallScore(std::uint8_t call);
    void hideButtons() { setVisible(false); }

private:
    void menuJiaoYi() { OnMessageCallScore(1); }
    void menuJiaoEr() { OnMessageCallScore(2); }
    void menuJiaoSan() { OnMessageCallScore(3); }
    void menuBuJiao() { OnMessageCallScore(NsLand::kNoCall); }

    SeatedTable& m_table;
    LandBoard& m_board;
    const NsLand::tagTimes& m_times;
    std::array<engine::Button*, NsLand::kHighestCall> m_btScore{};
};
