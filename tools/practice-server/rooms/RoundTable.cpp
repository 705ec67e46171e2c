/*
 * Takes a table from ready to round and back. The player's ready message sets the bots thinking,
 * the last chair to become ready starts the round, and `finishRound` books it and seats everybody
 * again. In between, the game waits for moves through `awaitMove`, on the table's own timers.
 */
#include "practice-server/rooms/RoundTable.h"

#include "practice-server/rooms/Room.h"

namespace practice {

namespace {

constexpr double kGraceSeconds = 2;
constexpr double kCrossingSeconds = 1;

} // namespace

bool RoundTable::onOtherMessage(const Request& request) {
    if (!request.is(MAIN_GR_FRAME, SUB_GR_USER_READY))
        return false;
    if (request.hasSize(0) && request.check(!m_inRound, "ready during a round"))
        onPlayerReady();
    return true;
}

// A repeated ready is ignored, so the bots are not set thinking twice.
void RoundTable::onPlayerReady() {
    if (statusOf(playerChair()) == USER_STATUS_READY || !room().checkCanPay(player(), *client()))
        return;
    for (Chair chair = 0; chair < chairCount(); ++chair)
        if (isBot(chair))
            afterThinking([this, chair] { setReady(chair); });
    setReady(playerChair());
}

void RoundTable::setReady(Chair chair) {
    setStatus(chair, USER_STATUS_READY);
    for (Chair other = 0; other < chairCount(); ++other)
        if (statusOf(other) != USER_STATUS_READY)
            return;
    // Set before `startRound`, so that a game which ends its round in there leaves the flag false.
    m_inRound = true;
    for (Chair other = 0; other < chairCount(); ++other)
        setStatus(other, USER_STATUS_PLAYING);
    startRound();
}

void RoundTable::finishRound(std::span<const std::int64_t> changes, double animationSeconds) {
    m_inRound = false;
    // Must come before the timer for the announcement below, which it would cancel too.
    timers().cancelAll();
    for (Chair chair = 0; chair < changes.size(); ++chair)
        settle(chair, changes[chair]);
    if (animationSeconds <= 0)
        return announceUsers(USER_STATUS_SIT);
    for (Chair chair = 0; chair < chairCount(); ++chair)
        setStatus(chair, USER_STATUS_SIT);
    timers().after(animationSeconds, [this] { announceUsers(); });
}

void RoundTable::awaitMove(Chair chair, double seconds, std::function<void()> move) {
    endWait(chair);
    // With a clock of 15 seconds the move is made at 17, and a late one from the client is excused
    // until 18.
    const auto timeOut = [this, move] {
        m_lateUntil = timers().now() + kCrossingSeconds;
        move();
    };
    m_waits[chair] = isBot(chair) ? afterThinking(move) : timers().after(seconds + kGraceSeconds, timeOut);
}

// Excusing a late move only avoids the fault; the result is still false, so the game must not
// carry it out.
bool RoundTable::checkTurn(const Request& request, bool playersTurn, std::string_view what) {
    request.check(playersTurn || timers().now() < m_lateUntil, what);
    return playersTurn;
}

void RoundTable::endWait(Chair chair) {
    timers().cancel(m_waits[chair]);
}

} // namespace practice
