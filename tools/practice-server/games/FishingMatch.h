// A short fishing match for points, which repeats: a wait for signing up, the match, and a pause with the ranking.
#pragma once

#include "practice-server/games/FishingGame.h"
#include "protocol/FishMatch.h"

namespace practice {

class FishingMatch : public FishingGame {
public:
    using FishingGame::FishingGame;

    /// A player who has signed up can come back at any time until the match is over.
    bool holdsPlayer() const override { return m_signedUp && m_state != NsQisk::MATCH_ENDED; }

private:
    void onOpen() override { enter(NsQisk::MATCH_WAITING); }
    void onLoggedOn() override;
    bool onOtherMessage(const Request& request) override;
    void describeUser(const Account& account, tagUserEnterHead& head) const override;
    std::int64_t funds(Chair chair) const override;
    void book(Chair chair, std::int64_t change) override { m_gains[chair] += change; }

    void enter(NsQisk::MatchState state);
    void sendInfo();
    void onSignUp(const Request& request);
    void onSitDown(const Request& request);
    void finish();

    NsQisk::MatchState m_state = NsQisk::MATCH_WAITING;
    Timers::Id m_stateTimer = 0;
    bool m_signedUp = false;
    std::array<std::int64_t, NsQisk::GAME_PLAYER> m_gains{};
};

} // namespace practice
