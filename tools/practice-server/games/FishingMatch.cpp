/*
 * Puts a cycle of timed states around the fishing game. Each state books the timer for the next,
 * and the sea starts when a player who has signed up sits down while the match is running. Shots
 * and catches then move m_gains instead of coins, because funds() and book() are overridden. If
 * the player is seated when the match ends, finish() ranks the points and pays a prize in coins;
 * otherwise the cycle goes on.
 */
#include "practice-server/games/FishingMatch.h"

#include "base/Clock.h"
#include "practice-server/rooms/Room.h"

namespace practice {

using namespace NsQisk;

namespace {

constexpr int kStateSeconds[] = {15, 75, 20};
constexpr int kCountdownSeconds = 10;
constexpr std::int64_t kStartingPoints = 100'000;
constexpr std::uint32_t kPrizeStep = 1000;

_SYSTEMTIME timeIn(double seconds) {
    // The C calendar counts years from 1900 and months from 0, so both are shifted. Fractions of a
    // second are cut off.
    const std::tm time = base::clock::localTime(base::clock::seconds() + static_cast<std::time_t>(seconds));
    const auto field = [](int value) { return static_cast<std::uint16_t>(value); };
    return {field(time.tm_year + 1900), field(time.tm_mon + 1), field(time.tm_wday), field(time.tm_mday),
            field(time.tm_hour),        field(time.tm_min),     field(time.tm_sec)};
}

} // namespace

std::int64_t FishingMatch::funds(Chair chair) const {
    return kStartingPoints + m_gains[chair];
}

void FishingMatch::describeUser(const Account&, tagUserEnterHead& head) const {
    head.cbSignedUp = m_signedUp;
    // Without a chair there are no gains to look up, and INVALID_CHAIR must not be used as an
    // index.
    if (head.wChairID != INVALID_CHAIR)
        head.lScore = funds(head.wChairID);
}

void FishingMatch::onLoggedOn() {
    FishingGame::onLoggedOn();
    sendInfo();
}

void FishingMatch::enter(MatchState state) {
    m_state = state;
    m_stateTimer =
        timers().after(kStateSeconds[state], [this, state] { enter(static_cast<MatchState>((state + 1) % 3)); });
    if (state == MATCH_RUNNING)
        timers().after(kStateSeconds[state] - kCountdownSeconds,
                       [this] { send(MAIN_GR_FRAME, SUB_GR_MATCH_COUNTDOWN); });
    if (state == MATCH_ENDED && playerChair() != INVALID_CHAIR)
        return finish();
    sendInfo();
}

void FishingMatch::sendInfo() {
    // The first time sent is the end of the current state and the second lies one match length
    // later. During the wait, these are the start and the end of the match.
    const double left = timers().secondsLeft(m_stateTimer);
    send(MAIN_GR_MATCH, SUB_GR_MATCH_INFO,
         CMD_GR_MatchInfo{m_state,
                          timeIn(left),
                          timeIn(left + kStateSeconds[MATCH_RUNNING]),
                          timeIn(0),
                          room().plan().minimumScore,
                          {},
                          1});
}

bool FishingMatch::onOtherMessage(const Request& request) {
    if (request.is(MAIN_GR_MATCH, SUB_GR_MATCH_SIGNUP))
        onSignUp(request);
    else if (request.is(MAIN_GR_USER, SUB_GR_USER_SITDOWN))
        onSitDown(request);
    else if (request.is(MAIN_GR_GAME, SUB_C_USER_LEAVE))
        dismissPlayer();
    else
        return false;
    return true;
}

void FishingMatch::onSignUp(const Request& request) {
    const auto signUp = request.read<CMD_GR_MatchSignUp>();
    if (!signUp || !request.check(signUp->dwUserID == player().userID, "signing up somebody else"))
        return;
    m_signedUp = true;
    send(MAIN_GR_MATCH, SUB_GR_MATCH_SIGNUP_RESULT, CMD_GR_MatchSignUpResult{{}, kStartingPoints});
}

void FishingMatch::onSitDown(const Request& request) {
    const auto sitDown = request.read<CMD_GR_UserSitDown>();
    // Sitting down without having signed up is a fault, but doing so at the wrong time is just
    // ignored. The test for an empty chair also keeps startSea() from setting off a second chain
    // of beats.
    if (sitDown && request.check(sitDown->dwUserID == player().userID && m_signedUp, "sitting down unannounced") &&
        m_state == MATCH_RUNNING && playerChair() == INVALID_CHAIR) {
        takeSeats();
        startSea();
    }
}

// The table stays as it is behind the result board, whose button leaves it.
void FishingMatch::finish() {
    stopSea();
    // This also cancels the timer that enter() has just set, so the match stays in its ended
    // state.
    timers().cancelAll();
    const std::int64_t points = funds(playerChair());
    std::vector<Room::Place> places{{&player(), static_cast<std::uint32_t>(points), 0}};
    for (const Account* bot : world().accounts.bots())
        if (places.size() < kMatchPlaces)
            places.push_back({bot, static_cast<std::uint32_t>(60'000 + 100 * random().below(700)), 0});
    // The player was put in first and the sort is stable, so he ranks ahead of a bot with equal
    // points. The bots have between 60,000 and 129,900.
    std::ranges::stable_sort(places, std::greater(), &Room::Place::score);

    CMD_GR_MatchResult result{.lOwnScore = points};
    for (std::uint16_t index = 0; index < kMatchPlaces; ++index) {
        auto& [account, score, prize] = places[index];
        prize = (Room::kPlaces - index) * kPrizeStep;
        result.places[index] = {toWire<32>(account->nickname), account->gameID, score, prize};
        if (account == &player()) {
            result.wOwnRank = static_cast<std::uint16_t>(index + 1);
            // The prize is real coins and so goes to settle(); book() would only add points here.
            settle(playerChair(), prize);
        }
    }
    room().setRanking(places);
    send(MAIN_GR_FRAME, SUB_GR_MATCH_RESULT, result);
}

} // namespace practice
