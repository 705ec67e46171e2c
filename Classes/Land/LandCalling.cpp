/*
 * Runs the calling of the score: it offers the buttons when the own turn comes, sends the chosen
 * call, and shows and voices the calls that are reported. Sending and showing are separate steps,
 * so a click alone puts no mark on the board.
 */
#include "Land/LandCalling.h"

#include "Land/PlayEffects.h"
#include "Table/SeatedTable.h"

using namespace engine;
using namespace NsLand;

LandCalling::LandCalling(SeatedTable& table, LandBoard& board, const tagTimes& times)
    : m_table(table), m_board(board), m_times(times) {
    // The order carries meaning: index 0 is the call 1, and askForCall finds a button by `call -
    // 1`. There must be an entry for every call up to kHighestCall.
    constexpr struct {
        const char* pictures;
        void (LandCalling::*handler)();
    } kCalls[] = {{"Land/bt_JiaoYi", &LandCalling::menuJiaoYi},
                  {"Land/bt_JiaoEr", &LandCalling::menuJiaoEr},
                  {"Land/bt_JiaoSan", &LandCalling::menuJiaoSan}};
    // Four places 118 apart, at -177, -59, 59 and 177, lie evenly about the middle. The last is
    // for declining.
    const auto placeOf = [](std::size_t index) {
        return visibleCentre() + Vec2{-177 + 118 * static_cast<float>(index), -90};
    };
    for (std::size_t index = 0; index < kHighestCall; ++index)
        m_btScore[index] = addButton(this, ButtonPictures::withDisabled(kCalls[index].pictures), placeOf(index),
                                     [this, handler = kCalls[index].handler] { (this->*handler)(); });
    addButton(this, "Land/bt_BuJiao", placeOf(kHighestCall), [this] { menuBuJiao(); });
    hideButtons();
}

void LandCalling::askForCall(std::uint16_t chair, std::uint8_t highest) {
    // With a `highest` of 1, the 1 is disabled and 2 and 3 stay open. Declining is not in
    // `m_btScore`, so it remains possible.
    for (std::uint8_t call = 1; call <= kHighestCall; ++call)
        m_btScore[call - 1]->setEnabled(call > highest);
    setVisible(m_table.IsCurrentUser(chair));
    m_table.SetGameClock(chair, CLOCK_CALL_SCORE, m_times.cbTimeCallScore);
    m_board.clearPlace(chair);
}

void LandCalling::showCall(std::uint16_t chair, std::uint8_t call) {
    m_board.SetUserCallScore(chair, call);
    // Covers an own call that was reported without a click here.
    if (m_table.IsCurrentUser(chair))
        hideButtons();
    if (call == kNoCall)
        playVoice(m_table, chair, "SCORE_NONE.wav");
    else if (call >= 1 && call <= kHighestCall)
        playVoice(m_table, chair, fmt::format("SCORE_{}.wav", call));
}

// The buttons go before the message is sent, so that a second click cannot send another call.
void LandCalling::OnMessageCallScore(std::uint8_t call) {
    m_table.KillGameClock();
    hideButtons();
    m_table.sendGame(SUB_C_CALL_SCORE, CMD_C_CallScore{call});
}
