/*
 * Runs a betting round as an endless cycle of pause, betting and opening, each phase setting the
 * timer for the next. One player sits among bots, and every chair bets against the banker, whose
 * seat goes round through a queue. Bets and results gather in `m_round`; they are worked out at
 * the opening but booked only when the next pause begins, so that balances change after the result
 * has been shown. Derived classes supply the messages that differ between games.
 */
#include "practice-server/games/BettingTable.h"

#include "practice-server/games/TableBank.h"

#include <cmath>

namespace practice {

using namespace NsBetting;
using betting::sumOf;
using betting::szJettonGold;

namespace {

constexpr Table::Chair kPlayerChair = 5;
constexpr double kPauseSeconds = 4;
constexpr double kBettingSeconds = 15;
constexpr std::size_t kHistoryRounds = 12;
// Table money of the bots, kept apart from their accounts. Whoever drops below a quarter of it,
// 20,000,000, gets this amount on top.
constexpr std::int64_t kBotCoins = 80'000'000;
// Needed to apply, to remain banker, and to have left after paying for a grab.
constexpr std::int64_t kLeastBankerCoins = 1'000'000;
constexpr std::uint16_t kBotTerm = 5;
constexpr std::uint16_t kPlayerTerm = 10;
/// A bot's chip takes at most this part of what may still be bet, which leaves room for the player.
constexpr std::int64_t kBotModesty = 25;

} // namespace

BettingTable::BettingTable(const TableSetup& setup, const betting::Rules& rules, double endSeconds)
    : Table(setup, kChairs), m_rules(rules), m_endSeconds(endSeconds) {}

// A client that comes back from the background still knows the old users, so everybody always has the same chair.
void BettingTable::onOpen() {
    seatPlayer(kPlayerChair);
    // Bots are taken by chair number, so the one at index 5 sits out. `at` throws when there are
    // too few of them.
    const std::vector<Account*> bots = world().accounts.bots();
    for (Chair chair = 0; chair < kChairs; ++chair)
        if (chair != kPlayerChair)
            seatBot(chair, *bots.at(chair));
    // Fills the history with dealt rounds, so that the first client already sees a full record.
    // `beginPause` then replaces the round that these deals used.
    while (m_history.size() < kHistoryRounds)
        deal();
    beginPause();
}

void BettingTable::describeUser(const Account& account, tagUserEnterHead& head) const {
    if (account.isBot)
        head.lScore = m_botCoins.at(head.wChairID);
}

bool BettingTable::holdsPlayer() const {
    // Bets stay in `m_round` until the next pause, so a player with a stake is held through the
    // end phase as well.
    return playerStake() > 0 || m_banker.chair == kPlayerChair || isQueued(kPlayerChair);
}

void BettingTable::onSceneWanted() {
    sendState();
    // The invalid chair says that nobody has just grabbed a place.
    sendQueue(INVALID_CHAIR);
    std::vector<std::uint8_t> records;
    for (const betting::HandSet winners : m_history)
        for (std::size_t hand = 0; hand + 1 < m_rules.hands; ++hand)
            records.push_back(winners[hand]);
    sendGame(SUB_S_SEND_RECORD, records);
}

bool BettingTable::onGameMessage(const Request& request) {
    // True means that the command is known, even when its content was refused; false leaves it to
    // the caller.
    switch (request.sub) {
    case SUB_C_PLACE_JETTON:
        onBet(request);
        return true;
    case SUB_C_APPLY_BANKER:
        if (request.hasSize(0))
            onApply();
        return true;
    case SUB_C_CANCEL_BANKER:
        if (request.hasSize(0))
            onResign();
        return true;
    case SUB_C_GRAB_BANKER:
        onGrab(request);
        return true;
    default:
        return false;
    }
}

bool BettingTable::onOtherMessage(const Request& request) {
    // A banker may have to pay out of everything, so the whole score is passed as locked;
    // otherwise it is the most that the bets can cost.
    const std::int64_t locked = m_banker.chair == kPlayerChair ? player().score : playerStake();
    const bool known = answerTableBank(request, player(), locked);
    // Lowered but not raised: with a capital of 5,000,000, a score that falls to 3,000,000 pulls
    // the limit down, while one that rises to 8,000,000 leaves it until the next phase sets it
    // anew.
    m_round.playerCapital = std::min(m_round.playerCapital, player().score);
    return known;
}

// ---- The cycle

void BettingTable::enterPhase(std::uint8_t status, double seconds, void (BettingTable::*next)()) {
    m_status = status;
    // Also drops the bots' pending bets, so timers that belong to a phase must be set after this
    // call.
    timers().cancelAll();
    timers().after(seconds, [this, next] { (this->*next)(); });
    m_phaseEnd = now() + seconds;
}

std::uint8_t BettingTable::secondsLeft() const {
    // Rounded to the nearest second, so 14.6 is sent as 15. It reads `m_phaseEnd`, which is why
    // each phase is entered before its message is sent.
    return static_cast<std::uint8_t>(std::lround(m_phaseEnd - now()));
}

void BettingTable::beginPause() {
    // Must come before the next line, which wipes the results and takes the player's score as it
    // is after booking.
    bookResults();
    m_round = {.playerCapital = player().score};
    enterPhase(GAME_STATUS_FREE, kPauseSeconds, &BettingTable::beginBetting);
    announceUsers(USER_STATUS_PLAYING);
    sendFree();
    reviewBanker();
}

void BettingTable::beginBetting() {
    // A second look, since the player may have left, resigned or run short of coins during the
    // pause. Only then is the banker's score fixed as the limit for this round's bets.
    reviewBanker();
    m_round.bankerScore = coinsOf(m_banker.chair);
    m_round.playerCapital = player().score;
    enterPhase(GS_PLACE_JETTON, kBettingSeconds, &BettingTable::beginOpening);
    sendGame(SUB_S_GAME_START, CMD_S_GameStart{m_banker.chair, m_round.bankerScore, player().score, secondsLeft()});
    afterThinking([this] { betForABot(); });
}

void BettingTable::beginOpening() {
    deal();
    for (std::size_t area = 1; m_rules.isArea(area); ++area) {
        const int payout = payoutOn(m_rules.areas[area - 1]);
        for (Chair chair = 0; chair < kChairs; ++chair) {
            // Each win is the banker's loss, so the results of all chairs add up to 0. A bet of
            // 100,000 with a payout of 3 gives the chair 300,000 and takes as much from the
            // banker; a payout of -1 moves 100,000 the other way.
            m_round.results[chair] += m_round.bets[chair][area] * payout;
            m_round.results[m_banker.chair] -= m_round.bets[chair][area] * payout;
        }
    }
    ++m_banker.rounds;
    m_banker.winnings += m_round.results[m_banker.chair];
    enterPhase(GS_GAME_END, m_endSeconds, &BettingTable::beginPause);
    sendEnd();
}

void BettingTable::deal() {
    m_round.cards.assign(m_rules.deck.begin(), m_rules.deck.end());
    std::ranges::shuffle(m_round.cards, random());
    // Taken before the resize, which throws away the undealt rest of the deck.
    m_round.cutCard = m_round.cards.back();
    m_round.cards.resize(m_rules.hands * m_rules.cardsPerHand);
    m_history.push_back(m_rules.DeduceWinner(m_round.cards));
    if (m_history.size() > kHistoryRounds)
        m_history.pop_front();
}

// An area of two hands wins or loses only when both do.
int BettingTable::payoutOn(betting::HandSet backed) const {
    int sum = 0;
    for (std::size_t hand = 1; hand < m_rules.hands; ++hand)
        if (backed[hand - 1])
            sum += m_rules.payout(m_rules.hand(m_round.cards, 0), m_rules.hand(m_round.cards, hand));
    return sum / static_cast<int>(backed.count());
}

void BettingTable::bookResults() {
    // Only this reaches the player's account; the loop below keeps the bots' table money.
    settle(kPlayerChair, m_round.results[kPlayerChair]);
    for (Chair chair = 0; chair < kChairs; ++chair) {
        m_botCoins[chair] += m_round.results[chair];
        if (m_botCoins[chair] < kBotCoins / 4)
            m_botCoins[chair] += kBotCoins;
    }
}

// ---- Bets

betting::BetBook BettingTable::bookOf(Chair chair) const {
    // Built afresh on each call from the bets of all chairs, so there is no running total that
    // could drift from them.
    betting::BetBook book{.m_lUserJettonScore = m_round.bets[chair],
                          .m_lMeMaxScore = isBot(chair) ? m_botCoins[chair] : m_round.playerCapital,
                          .m_lLimitScore = kLimit};
    for (const betting::AreaScores& bets : m_round.bets)
        std::ranges::transform(bets, book.m_lAllJettonScore, book.m_lAllJettonScore.begin(), std::plus());
    return book;
}

std::int64_t BettingTable::playerStake() const {
    // The stake counts at its worst: with a liability of 3, bets of 100,000 hold 300,000.
    return sumOf(m_round.bets[kPlayerChair]) * m_rules.liability;
}

// The client leaves the moment and the limits to the server, so a chip that misses them is no fault.
void BettingTable::onBet(const Request& request) {
    const auto bet = request.read<CMD_C_PlaceJetton>();
    if (!bet)
        return;
    // Tested before `placeBet`, which uses the area as an index. A bad area or chip is recorded as
    // a fault; a late or too large bet gets the same failure message but no fault.
    const bool wellFormed = m_rules.isArea(bet->cbJettonArea) && betting::chipOf(bet->lJettonScore);
    if (!request.check(wellFormed, "no such area or chip") ||
        !placeBet(kPlayerChair, bet->cbJettonArea, bet->lJettonScore))
        sendGame(SUB_S_PLACE_JETTON_FAIL, CMD_S_PlaceJettonFail{});
}

bool BettingTable::placeBet(Chair chair, std::size_t area, std::int64_t amount) {
    // Players and bots pass the same test. The banker cannot bet, being the other side of every
    // bet.
    if (m_status != GS_PLACE_JETTON || chair == m_banker.chair ||
        amount > bookOf(chair).room(m_rules, m_round.bankerScore, area))
        return false;
    m_round.bets[chair][area] += amount;
    sendGame(SUB_S_PLACE_JETTON, CMD_S_PlaceJetton{chair, static_cast<std::uint8_t>(area), amount});

    // Opens early when not even the smallest chip fits any more. A banker with 1,000,000 and a
    // liability of 5 covers 200,000; with 199,950 bet and a smallest chip of, say, 100, the 50
    // left are too little. Entering the same phase again replaces its timer with the shorter one.
    if (m_round.bankerScore / m_rules.liability - sumOf(bookOf(chair).m_lAllJettonScore) < szJettonGold.front()) {
        enterPhase(GS_PLACE_JETTON, kOpenEarlySeconds, &BettingTable::beginOpening);
        sendGame(SUB_S_OPEN_EARLY);
    }
    return true;
}

void BettingTable::betForABot() {
    // Set before the bet is placed: if that bet fills the table, `enterPhase` cancels this timer
    // and the bots stop.
    timers().after(random().between(0.05f, 0.35f), [this] { betForABot(); });
    const auto chair = static_cast<Chair>(random().below(kChairs));
    const std::size_t area = 1 + random().below(static_cast<int>(m_rules.areas.size()));
    const std::int64_t dearest = bookOf(chair).room(m_rules, m_round.bankerScore, area) / kBotModesty;
    // Counts the chips no dearer than `dearest`, which needs them in ascending order. Room for
    // 5,000,000 allows chips up to 200,000. The chair may turn out to be the player's, and then
    // nothing is bet.
    const auto choices = std::ranges::upper_bound(szJettonGold, dearest) - szJettonGold.begin();
    if (isBot(chair))
        placeBet(chair, area, szJettonGold[random().below(static_cast<int>(choices))]);
}

// ---- The banker's seat

void BettingTable::onApply() {
    if (m_banker.chair == kPlayerChair || isQueued(kPlayerChair))
        return;
    if (player().score < kLeastBankerCoins)
        return sendSystemMessage(CMD_GR_SystemMessage::BOX, fmt::format("上庄至少需要 {} 金币。", kLeastBankerCoins));
    m_queue.push_back(kPlayerChair);
    sendApplication(kPlayerChair);
}

void BettingTable::onResign() {
    dequeue(kPlayerChair);
    if (m_banker.chair != kPlayerChair)
        return;
    // Outside the pause this only leaves a mark, as bets are running against this banker; the
    // review in the next pause acts on it.
    m_banker.resigning = true;
    if (m_status == GAME_STATUS_FREE)
        reviewBanker();
    else
        sendSystemMessage(CMD_GR_SystemMessage::BOX, "本局结束后为您下庄。");
}

void BettingTable::onGrab(const Request& request) {
    const auto grab = request.read<CMD_C_GrabBanker>();
    if (!grab || !request.check(grab->wChairID == kPlayerChair, "a grab for another chair") || !isQueued(kPlayerChair))
        return;
    if (m_queue.front() == kPlayerChair)
        return sendSystemMessage(CMD_GR_SystemMessage::BOX, "您已排在第一位，无需抢庄。");
    // What is already staked cannot pay for the grab, and the minimum for a banker must remain
    // afterwards.
    if (m_round.playerCapital - playerStake() < kGrabPrice + kLeastBankerCoins)
        return sendSystemMessage(CMD_GR_SystemMessage::BOX, "您的金币不足，不能抢庄。");
    settle(kPlayerChair, -kGrabPrice);
    // The price leaves the betting limit too, or the player could stake coins already spent.
    m_round.playerCapital -= kGrabPrice;
    // Taken out before being put in front, so that the player stands in the queue once.
    std::erase(m_queue, kPlayerChair);
    m_queue.push_front(kPlayerChair);
    sendQueue(kPlayerChair);
}

void BettingTable::dequeue(Chair chair) {
    // Clients hear of it only when the chair was really queued, so callers need not check first.
    if (std::erase(m_queue, chair) > 0)
        sendGame(SUB_S_CANCEL_BANKER, CMD_S_CancelBanker{toWire<32>(occupant(chair)->nickname)});
}

void BettingTable::queueABot() {
    Chair chair = kPlayerChair;
    // Starts from the player's chair to force at least one draw. Both callers find the queue
    // empty, so no bot can be in it twice.
    while (!isBot(chair) || chair == m_banker.chair)
        chair = static_cast<Chair>(random().below(kChairs));
    m_queue.push_back(chair);
    sendApplication(chair);
}

void BettingTable::sendQueue(Chair grabber) {
    CMD_S_ApplyList list{.wGrabUser = grabber};
    // Marks the unused places. The queue holds at most the player and one bot, since bots join
    // only when it is empty.
    list.wApplyUser.fill(INVALID_CHAIR);
    std::ranges::copy(m_queue, list.wApplyUser.begin());
    sendGame(SUB_S_APPLY_LIST, list);
}

// A bot does not keep the player waiting: it gives the seat up after one round.
bool BettingTable::isTermOver() const {
    // True before the first banker is chosen, so the first review always fills the seat.
    if (m_banker.chair == INVALID_CHAIR)
        return true;
    if (isBot(m_banker.chair))
        return m_banker.rounds >= (isQueued(kPlayerChair) ? 1 : kBotTerm);
    return m_banker.resigning || m_banker.rounds >= kPlayerTerm;
}

void BettingTable::reviewBanker() {
    if (!client() || player().score < kLeastBankerCoins) {
        // Without a client or enough coins the player loses both the place in the queue and the
        // seat. The mark does nothing to a bot in the seat, because `isTermOver` does not look at
        // it for bots.
        dequeue(kPlayerChair);
        m_banker.resigning = true;
    }
    // Guarantees a front element for the change of banker below.
    if (m_queue.empty())
        queueABot();
    if (!isTermOver())
        return;
    // Replaces the whole record, so rounds, winnings and the wish to resign do not pass to the
    // next banker.
    m_banker = {m_queue.front()};
    m_queue.pop_front();
    sendGame(SUB_S_CHANGE_BANKER, CMD_S_ChangeBanker{m_banker.chair, coinsOf(m_banker.chair)});
    if (m_queue.empty())
        queueABot();
}

} // namespace practice
