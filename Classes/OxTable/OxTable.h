// The table of both ox games. It follows the server's round (call the banker, bet, arrange and open, result) and
// drives the parts of the screen. It takes the server's messages in the plain forms below; `OxGame` reads those
// from each game's own records.
#pragma once

#include "OxTable/OxPlace.h"
#include "Table/SeatedTable.h"
#include "protocol/OxTable.h"

#include <deque>

class OxArranger;
class OxHistory;
class OxPrompts;
class OxShowdown;

class OxTable : public SeatedTable {
public:
    static constexpr std::size_t kMostChairs = 4;
    template <class T>
    using ByChair = std::array<T, kMostChairs>;
    using Hand = NsOxTable::Hand;

    /// Each of the four scenes fills the fields that it has.
    struct Scene {
        std::uint8_t status = GAME_STATUS_FREE;
        NsOxTable::tagTimes times;
        ByChair<std::int64_t> lastScore{};
        ByChair<std::int64_t> totalScore{};
        ByChair<std::uint8_t> playStatus{};
        std::uint16_t callBanker = INVALID_CHAIR;
        std::uint16_t banker = INVALID_CHAIR;
        std::int64_t highestBet = 0;
        ByChair<std::int64_t> bets{};
        ByChair<Hand> cards{};
        ByChair<std::uint8_t> opened{};
    };

    struct RoundEnd {
        ByChair<std::int64_t> score{};
        ByChair<std::int64_t> historyScore{};
        ByChair<Hand> cards{};
        /// Without it, what the open notices have said holds.
        std::optional<ByChair<std::uint8_t>> opened;
    };

    void OnMessageTip(int phrase) override;

protected:
    /// `variant` outlives the table.
    explicit OxTable(const OxVariant& variant);

    void restoreScene(const Scene& scene);
    void OnSubCallBanker(std::uint16_t chair);
    void OnSubGameStart(std::int64_t highestBet, std::uint16_t banker, const ByChair<std::uint8_t>& playStatus);
    /// `ownCards` is nothing when the player only waits for the next round.
    void OnSubSendCard(std::optional<Hand> ownCards);
    void OnSubGameEnd(const RoundEnd& end);
    /// False for a message of a round while none is open, which the server has sent again after the end, or with no
    /// round begun: it changes nothing. A call and a start open a round, and always count.
    bool countsNow(std::uint16_t sub) const;
    /// The messages whose records both games share.
    void onGameMessage(std::uint16_t sub, wire::Payload payload) override;
    bool plays(std::uint16_t chair) const { return isChair(chair) && m_cbPlayStatus[chair] != 0; }

private:
    /// How far the server has taken the round. The game status cannot tell the bets from the opening, since the start
    /// already sets the status of the opening.
    enum class RoundPhase { None, Calling, Betting, Opening };

    /// From a round's call, start or scene, but the free one, to its end: only then do the round's messages count.
    bool isRoundOpen() const { return m_phase != RoundPhase::None; }
    static RoundPhase phaseOf(std::uint8_t sceneStatus);

    void OnSubAddScore(wire::Payload payload);
    void OnSubPlayerExit(wire::Payload payload);
    void OnSubOpenCard(wire::Payload payload);
    void restoreFreeScene();
    void restorePlayers(const Scene& scene);
    void restoreHands(const Scene& scene);
    void restoreOwnHand(Hand cards, std::uint8_t opened);

    void askForCall(std::uint16_t chair);
    void OnBanker(bool call);
    void placeBet(std::int64_t amount);
    /// False when the cards make no special hand.
    bool openSpecialHand(const Hand& sortedCards);
    std::optional<std::uint8_t> specialTypeOf(const Hand& sortedCards) const;
    void sendOpen(const NsOxTable::CMD_C_OxCard& cards);
    void startShowdown(const RoundEnd& end, std::uint16_t firstChair);
    /// Nobody had cards.
    void endWithoutShowdown();
    void showNewScores();
    void showStartBt();

    void SetBankerUser(std::uint16_t chair);
    void SetWaitCall(std::uint16_t chair);
    /// Nobody's bet is everybody's: all bets are taken off the table.
    void SetUserTableScore(std::uint16_t chair, std::int64_t amount);
    void ShowOpenCard(std::uint16_t chair);
    void hideTurnMarks();
    /// Forgets the round; the screen stays as it is.
    void initGameClientEngine();
    /// Nobody looks on at an ox table: a player without cards sits and waits for the next round.
    static bool IsLookonMode() { return false; }
    /// Null for a chair outside the table, and while the own chair is not known.
    OxPlace* placeOf(std::uint16_t chair);

    void onUserEnter(const tagUserInfo& user) override;
    void onUserSit(const tagUserInfo& user) override;
    void onCloseAfterRound(const std::string& text) override { m_strCloseMessage = text; }
    void OnEventGameClockInfo(std::uint16_t chair, std::uint16_t clockId, std::uint32_t secondsLeft) override;
    void ClearTable() override;
    void menuSwitchTable() override;
    void onTimeSwitchTable(float) { menuSwitchTable(); }
    void menuBackCallback();
    void onBackKey() override;
    /// False when no round is under way, and the player may simply go.
    bool askDuringRound();

    const OxVariant& m_variant;
    std::deque<OxPlace> m_places; ///< by view
    OxPrompts* m_prompts = nullptr;
    OxArranger* m_arranger = nullptr;
    OxShowdown* m_showdown = nullptr;
    OxHistory* m_history = nullptr;

    NsOxTable::tagTimes m_times;
    RoundPhase m_phase = RoundPhase::None;
    std::uint16_t m_wBankerUser = INVALID_CHAIR;
    ByChair<std::uint8_t> m_cbPlayStatus{};
    ByChair<std::uint8_t> m_cbOpenOx{};
    std::optional<std::string> m_strCloseMessage; ///< shown in place of the start button when the round is over
};
