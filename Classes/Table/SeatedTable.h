// The table frame with seat widgets, for the ox tables and the landlord table: it keeps the seats in step with the
// users and adds the clock face, drifting texts, chat, the start and change-table buttons and the back key.
#pragma once

#include "Core/Widgets.h"
#include "Table/TableFrame.h"

class ChatLayer;
class ClockFace;
class UserLayer;

/// All points are offsets from the middle of the screen; the lists are by view.
struct SeatedLayout {
    std::vector<engine::Vec2> seats;
    std::vector<engine::Vec2> clocks;
    std::string clockPicture;
    float clockDigitLift = 0;
    ButtonPictures startPictures;
    ButtonPictures switchPictures;
    engine::Vec2 start;
    engine::Vec2 switchBesideStart;
    engine::Vec2 switchAlone;
    /// An offline user's grey face is the user's face number modulo this.
    int greyFaces = 16;
};

class SeatedTable : public TableFrame {
public:
    /// Above the seats, below the panels.
    static constexpr int kButtonZOrder = 4;

    /// Sends the quick phrase with this number, 1 to 24.
    virtual void OnMessageTip(int phrase);
    /// Asks the server to turn automatic play on or off, at a table that has it.
    virtual void OnMessageTrustee(bool /*on*/) {}

    /// Null for a chair outside the table, and while the own chair is not known.
    UserLayer* seatOf(std::uint16_t chair) const;
    /// By view.
    const std::vector<UserLayer*>& seats() const { return m_pUserLayer; }

protected:
    SeatedTable(const TableRules& rules, const SeatedLayout& layout);

    /// Takes everything of the last round off the table.
    virtual void ClearTable() = 0;
    virtual void menuStart();
    virtual void menuSwitchTable() = 0;
    /// The back key, when neither a message box nor the chat panel is open.
    virtual void onBackKey() = 0;

    /// Shows a seated user. The own user's record starts a new table, so it empties the other seats.
    virtual void onUserSit(const tagUserInfo& user);
    /// In a match room the server, not the player, decides when and where the next round is played.
    virtual void hideRoundButtons();

    void onUserEnter(const tagUserInfo& user) override;
    void onUserStatus(const tagUserInfo& user) override;
    void onUserLeave(const tagUserInfo& user) override;
    void onUserChat(const tagUserInfo& sender, const std::string& text) override;
    void ShowDriftMessage(const std::string& text) override;
    void onClockChanged() override;

    /// Shows the change-table button, except in a match room: beside the start button if that is shown.
    void offerSwitchTable();
    /// Shows and hides the two buttons as the own status allows.
    void updateRoundButtons();
    void menuChatCallback();
    static std::string phraseText(int phrase);

    engine::Button* m_btStart;
    engine::Button* m_btSwitchTable;

private:
    void onKeyReleased(engine::KeyCode key);
    void onMovedOffMatchTable();

    SeatedLayout m_layout;
    std::vector<UserLayer*> m_pUserLayer;
    ClockFace* m_clockFace;
    engine::Label* m_driftLabel;
    ChatLayer* m_pChatLayer;
};
