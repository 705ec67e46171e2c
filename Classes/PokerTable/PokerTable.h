// The table frame with a screen from a layout file, for three-card poker and five-card stud: the seats, the start
// panels, the clock panel, the sound and back buttons, and each chair's history of results.
#pragma once

#include "PokerTable/PokerSeat.h"
#include "Table/TableFrame.h"
#include "protocol/Poker.h"

struct PokerStyle {
    std::uint16_t kind;
    std::uint16_t ownView;
    const char* layout;
    SeatStyle seat;
    /// For each view, from the position of its seat panel.
    std::vector<engine::Vec2> clockOffsets;
    /// The key of the question that the back button asks during a round.
    const char* leaveQuestion;
};

class PokerTable : public TableFrame {
public:
    void onExit() override;

    /// The table has no missions to run, so this only brings the connection back.
    void activeMission(int) { ensureConnected(); }

protected:
    static constexpr std::uint16_t CLOCK_READY = 200;

    enum class StartPanel { None = 1, ChangeTableOnly = 2, StartAndChangeTable = 3 };

    struct History {
        std::int64_t m_lLastScore = 0;
        std::int64_t m_lSumScore = 0;
    };

    explicit PokerTable(const PokerStyle& style);

    /// Takes the last round off the screen.
    virtual void InitData() = 0;
    /// A round's start, or a message of the round that is open: the table drops the others.
    virtual void onRoundMessage(std::uint16_t sub, wire::Payload payload) = 0;
    /// The clock has been stopped and `InitData` has run.
    virtual void onFreeScene(wire::Payload payload) = 0;
    virtual void onPlayingScene(wire::Payload payload) = 0;
    /// Brings the game's own texts and buttons into line with its state.
    virtual void refresh() = 0;
    /// A tick of any clock but `CLOCK_READY`.
    virtual void onRoundClock(std::uint16_t chair, std::uint16_t clockId, std::uint32_t secondsLeft) = 0;
    virtual void onStart();
    /// The own user's record starts a new table.
    virtual void onUserSit() { forgetUsers(); }

    /// Asks for `refresh` in the next frame. Every message does that by itself.
    void invalidate() { m_stale = true; }

    engine::Node* screen() const { return m_screen; }
    /// By view.
    std::vector<PokerSeat>& seats() { return m_seats; }
    /// For a chair at the table. Until the own chair is known, each chair stands for the view of its number.
    std::uint16_t viewOf(std::uint16_t chair) const;
    bool isSeated() const { return isChair(GetMeChairID()); }
    bool isMeReady() const { return me().cbUserStatus == USER_STATUS_READY; }

    void HideOrShowStartBtn(StartPanel panel);
    /// What both games do on a free scene: outside a match the player is ready without being asked.
    void enterFreeScene();
    void enterPlayingScene();
    void enterRound();
    /// Offers the next round for so many seconds, after which the player leaves.
    void endRound(std::uint32_t readySeconds);

    History& historyOf(std::uint16_t chair) { return m_history.at(chair); }
    void bookResult(std::uint16_t chair, std::int64_t result);

private:
    void onGameMessage(std::uint16_t sub, wire::Payload payload) final;
    /// From a round's start or playing scene to its end or a free scene. Only then do its messages count: a server may
    /// send them late or twice. The game status cannot tell, since a player who has lost is free before the round ends.
    bool isRoundOpen() const { return m_bRoundOpen; }
    void onEventSceneMessage(std::uint8_t status, wire::Payload payload) final;
    void beforeUserEnter(tagUserInfo& user) final;
    void onUserStatus(const tagUserInfo&) final { invalidate(); }
    void onUserLeave(const tagUserInfo& user) final;
    void onClockChanged() final;
    void OnEventGameClockInfo(std::uint16_t chair, std::uint16_t clockId, std::uint32_t secondsLeft) final;

    void bindSoundButtons();
    void ShowOrHideClock(bool shown) { m_clockPanel->setVisible(shown); }
    void CloseGame();
    void onChangeTable() { sendChangeTable(); }
    void update(float);

    const char* m_leaveQuestion;
    engine::Node* m_screen;
    engine::Node* m_startPanel;
    engine::Node* m_changeTablePanel;
    engine::Node* m_clockPanel;
    engine::AtlasLabel* m_clockDigits;
    std::vector<PokerSeat> m_seats;
    std::vector<engine::Vec2> m_ptClock;
    std::vector<History> m_history;
    bool m_stale = true;
    bool m_bRoundOpen = false;
};
