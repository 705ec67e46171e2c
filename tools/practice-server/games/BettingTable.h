// A banker-betting table: the endless cycle of pause, betting and opening, the banker's seat with its queue, and the
// bots who bet and hold the bank. A subclass writes the records whose form differs between the games.
#pragma once

#include "Betting/BettingRules.h"
#include "practice-server/rooms/Table.h"
#include "protocol/Betting.h"

namespace practice {

class BettingTable : public Table {
public:
    BettingTable(const TableSetup& setup, const betting::Rules& rules, double endSeconds);

    bool holdsPlayer() const override;

protected:
    static constexpr Chair kChairs = 12;
    /// On each area, or on a player's chip, as the rules have it.
    static constexpr std::int64_t kLimit = 20'000'000;

    struct Banker {
        Chair chair = INVALID_CHAIR;
        std::uint16_t rounds = 0;
        std::int64_t winnings = 0;
        bool resigning = false;
    };
    /// The results are booked when the end phase is over, because a client adds them to the coins that it knows.
    struct Round {
        std::array<betting::AreaScores, kChairs> bets{};
        std::array<std::int64_t, kChairs> results{};
        std::vector<betting::Card> cards;
        betting::Card cutCard = 0;
        std::int64_t bankerScore = 0;
        /// Coins that the player withdraws during a round count from the next one.
        std::int64_t playerCapital = 0;
    };

    virtual void sendFree() = 0;
    virtual void sendEnd() = 0;
    virtual void sendApplication(Chair chair) = 0;
    virtual void sendState() = 0;

    std::uint8_t status() const { return m_status; }
    std::uint8_t secondsLeft() const;
    const Banker& banker() const { return m_banker; }
    const Round& round() const { return m_round; }
    std::int64_t coinsOf(Chair chair) const { return isBot(chair) ? m_botCoins[chair] : player().score; }
    betting::BetBook bookOf(Chair chair) const;

private:
    void onOpen() override;
    void onSceneWanted() override;
    bool onGameMessage(const Request& request) override;
    bool onOtherMessage(const Request& request) override;
    void describeUser(const Account& account, tagUserEnterHead& head) const override;

    void enterPhase(std::uint8_t status, double seconds, void (BettingTable::*next)());
    void beginPause();
    void beginBetting();
    void beginOpening();
    void deal();
    int payoutOn(betting::HandSet backed) const;
    void bookResults();

    void onBet(const Request& request);
    bool placeBet(Chair chair, std::size_t area, std::int64_t amount);
    void betForABot();
    /// What the player could lose in this round.
    std::int64_t playerStake() const;

    void onApply();
    void onResign();
    void onGrab(const Request& request);
    bool isQueued(Chair chair) const { return std::ranges::count(m_queue, chair) > 0; }
    void dequeue(Chair chair);
    void queueABot();
    void sendQueue(Chair grabber);
    bool isTermOver() const;
    void reviewBanker();

    const betting::Rules& m_rules;
    double m_endSeconds;
    std::uint8_t m_status = GAME_STATUS_FREE;
    double m_phaseEnd = 0;
    Round m_round;
    Banker m_banker;
    std::deque<Chair> m_queue;
    std::deque<betting::HandSet> m_history;
    /// The bots play with coins of this table's own, far more than they have elsewhere.
    std::array<std::int64_t, kChairs> m_botCoins{};
};

} // namespace practice
