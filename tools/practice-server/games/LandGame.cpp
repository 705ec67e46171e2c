/*
 * Runs landlord rounds at a table, with the cards and rules kept in a LandRound and the phase in
 * m_phase. The player's messages and the callbacks of awaitCurrent end in the same call, play and
 * pass, which end the mover's wait, change the round, tell the client and wait for the next chair.
 * A round goes from startRound through the calls to startPlay, and from the last card through
 * showResult to conclude; a flight reaches conclude directly. Whenever nobody is current, a timer
 * carries the round on.
 */
#include "practice-server/games/LandGame.h"

#include "practice-server/games/LandBot.h"
#include "practice-server/rooms/RoundTable.h"

namespace practice {

namespace {

using namespace NsLand;

constexpr tagTimes kTimes{.cbTimeOutCard = 20, .cbTimeCallScore = 15, .cbTimeStartGame = 30, .cbTimeHeadOutCard = 25};
/// After the last call and after the last play.
constexpr double kPauseSeconds = 1;
/// A little longer than the client shows an unbeatable play.
constexpr double kRocketSeconds = 2.2;
/// A bot flees on one of so many turns, which is about one round in forty.
constexpr int kTurnsPerFlight = 900;

class LandGame final : public RoundTable {
public:
    explicit LandGame(const TableSetup& setup) : RoundTable(setup, kChairs) {}

private:
    bool onGameMessage(const Request& request) override {
        switch (request.sub) {
        case SUB_C_CALL_SCORE:
            onCall(request);
            return true;
        case SUB_C_OUT_CARD:
            onPlay(request);
            return true;
        case SUB_C_PASS_CARD:
            // The checks run from left to right and stop at the first that fails, so a pass
            // changes nothing unless it has no payload, is in turn and answers a play.
            if (request.hasSize(0) && checkTurn(request, isPlayersTurn(GS_PLAY_CARD), "a pass out of turn") &&
                request.check(!m_round.turn.empty(), "a pass in place of a lead"))
                pass();
            return true;
        case SUB_C_TRUSTEE:
            onTrustee(request);
            return true;
        default:
            return false;
        }
    }

    // After the last call and after the last card nobody is current, so this is false during both
    // pauses and late moves are refused, although the phase has not changed yet.
    bool isPlayersTurn(std::uint8_t phase) const { return m_phase == phase && m_round.current == playerChair(); }

    void onCall(const Request& request) {
        const auto called = request.read<CMD_C_CallScore>();
        if (called && checkTurn(request, isPlayersTurn(GS_CALL_SCORE), "a call out of turn") &&
            request.check(m_round.canCall(called->cbCallScore), "a call that is not higher"))
            call(called->cbCallScore);
    }

    void onPlay(const Request& request) {
        const Cards cards = request.payload.from(sizeof(CMD_C_OutCard)).bytes();
        // The message is a header followed by its cards, and must be exactly as long as the
        // header's count says. Only then are the cards held against the hand and the play to beat.
        if (request.hasSize(sizeof(CMD_C_OutCard) + request.payload.padded<CMD_C_OutCard>().cbCardCount) &&
            checkTurn(request, isPlayersTurn(GS_PLAY_CARD), "a play out of turn") &&
            request.check(m_round.canPlay(cards), "cards that cannot be played"))
            play(cards);
    }

    /// The client makes the moves of automatic play itself; the server only keeps the flag.
    void onTrustee(const Request& request) {
        const auto trustee = request.read<CMD_C_Trustee>();
        if (!trustee || !request.check(trustee->wChairID == playerChair() && trustee->bTrustee <= 1,
                                       "a wrong request for automatic play"))
            return;
        m_trustee[playerChair()] = trustee->bTrustee;
        sendGame(SUB_S_TRUSTEE, *trustee);
    }

    /// A client that comes anew is not on automatic play.
    void onLoggedOn() override { m_trustee = {}; }

    void onClose() override {
        if (!holdsPlayer())
            return;
        // In the play phase nobody is current only once a hand is empty. The outcome is then
        // settled, and leaving during the pause is scored as a finished round, not as a flight.
        if (m_phase == GS_PLAY_CARD && m_round.current == INVALID_CHAIR)
            showResult();
        else
            concludeWithFlight(playerChair());
    }

    void startRound() override {
        m_phase = GS_CALL_SCORE;
        // Moves on with each deal, also when the cards are dealt again because nobody called.
        // Starting from kChairs - 1, the first round is opened by chair 0.
        m_firstCaller = LandRound::nextTo(m_firstCaller);
        m_round = LandRound::deal(random(), m_firstCaller);
        CMD_S_GameStart start{LandRound::kCellScore, m_firstCaller, m_firstCaller};
        std::ranges::copy(m_round.hands[playerChair()], start.cbCardData.begin());
        sendGame(SUB_S_GAME_START, start);
        awaitCurrent(kTimes.cbTimeCallScore);
    }

    /// A player who lets the time pass does not call, and passes where that is allowed.
    void awaitCurrent(double seconds) {
        const Chair chair = m_round.current;
        // The chair is fixed when the wait begins, but the phase and the cards are read when the
        // callback runs. There must be a current chair.
        awaitMove(chair, seconds, [this, chair] {
            if (m_phase == GS_CALL_SCORE)
                return call(isBot(chair) ? chooseCall(m_round) : kNoCall);
            if (isBot(chair) && random().below(kTurnsPerFlight) == 0)
                return replaceFleeingBot(chair);
            // A lead cannot be passed, so for a player whose time is up with nothing to beat the
            // bot's choice is played. With a play on the table the list stays empty and becomes a
            // pass.
            const CardList cards = isBot(chair) || m_round.turn.empty() ? choosePlay(m_round) : CardList();
            cards.empty() ? pass() : play(cards);
        });
    }

    /// When nobody calls, the cards are dealt again.
    void call(std::uint8_t score) {
        // Kept because the round moves `current` on; the message needs both the chair that called
        // and the one that is next.
        const Chair caller = m_round.current;
        endWait(caller);
        m_round.call(score);
        sendGame(SUB_S_CALL_SCORE, CMD_S_CallScore{m_round.current, caller, m_round.highestCall, score});
        if (m_round.current != INVALID_CHAIR)
            awaitCurrent(kTimes.cbTimeCallScore);
        else
            timers().after(kPauseSeconds, [this] { m_round.highestCall == 0 ? startRound() : startPlay(); });
    }

    void startPlay() {
        m_phase = GS_PLAY_CARD;
        // Must come before the message, which names the current chair: until this call nobody is
        // current, after it the landlord is.
        m_round.startPlay();
        sendGame(SUB_S_BANKER_INFO,
                 CMD_S_BankerInfo{m_round.landlord, m_round.current, m_round.highestCall, m_round.bankerCards});
        awaitCurrent(kTimes.cbTimeHeadOutCard);
    }

    void play(Cards cards) {
        const Chair chair = m_round.current;
        endWait(chair);
        // Takes the cards from the hand and sets the next chair, so the head below already names
        // who follows, or INVALID_CHAIR after the last card.
        m_round.play(cards);
        const CMD_S_OutCard head{static_cast<std::uint8_t>(cards.size()), m_round.current, chair};
        sendGame(SUB_S_OUT_CARD, wire::Writer().add(head).add(cards).bytes());
        // If the same chair is still current, it has played the rocket and leads again. A bot's
        // wait then begins only after the 2.2 seconds of display; a player's begins at once but is
        // longer by as much, 20 + 2.2 = 22.2 seconds.
        if (m_round.current == INVALID_CHAIR)
            timers().after(kPauseSeconds, [this] { showResult(); });
        else if (m_round.current != chair)
            awaitCurrent(kTimes.cbTimeOutCard);
        else if (isBot(chair))
            timers().after(kRocketSeconds, [this] { awaitCurrent(kTimes.cbTimeOutCard); });
        else
            awaitCurrent(kTimes.cbTimeOutCard + kRocketSeconds);
    }

    void pass() {
        const Chair chair = m_round.current;
        endWait(chair);
        m_round.pass();
        // The round has already moved on: an empty turn tells the client that the next chair leads
        // freely.
        sendGame(SUB_S_PASS_CARD, CMD_S_PassCard{m_round.turn.empty(), m_round.current, chair});
        awaitCurrent(kTimes.cbTimeOutCard);
    }

    void showResult() {
        conclude({.cbSpring = m_round.isSpring(), .cbAntiSpring = m_round.isAntiSpring()}, m_round.scores());
    }

    void concludeWithFlight(Chair chair) { conclude({.wFleeChairID = chair}, m_round.scoresAfterFlight(chair)); }

    void replaceFleeingBot(Chair chair) {
        // The bot must still be seated here, since conclude reads the nickname of every occupant.
        concludeWithFlight(chair);
        removeBot(chair);
        seatBot(chair);
    }

    // Both ways a round can end meet here. The caller fills in what is special to its ending, the
    // spring flags or the chair that fled; the rest is added from the round, which must still hold
    // the finished deal.
    void conclude(CMD_S_GameConclude end, const LandRound::Scores& changes) {
        end.lCellScore = LandRound::kCellScore;
        end.cbBombCount = m_round.bombCount;
        for (Chair chair = 0; chair < kChairs; ++chair) {
            end.lGameScore[chair] = changes[chair];
            end.szNickName[chair] = toWire<32>(occupant(chair)->nickname);
        }
        m_phase = GAME_STATUS_FREE;
        sendGame(SUB_S_GAME_CONCLUDE, end);
        finishRound(changes);
    }

    void onSceneWanted() override {
        if (m_phase == GS_CALL_SCORE)
            sendRoundScene(CMD_S_StatusCall{.cbCallScore = m_round.calls}, kTimes.cbTimeCallScore);
        else if (m_phase == GS_PLAY_CARD)
            sendRoundScene(playScene(), kTimes.cbTimeOutCard);
        else
            sendScene(m_phase, CMD_S_StatusFree{LandRound::kCellScore, kTimes, {}, m_trustee});
    }

    CMD_S_StatusPlay playScene() const {
        CMD_S_StatusPlay scene{.cbBombCount = m_round.bombCount,
                               .wBankerUser = m_round.landlord,
                               .wTurnUser = m_round.turnUser,
                               .cbTurnCardCount = static_cast<std::uint8_t>(m_round.turn.size()),
                               .cbBankerCard = m_round.bankerCards};
        std::ranges::copy(m_round.turn, scene.cbTurnCardData.begin());
        // Of the other hands the client learns only the sizes; sendRoundScene adds the cards of
        // the player's own.
        for (Chair chair = 0; chair < kChairs; ++chair)
            scene.cbHandCardCount[chair] = static_cast<std::uint8_t>(m_round.hands[chair].size());
        return scene;
    }

    // Fills the fields that the call scene and the play scene share. During a pause the current
    // chair is sent as INVALID_CHAIR and no wait is started.
    template <class Scene>
    void sendRoundScene(Scene scene, double turnSeconds) {
        scene.times = kTimes;
        scene.lCellScore = LandRound::kCellScore;
        scene.wCurrentUser = m_round.current;
        scene.cbBankerScore = m_round.highestCall;
        scene.cbTrustee = m_trustee;
        std::ranges::copy(m_round.hands[playerChair()], scene.cbHandCardData.begin());
        sendScene(m_phase, scene);
        // A scene starts the client's clock afresh.
        if (isPlayersTurn(m_phase))
            awaitCurrent(turnSeconds);
    }

    std::uint8_t m_phase = GAME_STATUS_FREE;
    Chair m_firstCaller = kChairs - 1;
    LandRound m_round;
    // Only the player's entry is ever set. It outlasts the round, as startRound leaves it alone.
    ByChair<std::uint8_t> m_trustee{};
};

} // namespace

std::unique_ptr<Table> openLandTable(const TableSetup& setup) {
    return makeTable<LandGame>(setup);
}

} // namespace practice
