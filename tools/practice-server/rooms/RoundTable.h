// A table whose rounds start when everybody is ready. The bots wait for the player, who says so only once the last
// result has been shown, so no round cuts into the client's presentation.
#pragma once

#include "practice-server/rooms/Table.h"

namespace practice {

class RoundTable : public Table {
public:
    using Table::Table;

    bool holdsPlayer() const override { return m_inRound; }

protected:
    /// Every chair is taken, and plays.
    virtual void startRound() = 0;
    /// Call it after the game's own end message. Books the changes, which are by chair, cancels every timer and
    /// tells the client the new scores: at once, or after an animation that the user records would cut short.
    void finishRound(std::span<const std::int64_t> changes, double animationSeconds = 0);

    /// Waits for one move: a bot's for a moment, the player's for the `seconds` of their clock and a little longer,
    /// since the client moves for them when it runs out. Then `move` is made for the chair. A new wait for the same
    /// chair replaces this one.
    void awaitMove(Chair chair, double seconds, std::function<void()> move);
    /// The chair has moved.
    void endWait(Chair chair);
    /// Like `Request::check`, but a move that crossed the player's time-out on the wire is refused without a fault.
    /// That happens to a client that has been in the background, since its clock stood still there.
    bool checkTurn(const Request& request, bool playersTurn, std::string_view what);

    bool onOtherMessage(const Request& request) override;

private:
    void onPlayerReady();
    void setReady(Chair chair);

    std::map<Chair, Timers::Id> m_waits;
    bool m_inRound = false;
    double m_lateUntil = 0;
};

} // namespace practice
