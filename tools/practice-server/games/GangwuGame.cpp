/*
 * Plays stud between the player and one bot. Both hands are fixed at the start of a round and
 * revealed step by step: startBetting() opens a betting round, placeBet() passes the turn until
 * both have agreed on an amount, and then dealNext() or showDown() follows after a pause. Giving
 * up and the showdown both lead to endRound(). m_current says whose turn it is, and delayed moves
 * read it when they run, so it has to be set before they are booked.
 */
#include "practice-server/games/GangwuGame.h"

#include "practice-server/games/StudRules.h"
#include "practice-server/rooms/RoundTable.h"
#include "protocol/Gangwu.h"

namespace practice {

namespace {

using namespace NsGangwu;

constexpr std::int64_t kLargestCell = 1000;
// The most that a chair can stake in all, in cells: with the first two cards, and from the third on.
constexpr std::int64_t kOpeningLimit = 10;
constexpr std::int64_t kLimit = 50;
constexpr std::size_t kOpeningCards = 2;
constexpr double kPauseSeconds = 0.8;

class GangwuGame final : public RoundTable {
public:
    explicit GangwuGame(const TableSetup& setup) : RoundTable(setup, kChairs) {}

private:
    static Chair otherThan(Chair chair) { return static_cast<Chair>(1 - chair); }

    // ---- The player's requests

    bool onGameMessage(const Request& request) override {
        switch (request.sub) {
        case SUB_C_ADD_SCORE:
            onBet(request);
            return true;
        case SUB_C_GIVE_UP:
            if (request.hasSize(0) && request.check(m_current == playerChair(), "giving up out of turn"))
                giveUp();
            return true;
        case SUB_C_LOOK_CARD:
            if (request.hasSize(0) && request.check(holdsPlayer(), "a peek between rounds"))
                sendGame(SUB_S_LOOK_CARD, tagChair{playerChair()});
            return true;
        default:
            return false;
        }
    }

    void onBet(const Request& request) {
        const auto bet = request.read<CMD_C_AddScore>();
        if (!bet || !request.check(m_current == playerChair(), "a bet out of turn"))
            return;
        // Amounts are a chair's total for this betting round, not what it adds. From the third
        // card on, following may also mean going straight to the highest bet.
        const std::int64_t amount = bet->lScore;
        const bool follows = bet->cbKind == StakeKind::Follow &&
                             (amount == m_follow || (m_dealt > kOpeningCards && amount == highestBet()));
        const bool raises = bet->cbKind == StakeKind::Raise && amount <= highestBet() &&
                            std::ranges::any_of(kRaises, [&](auto cells) { return amount == raisedBy(cells); });
        if (request.check(follows || raises, "a wrong bet"))
            placeBet(amount);
    }

    // ---- The round

    std::int64_t showHandTotal() const { return m_cell * (m_dealt > kOpeningCards ? kLimit : kOpeningLimit); }
    // With a cell of 1000 and only the first stake pooled, the highest bet is 10,000 - 1000 =
    // 9000. If that is matched, 10,000 are pooled and the next round allows 50,000 - 10,000 =
    // 40,000.
    std::int64_t highestBet() const { return showHandTotal() - m_pooled; }
    std::int64_t raisedBy(std::int64_t cells) const { return m_follow + cells * m_cell; }
    // This is measured against the full limit of 50 cells, so reaching the opening limit is not
    // yet a show hand.
    bool isShowHand() const { return m_pooled + m_follow == m_cell * kLimit; }
    StudRank rankOf(Chair chair) const { return rankStudHand(std::span(m_hands[chair]).first(m_dealt)); }
    // The first card of each hand is the hidden one and is left out.
    StudRank openRankOf(Chair chair) const { return rankStudHand(std::span(m_hands[chair]).subspan(1, m_dealt - 1)); }
    // Equal open cards give chair 1 the first move.
    Chair leader() const { return openRankOf(0) > openRankOf(1) ? 0 : 1; }

    void startRound() override {
        std::vector<std::uint8_t> deck = studDeck();
        std::ranges::shuffle(deck, random());
        for (Chair chair = 0; chair < kChairs; ++chair)
            std::copy_n(deck.begin() + chair * kHandSize, kHandSize, m_hands[chair].begin());
        // The poorer chair sets the cell: 20,000 coins give 400, so that 50 cells are just what it
        // has, while 60,000 would give 1200 and are held to 1000.
        m_cell = std::clamp<std::int64_t>(std::min(occupant(0)->score, occupant(1)->score) / kLimit, 1, kLargestCell);
        m_pooled = m_cell;
        m_dealt = kOpeningCards;
        // The leader depends on m_dealt and the message on m_current, so this stands between the
        // two.
        startBetting();
        sendGame(SUB_S_GAME_START, CMD_S_GameStart{.cbHiddenCard = m_hands[playerChair()][0],
                                                   .wCurrentUser = m_current,
                                                   .lShowHandScore = showHandTotal(),
                                                   .lCellScore = m_cell,
                                                   .cbOpenCard = {m_hands[0][1], m_hands[1][1]},
                                                   .lMaxScore = m_cell * kLimit});
    }

    void startBetting() {
        m_follow = 0;
        m_bets = {};
        m_acted = {};
        // After a show hand there is nothing left to bet, so the turn goes to nobody and the round
        // runs on to the showdown.
        giveTurnTo(isShowHand() ? INVALID_CHAIR : leader());
    }

    /// With nobody's turn, the betting round is over.
    void giveTurnTo(Chair chair) {
        m_current = chair;
        if (chair == INVALID_CHAIR)
            timers().after(kPauseSeconds, [this] { m_dealt < kHandSize ? dealNext() : showDown(); });
        else if (isBot(chair))
            timers().after(kPauseSeconds, [this] { awaitMove(m_current, 0, [this] { playForBot(); }); });
        else
            awaitMove(chair, kClockSeconds, [this] { giveUp(); });
    }

    void placeBet(std::int64_t amount) {
        const Chair chair = m_current;
        const Chair other = otherThan(chair);
        endWait(chair);
        m_follow = m_bets[chair] = amount;
        m_acted[chair] = 1;
        // Equal amounts alone are not enough: a first bet of 0 equals the other chair's untouched
        // 0, and the round would end before that chair had its say. The turn moves before the
        // message is sent, because the message names the next chair.
        giveTurnTo(m_acted[other] && m_bets[other] == amount ? INVALID_CHAIR : other);
        sendGame(SUB_S_ADD_SCORE, CMD_S_AddScore{chair, m_current, amount, m_follow, isShowHand(), m_acted});
    }

    /// One card each, or after a show hand all that are left.
    void dealNext() {
        const std::size_t count = isShowHand() ? kHandSize - m_dealt : 1;
        // The start chair is taken from the open cards before this deal, whereas wCurrentUser
        // below follows from the new ones.
        CMD_S_SendCard deal{.wStartChair = leader(), .cbSendCount = static_cast<std::uint8_t>(count)};
        for (Chair chair = 0; chair < kChairs; ++chair)
            std::ranges::copy(std::span(m_hands[chair]).subspan(m_dealt, count), deal.cbCardData[chair].begin());
        // The cards above are copied from the old m_dealt on, so it may rise only now. Likewise
        // the matched bet has to be pooled before startBetting() sets it to 0.
        m_dealt += count;
        m_pooled += m_follow;
        startBetting();
        deal.lShowHandScore = showHandTotal();
        deal.wCurrentUser = m_current;
        sendGame(SUB_S_SEND_CARD, deal);
    }

    void giveUp() {
        sendGame(SUB_S_GIVE_UP, CMD_S_GiveUp{m_current, showHandTotal()});
        // Nobody has paid to see the hidden cards.
        ByteByChair shown{};
        // If the bot gives up, the player is shown only his own hidden card; if the player does,
        // neither card is revealed.
        if (isBot(m_current))
            shown[playerChair()] = m_hands[playerChair()][0];
        endRound(m_current, shown);
    }

    // Equal ranks count as a loss for chair 1.
    void showDown() { endRound(rankOf(0) < rankOf(1) ? 0 : 1, {m_hands[0][0], m_hands[1][0]}); }

    void endRound(Chair loser, const ByteByChair& hiddenCards) {
        std::array<std::int64_t, kChairs> changes{};
        // The winner gains just what the loser has staked. With 1000 pooled, a loser's bet of 2000
        // and a raise to 5000 that was not answered, 3000 change hands. At a showdown both bets
        // are equal, so either would do.
        changes[otherThan(loser)] = m_pooled + m_bets[loser];
        changes[loser] = -changes[otherThan(loser)];
        m_current = INVALID_CHAIR;
        sendGame(SUB_S_GAME_END, CMD_S_GameEnd{.lGameScore = {changes[0], changes[1]}, .cbHiddenCard = hiddenCards});
        finishRound(changes);
    }

    // ---- The bot, which knows its own cards and the player's open ones

    void playForBot() {
        const auto chance = [this](int percent) { return random().below(100) < percent; };
        const StudRank own = rankOf(m_current);
        const StudRank seen = openRankOf(playerChair());
        // The bot compares its whole hand, hidden card included, with the player's open cards
        // alone. Only a better type counts as strong, not a higher rank within the same type.
        const bool strong = own.type > seen.type;
        const std::int64_t raise = raisedBy(kRaises[random().below(static_cast<int>(kRaises.size()))]);
        // Giving up is considered only when there is something to pay and the hand is not strong:
        // at 50 percent if it is behind what can be seen, else at 35 against a show hand and at 8
        // otherwise.
        if (m_follow > m_bets[m_current] && !strong && chance(own < seen ? 50 : isShowHand() ? 35 : 8))
            return giveUp();
        // Having acted once in this betting round, the bot no longer raises, so raises cannot go
        // back and forth without end.
        if (m_acted[m_current])
            return placeBet(m_follow);
        if (strong && m_dealt > kOpeningCards && chance(own.type > StudType::Pair ? 25 : 4))
            return placeBet(highestBet());
        // A raise beyond the highest bet is dropped in favour of following, which costs nothing
        // while m_follow is 0.
        placeBet(raise <= highestBet() && chance(strong ? 65 : 25) ? raise : m_follow);
    }

    // ---- Scenes

    void onSceneWanted() override {
        if (!holdsPlayer())
            return sendScene(GAME_STATUS_FREE, CMD_S_StatusFree{.lCellScore = m_cell});
        CMD_S_StatusPlay scene{.wCurrentUser = m_current,
                               .lCellScore = m_cell,
                               .lShowHandScore = showHandTotal(),
                               .lFollowScore = m_follow,
                               .lMaxScore = m_cell * kLimit,
                               .bShowHand = isShowHand()};
        for (Chair chair = 0; chair < kChairs; ++chair) {
            scene.cbCardCount[chair] = static_cast<std::uint8_t>(m_dealt);
            std::copy_n(m_hands[chair].begin(), m_dealt, scene.cbHandCard[chair].begin());
            scene.bets[chair] = {m_bets[chair], m_pooled};
        }
        // The bot's hidden card is blanked, so that the client does not learn it before the round
        // is over.
        scene.cbHandCard[otherThan(playerChair())][0] = 0;
        sendScene(GS_PLAYING, scene);
        // This is done for the player's turn only: for the bot's or nobody's, it would book a
        // second timer beside the one already pending.
        if (m_current == playerChair())
            giveTurnTo(m_current); // the client's clock starts afresh
    }

    std::array<Hand, kChairs> m_hands{};
    std::size_t m_dealt = 0;
    Chair m_current = INVALID_CHAIR;
    std::int64_t m_cell = kLargestCell;
    std::int64_t m_pooled = 0; ///< what each chair has staked in the earlier betting rounds
    // The total that a chair has to reach in this betting round, which is the last bet placed.
    std::int64_t m_follow = 0;
    std::array<std::int64_t, kChairs> m_bets{};
    // Set to 1 once a chair has bet in this betting round, even if the bet was 0.
    ByteByChair m_acted{};
};

} // namespace

std::unique_ptr<Table> openGangwuTable(const TableSetup& setup) {
    return makeTable<GangwuGame>(setup);
}

} // namespace practice
