/*
 * Runs one table of the staking game as a state machine over Phase, for the player and the bots
 * alike. A request passes onGameMessage and onMove, while a bot's move comes from playForBot when
 * its wait ends; both then use the same steps, such as stakeTimes, giveUp and compare. These
 * change m_seats and m_current, tell the client and start the next wait. A round ends in endRound,
 * directly when all but one have given up, or after a show. Many steps read the current chair, so
 * their order around passTurn matters.
 */
#include "practice-server/games/ZajinhuaGame.h"

#include "Zajinhua/ZajinhuaLogic.h"
#include "practice-server/rooms/RoundTable.h"
#include "protocol/Zajinhua.h"

namespace practice {

namespace {

using namespace NsZajinhua;
using Logic = CZajinhuaGameLogic;

constexpr tagRoomRules kRules{
    .cbMaxRound = 6, .cbCompareRound = 1, .cbReadyTime = 30, .cbTurnTime = 20, .cbCompareTime = 10};
// Must stay ascending: playForBot searches it with upper_bound, and timesToFollow takes the first
// entry as the lowest stake.
constexpr std::array<std::int64_t, 3> kRaises = {2, 5, 10};
constexpr std::int64_t kLargestCell = 1000;
/// More than a round can cost one chair, with every stake at its highest, three compares and the bonus.
constexpr std::int64_t kCellsCovered = 300;
// How long the client's animations take, with a little to spare.
constexpr double kDealSeconds = 1;
constexpr double kCompareSeconds = 2.1;
constexpr double kLastShowSeconds = 3.5;
constexpr double kPayOutSeconds = 0.4;

/// What each of the others pays a winner with this hand, in cells.
std::int64_t xijinCells(Logic::HandType type) {
    return type == Logic::HAND_THREE ? 10 : type == Logic::HAND_STRAIGHT_FLUSH ? 5 : 0;
}

class ZajinhuaGame final : public RoundTable {
public:
    explicit ZajinhuaGame(const TableSetup& setup) : RoundTable(setup, kChairs) {}

private:
    /// In `Choosing` the current chair has paid for a compare; in `Showing` the winner is known.
    enum class Phase { Free, Staking, Choosing, Showing };

    // startRound replaces the whole seat, so a new member needs a default that suits a fresh
    // round.
    struct Seat {
        Hand cards{};
        // Cleared by giving up or by losing a compare, but not by the final opening.
        bool playing = true;
        bool looked = false;
        // Starts at one cell and grows only through announceStake; endRound adds these up to get
        // the pot.
        std::int64_t staked = 0;
        // Both sides of a compare note each other here, for the message at the round's end.
        std::vector<Chair> comparedWith;
    };

    // ---- The player's requests

    bool onGameMessage(const Request& request) override {
        if (request.sub < SUB_C_ADD_SCORE || request.sub > SUB_C_SHOW_DONE)
            return false;
        // Only these two carry a record, which their handlers read; any other move must come
        // empty.
        const bool hasData = request.sub == SUB_C_ADD_SCORE || request.sub == SUB_C_COMPARE_CARD;
        if (!hasData && !request.hasSize(0))
            return true;
        // The client's word that the show is over ends the round without waiting for the timer of
        // awaitShow.
        if (request.sub == SUB_C_SHOW_DONE) {
            if (request.check(m_phase == Phase::Showing, "the end of a show that there was not"))
                endRound();
        } else if (!isLatePress(request)) {
            if (request.check(m_phase != Phase::Free && m_current == playerChair(), "a move out of turn"))
                onMove(request);
        }
        return true;
    }

    /// The open button stays while the cards flash, so a press of it can even cross the round's end on the wire.
    bool isLatePress(const Request& request) const {
        // Any move during a show is dropped without complaint. Between rounds only the open button
        // is, and only if the last round ended by opening.
        return m_phase == Phase::Showing || (m_phase == Phase::Free && m_opened && request.sub == SUB_C_OPEN_CARD);
    }

    // The current chair is the player's here, and the phase is Staking or Choosing.
    void onMove(const Request& request) {
        switch (request.sub) {
        case SUB_C_ADD_SCORE:
            return onStake(request);
        case SUB_C_GIVE_UP:
            return giveUp();
        case SUB_C_LOOK_CARD:
            if (request.check(!current().looked, "a second look"))
                look();
            return;
        case SUB_C_OPEN_CARD:
            if (request.check(onlyOpeningIsLeft(), "opening before the last round"))
                open();
            return;
        case SUB_C_CHOOSE_COMPARE:
            if (request.check(m_phase == Phase::Choosing, "a compare that is not paid for"))
                offerChoice();
            return;
        default:
            return onCompare(request);
        }
    }

    void onStake(const Request& request) {
        const auto stake = request.read<CMD_C_AddScore>();
        // The client's buttons stay while the player chooses a target.
        if (!stake || m_phase == Phase::Choosing ||
            !request.check(!onlyOpeningIsLeft(), "a stake after the last round"))
            return;
        if (stake->cbKind == StakeKind::Compare) {
            // A compare costs twice a normal stake: with a cell of 10 and m_times at 5, a chair
            // that has looked pays 2 * 100 = 200.
            if (request.check(mayCompare() && stake->lScore == 2 * costOf(m_times), "a wrong stake for a compare"))
                payForCompare();
            return;
        }
        // The division rounds down, and the comparison with costOf(times) below catches the
        // remainder: with a cell of 10 and an unseen hand, 55 gives 5 times, which cost 50, so the
        // stake is refused.
        const std::int64_t times = stake->lScore / costOf(1);
        // A raise must be one of kRaises and above the present stake; a follow must match
        // timesToFollow exactly.
        const bool raises = stake->cbKind == StakeKind::Raise && times > m_times && std::ranges::count(kRaises, times);
        const bool follows = stake->cbKind == StakeKind::Follow && times == timesToFollow();
        if (request.check((raises || follows) && stake->lScore == costOf(times), "a wrong stake"))
            stakeTimes(times);
    }

    void onCompare(const Request& request) {
        const auto target = request.read<tagChair>();
        // rivals() leaves out the asker and the chairs that are out, so a chair number from the
        // message is used as an index only after it was found there.
        if (target && request.check(m_phase == Phase::Choosing, "a compare that is not paid for") &&
            request.check(std::ranges::count(rivals(), target->wChairID.get()) == 1, "a compare with no rival"))
            compare(target->wChairID);
    }

    // ---- The round

    Seat& current() { return m_seats[m_current]; }
    // With a cbMaxRound of 6 this becomes true when m_round reaches 7.
    bool onlyOpeningIsLeft() const { return m_round > kRules.cbMaxRound; }
    // With a cbCompareRound of 1, compares start in round 2.
    bool mayCompare() const { return m_round > kRules.cbCompareRound; }
    // m_times is 1 only at the start of a round, so the first stake is at least 2 times the cell.
    std::int64_t timesToFollow() const { return std::max(m_times, kRaises.front()); }
    // Depends on whose turn it is, so the cost must be worked out before passTurn moves m_current.
    std::int64_t costOf(std::int64_t times) { return m_cell * times * (current().looked ? 2 : 1); }

    /// The others who still play, in the order of their turns.
    std::vector<Chair> rivals() const {
        // Counting starts one step after the current chair, which is therefore left out even while
        // it still plays. m_current must be a real chair.
        std::vector<Chair> chairs;
        for (int step = 1; step < kChairs; ++step)
            if (const auto chair = static_cast<Chair>((m_current + step) % kChairs); m_seats[chair].playing)
                chairs.push_back(chair);
        return chairs;
    }

    void startRound() override {
        auto deck = Logic::m_cbCardListData;
        std::ranges::shuffle(deck, random());
        // The poorest chair sets the cell: 45000 coins / 300 give 150. The running m_cell is the
        // upper bound of each clamp, so the smallest result stays, within 1 and kLargestCell.
        m_cell = kLargestCell;
        for (Chair chair = 0; chair < kChairs; ++chair)
            m_cell = std::clamp<std::int64_t>(occupant(chair)->score / kCellsCovered, 1, m_cell);
        for (Chair chair = 0; chair < kChairs; ++chair) {
            // The other members fall back to their defaults, which clears the last round; the
            // first cell counts as staked at once.
            Seat& seat = m_seats[chair] = {.staked = m_cell};
            std::copy_n(deck.begin() + chair * std::ssize(seat.cards), seat.cards.size(), seat.cards.begin());
            Logic::SortCardList(seat.cards);
        }
        // The last winner is the banker of the next round; before any round was won, chance
        // decides.
        m_banker = m_winner != INVALID_CHAIR ? m_winner : static_cast<Chair>(random().below(kChairs));
        m_current = static_cast<Chair>((m_banker + 1) % kChairs);
        m_phase = Phase::Staking;
        m_times = 1;
        m_round = m_lap = 1;
        m_opened = false;
        sendGame(SUB_S_GAME_START, CMD_S_GameStart{.lCellScore = m_cell,
                                                   .lCurrentTimes = m_times,
                                                   .cbCompareRound = kRules.cbCompareRound,
                                                   .wBankerUser = m_banker,
                                                   .wCurrentUser = m_current});
        awaitTurn(kDealSeconds);
    }

    /// The turn starts when the client has played an animation of so many seconds.
    void awaitTurn(double animationSeconds = 0) {
        // A bot's wait begins only after the animation. The player gets the animation's time on
        // top, so the first turn lasts 1 + 20 = 21 seconds. A player who lets it run out gives up,
        // or opens if that is all that is left.
        if (isBot(m_current))
            timers().after(animationSeconds, [this] { awaitMove(m_current, 0, [this] { playForBot(); }); });
        else
            awaitMove(m_current, animationSeconds + kRules.cbTurnTime,
                      [this] { onlyOpeningIsLeft() ? open() : giveUp(); });
    }

    void passTurn() {
        endWait(m_current);
        // The chair after the banker has place 0 and the banker the last one. Were there five
        // chairs and the banker 1, going from chair 1 to 2 would drop from place 4 to 0 and begin
        // a lap. Comparing places also works when the chair at place 0 is out.
        const auto placeInLap = [this](Chair chair) { return (chair + kChairs - m_banker - 1) % kChairs; };
        const Chair next = rivals().front();
        if (placeInLap(next) < placeInLap(m_current))
            ++m_lap;
        m_current = next;
        m_phase = Phase::Staking;
    }

    /// Only this message tells the client the round, so only here does the round catch up with the laps.
    void announceStake(Chair chair, std::int64_t amount) {
        // `chair` has paid, while m_current is sent as the one to move. After passTurn these
        // differ; for a compare they are the same.
        m_seats[chair].staked += amount;
        m_round = m_lap;
        sendGame(SUB_S_ADD_SCORE, CMD_S_AddScore{.wCurrentUser = m_current,
                                                 .wAddScoreUser = chair,
                                                 .lAddScore = amount,
                                                 .lCurrentTimes = m_times,
                                                 .cbCurrentRound = m_round});
    }

    void stakeAndPass(std::int64_t amount) {
        // The payer is kept because passTurn moves m_current, and it has to pass before the
        // announcement, which names the next chair.
        const Chair chair = m_current;
        passTurn();
        announceStake(chair, amount);
        awaitTurn();
    }

    void stakeTimes(std::int64_t times) {
        // Set first, since the announcement sends it. The argument below is still worked out for
        // the chair that pays.
        m_times = times;
        stakeAndPass(costOf(times));
    }

    void look() {
        current().looked = true;
        // When a bot looks, a blank hand goes out in place of its cards.
        sendGame(SUB_S_LOOK_CARD, CMD_S_LookCard{m_current, isBot(m_current) ? Hand{} : current().cards});
    }

    void giveUp() {
        current().playing = false;
        sendGame(SUB_S_GIVE_UP, tagChair{m_current});
        // rivals() does not count the current chair, so more than one means that the round goes
        // on. With a single rival left, that one wins without a show.
        if (rivals().size() > 1)
            return stakeAndPass(0); // giving up does not say whose turn is next
        m_winner = rivals().front();
        endRound();
    }

    void payForCompare() {
        // The turn stays with the payer, who now owes a choice of rival.
        m_phase = Phase::Choosing;
        announceStake(m_current, 2 * costOf(m_times));
        awaitChoice();
    }

    void offerChoice() {
        sendGame(SUB_S_CHOOSE_COMPARE, tagChair{m_current});
        awaitChoice();
    }

    void awaitChoice() {
        // When the time runs out, a bot compares with a random rival, which is how bots choose at
        // all; for the player the last rival in turn order is taken.
        awaitMove(m_current, kRules.cbCompareTime, [this] {
            const std::vector<Chair> targets = rivals();
            compare(isBot(m_current) ? targets[random().below(static_cast<int>(targets.size()))] : targets.back());
        });
    }

    bool beats(Chair one, Chair other) const {
        // False for equal hands too, so the order of the two arguments decides ties in compare and
        // open.
        return Logic::CompareCard(m_seats[one].cards, m_seats[other].cards) == Logic::FirstWins;
    }

    /// Between equal hands, the chair that asked loses.
    void compare(Chair target) {
        const Chair asker = m_current;
        const Chair loser = beats(asker, target) ? target : asker;
        // Counted before the loser is marked as out; afterwards the number could be one less.
        const bool last = rivals().size() == 1;
        m_seats[asker].comparedWith.push_back(target);
        m_seats[target].comparedWith.push_back(asker);
        m_seats[loser].playing = false;
        if (last) {
            awaitShow(loser == asker ? target : asker);
        } else {
            passTurn();
            awaitTurn(kCompareSeconds);
        }
        // Sent last because m_current must already be the next chair, or INVALID_CHAIR when the
        // show begins.
        sendGame(SUB_S_COMPARE_CARD, CMD_S_CompareCard{m_current, {asker, target}, loser});
    }

    void open() {
        Chair best = m_current;
        // Equal hands go to the rival, so the chair that opens loses a tie. Opening costs nothing.
        for (const Chair rival : rivals())
            if (!beats(best, rival))
                best = rival;
        m_opened = true;
        awaitShow(best);
        sendGame(SUB_S_OPEN_CARD, tagChair{best});
    }

    void awaitShow(Chair winner) {
        endWait(m_current);
        m_winner = winner;
        // No one is to move during the show. current() and rivals() must not be used from here
        // until startRound sets a chair again.
        m_current = INVALID_CHAIR;
        m_phase = Phase::Showing;
        timers().after(kLastShowSeconds, [this] { endRound(); });
    }

    void endRound() {
        const std::int64_t bonus = m_cell * xijinCells(Logic::GetCardType(m_seats[m_winner].cards));
        std::int64_t pot = 0;
        for (const Seat& seat : m_seats)
            pot += seat.staked;
        CMD_S_GameEnd end{.wEndState = m_opened ? CMD_S_GameEnd::kShowAll : std::uint16_t{0}, .bXijin = bonus > 0};
        std::array<std::int64_t, kChairs> changes{};
        for (Chair chair = 0; chair < kChairs; ++chair) {
            const Seat& seat = m_seats[chair];
            // The winner gets the pot less the own stake: with a pot of 200 and stakes of 60, 90
            // and 50, the winner who staked 60 gains 140 and the others lose 90 and 50.
            end.lGameScore[chair] = (chair == m_winner ? pot : 0) - seat.staked;
            // Each other chair pays the bonus, even one that gave up early. With both parts the
            // changes add up to zero.
            end.lXijinScore[chair] = chair == m_winner ? bonus * (kChairs - 1) : -bonus;
            end.cbCardData[chair] = seat.cards;
            // Entries that no compare fills must read as no chair.
            end.wCompareUser[chair].fill(INVALID_CHAIR);
            std::ranges::copy(seat.comparedWith, end.wCompareUser[chair].begin());
            m_lastScores[chair] = changes[chair] = end.lGameScore[chair] + end.lXijinScore[chair];
            m_sumScores[chair] = m_sumScores[chair] + changes[chair];
        }
        m_phase = Phase::Free;
        sendGame(SUB_S_GAME_END, end);
        finishRound(changes, kPayOutSeconds);
    }

    // ---- Bots

    bool chance(int percent) { return random().below(100) < percent; }

    void playForBot() {
        if (onlyOpeningIsLeft())
            return open();
        // The chance to look grows from 20 percent in round 1 to certainty in round 5. The bot
        // then waits for its turn again and goes on from below, as `looked` is now set.
        if (!current().looked && chance(20 * m_round)) {
            look();
            return awaitTurn();
        }
        const Logic::HandType type = Logic::GetCardType(current().cards);
        // A bot that has not looked is neither strong nor weak: it does not give up, and it raises
        // and compares at the lower and higher chance respectively.
        const bool strong = current().looked && type != Logic::HAND_SINGLE && type != Logic::HAND_235;
        const bool weak = current().looked && !strong && Logic::GetCardLogicValue(current().cards[0]) < 13;
        if (weak && chance(55))
            return giveUp();
        if (mayCompare() && chance(strong ? 15 : 25)) {
            // Nobody presses a button for the bot, so the choice is offered straight after the
            // payment.
            payForCompare();
            return offerChoice();
        }
        // Finds the next higher raise: 5 after 2, 10 after 5, and none after 10, where the bot can
        // only follow.
        const auto raise = std::ranges::upper_bound(kRaises, m_times);
        stakeTimes(raise != kRaises.end() && chance(strong ? 40 : 6) ? *raise : timesToFollow());
    }

    // ---- Scenes

    void onSceneWanted() override {
        if (m_phase == Phase::Free)
            return sendScene(GAME_STATUS_FREE,
                             CMD_S_StatusFree{.lLastScore = m_lastScores, .lSumScore = m_sumScores, .rules = kRules});
        // The player's own hand stays blank in the scene until the player has looked.
        const Seat& own = m_seats[playerChair()];
        CMD_S_StatusPlay scene{.lCellScore = m_cell,
                               .lCurrentTimes = m_times,
                               .lLastScore = m_lastScores,
                               .lSumScore = m_sumScores,
                               .wBankerUser = m_banker,
                               .wCurrentUser = m_current,
                               .cbHandCardData = own.looked ? own.cards : Hand{},
                               .bChoosing = m_phase == Phase::Choosing,
                               .rules = kRules};
        for (Chair chair = 0; chair < kChairs; ++chair) {
            scene.bLookCard[chair] = m_seats[chair].looked;
            scene.cbPlayStatus[chair] = m_seats[chair].playing;
            scene.lTableScore[chair] = m_seats[chair].staked;
        }
        sendScene(GS_PLAYING, scene);
        if (m_phase != Phase::Staking)
            return;
        announceStake(m_current, 0); // the scene does not say which round it is
        // The player's turn starts afresh with the scene. For a bot, awaitTurn would set one more
        // timer beside the one it already has.
        if (!isBot(m_current))
            awaitTurn();
    }

    Phase m_phase = Phase::Free;
    std::array<Seat, kChairs> m_seats;
    Chair m_banker = INVALID_CHAIR;
    // INVALID_CHAIR before the first round and from the start of a show until the next round.
    Chair m_current = INVALID_CHAIR;
    // Outlives the round, since startRound makes this chair the banker.
    Chair m_winner = INVALID_CHAIR;
    std::int64_t m_cell = kLargestCell;
    // The present stake in cells, before the doubling for a chair that has looked.
    std::int64_t m_times = 1;
    // Counts on as soon as the turn comes round, while m_round keeps the number that the client
    // was last told. The two differ after a compare that ended a lap, until the next stake.
    std::uint8_t m_lap = 0;
    std::uint8_t m_round = 0;
    // Kept after the round's end, because isLatePress still asks for it; startRound clears it.
    bool m_opened = false;
    Scores m_lastScores;
    Scores m_sumScores;
};

} // namespace

std::unique_ptr<Table> openZajinhuaTable(const TableSetup& setup) {
    return makeTable<ZajinhuaGame>(setup);
}

} // namespace practice
