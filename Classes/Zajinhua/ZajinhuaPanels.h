// The three-card poker table's buttons and figures. The layout owns the nodes and the table these handles on them.
#pragma once

#include "Table/UserInfo.h"
#include "Zajinhua/ZajinhuaRound.h"
#include "engine/Controls.h"
#include "engine/Label.h"

/// In the order of "Button_1" to "Button_8".
enum class Operation { Open, Raise2, Raise5, Raise10, Follow, GiveUp, Compare, Look, Count };

/// How many cells a raise goes to.
std::int64_t multipleOf(Operation raise);

class OperationPanel {
public:
    OperationPanel(engine::Node* panel, const std::function<void(Operation)>& onPressed);

    void hide() { m_panel->setVisible(false); }
    /// Shows the buttons, with those enabled that the chair may use.
    void offer(const ZajinhuaRound& round, std::uint16_t chair);

private:
    engine::Button* button(Operation operation) const { return m_buttons[static_cast<std::size_t>(operation)]; }

    engine::Node* m_panel;
    std::vector<engine::Button*> m_buttons;
};

/// The switches for following and for giving up without being asked. At most one is on.
class AutoPlayButtons {
public:
    enum class Mode { Off, Follow, GiveUp };

    explicit AutoPlayButtons(engine::Node* screen);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);

private:
    Mode m_mode = Mode::Off;
    engine::Button* m_followOn;
    engine::Button* m_followOff;
    engine::Button* m_giveUpOn;
    engine::Button* m_giveUpOff;
};

/// The pot display, and the panel with a tab for this round and one for the history.
class InfoPanels {
public:
    explicit InfoPanels(engine::Node* screen);

    void showPot(bool shown) { m_pot->setVisible(shown); }
    /// `ownChair` may be outside the table.
    void showRound(const ZajinhuaRound& round, std::uint16_t ownChair);
    /// Null empties the chair's row.
    void showHistory(std::uint16_t chair, const tagUserInfo* user, std::int64_t last, std::int64_t sum);

private:
    void chooseTab(bool history);

    engine::Node* m_pot;
    engine::Button* m_roundTab;
    engine::Button* m_historyTab;
    engine::Node* m_roundPage;
    engine::Node* m_historyPage;
};
