/*
 * Connects the betting buttons, the automatic play switches and the figures of pot and history to
 * their layout nodes. Presses leave through a callback or change the stored mode, while the round
 * is only read, to decide which buttons work and what the labels say. Handlers that capture their
 * panel object require it to stay at its address. Nothing here refreshes itself when the round
 * changes: the owner has to call again.
 */
#include "Zajinhua/ZajinhuaPanels.h"

#include "Core/Helpers.h"
#include "Core/Widgets.h"
#include "base/Saturating.h"
#include "engine/Layout.h"

using namespace engine;

namespace {

void write(Node* page, std::string_view label, std::string_view text) {
    findChild<Label>(page, label)->setString(text);
}

} // namespace

// Any operation other than the first two raises gives 10, so callers should pass only raises.
std::int64_t multipleOf(Operation raise) {
    return raise == Operation::Raise2 ? 2 : raise == Operation::Raise5 ? 5 : 10;
}

OperationPanel::OperationPanel(Node* panel, const std::function<void(Operation)>& onPressed) : m_panel(hidden(panel)) {
    for (int code = 0; code < static_cast<int>(Operation::Count); ++code) {
        m_buttons.push_back(findChild<Button>(panel, fmt::format("Button_{}", code + 1)));
        // The callback and the code are copied into the handler, which outlives this constructor's
        // arguments. The code is both the enum value and the index in m_buttons, so the order of
        // the enum and the button names must change together.
        m_buttons.back()->onClick([onPressed, code] { onPressed(Operation{code}); });
    }
}

// The chair indexes the round's arrays and must be at the table.
void OperationPanel::offer(const ZajinhuaRound& round, std::uint16_t chair) {
    const bool betting = !round.onlyOpeningIsLeft();
    m_panel->setVisible(true);
    // Open and Compare exclude each other: once the round count passes its maximum, Open appears
    // and every other move is disabled.
    button(Operation::Open)->setVisible(!betting);
    button(Operation::Compare)->setVisible(betting);
    button(Operation::Compare)->setEnabled(betting && round.mayCompare());
    button(Operation::GiveUp)->setEnabled(betting);
    button(Operation::Look)->setEnabled(betting && !round.m_bLookCard[chair]);
    button(Operation::Follow)->setEnabled(betting && round.mayFollow(chair));
    // A raise must go above the current multiple: at 5 only the raise to 10 is left, and at 10
    // none.
    for (const Operation raise : {Operation::Raise2, Operation::Raise5, Operation::Raise10})
        button(raise)->setEnabled(betting && round.m_lCurrentTimes < multipleOf(raise));
}

AutoPlayButtons::AutoPlayButtons(Node* screen) {
    const auto bind = [&](std::string_view name, Mode mode) {
        auto* button = findChild<Button>(screen, name);
        // Setting the same mode twice changes nothing, so repeated touch events do no harm.
        button->onTouch([this, mode](TouchEvent) { setMode(mode); });
        return button;
    };
    m_followOn = bind("Button_9", Mode::Follow);
    m_followOff = bind("Button_10", Mode::Off);
    m_giveUpOn = bind("Button_11", Mode::GiveUp);
    m_giveUpOff = bind("Button_12", Mode::Off);
    // This brings the four buttons into line with the initial mode, whatever the layout shows.
    setMode(Mode::Off);
}

// Each switch is a pair of buttons of which one is visible. Since a single mode drives both pairs,
// turning on one switch turns off the other.
void AutoPlayButtons::setMode(Mode mode) {
    m_mode = mode;
    m_followOn->setVisible(mode != Mode::Follow);
    m_followOff->setVisible(mode == Mode::Follow);
    m_giveUpOn->setVisible(mode != Mode::GiveUp);
    m_giveUpOff->setVisible(mode == Mode::GiveUp);
}

InfoPanels::InfoPanels(Node* screen)
    : m_pot(hidden(findChild(screen, "Panel_TableScore"))),
      m_roundTab(findChild<Button>(screen, "Panel_Hist/Button_Cur")),
      m_historyTab(findChild<Button>(screen, "Panel_Hist/Button_His")),
      m_roundPage(findChild(screen, "Panel_Hist/Panel_Cur")), m_historyPage(findChild(screen, "Panel_Hist/Panel_His")) {
    m_roundTab->onTouch([this](TouchEvent) { chooseTab(false); });
    m_historyTab->onTouch([this](TouchEvent) { chooseTab(true); });
    chooseTab(false);
}

// The tab of the open page is disabled, so only the other one can be pressed.
void InfoPanels::chooseTab(bool history) {
    m_roundTab->setEnabled(history);
    m_historyTab->setEnabled(!history);
    m_roundPage->setVisible(!history);
    m_historyPage->setVisible(history);
}

void InfoPanels::showRound(const ZajinhuaRound& round, std::uint16_t ownChair) {
    // This is the top stake for a hand not looked at: 1000 with a cell of 100. Looking doubles
    // what is paid, which this figure leaves out.
    const std::int64_t highestStake = base::saturatingMultiply(round.m_lCellScore, multipleOf(Operation::Raise10));
    write(m_roundPage, "Text_Cell", std::to_string(round.m_lCellScore));
    write(m_roundPage, "Text_MaxJetton", std::to_string(highestStake));
    write(m_roundPage, "Text_Max", std::to_string(round.m_rules.cbMaxRound));
    write(m_roundPage, "Text_Cur", std::to_string(round.m_cbCurrentRound));
    write(m_pot, "Text_Total", MakeString(round.pot()));
    // The check comes before the array access, so a watcher outside the table gets an empty text.
    write(m_pot, "Text_Me", ownChair < NsZajinhua::kChairs ? MakeString(round.m_lTableScore[ownChair]) : "");
}

void InfoPanels::showHistory(std::uint16_t chair, const tagUserInfo* user, std::int64_t last, std::int64_t sum) {
    // Chairs count from 0 but the label names from 1: chair 0 fills "Text_name1".
    const std::string row = std::to_string(chair + 1);
    write(m_historyPage, "Text_name" + row, user ? omitString(user->szNickName.view(), 6, 6) : "");
    write(m_historyPage, "Text_last" + row, user ? std::to_string(last) : "");
    write(m_historyPage, "Text_total" + row, user ? std::to_string(sum) : "");
}
