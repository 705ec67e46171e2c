/*
 * Plays rounds of a banker game with five-card hands, in two variants that differ in hand types
 * and message layouts. A round asks the chairs in turn for a banker, takes the bets of all the
 * others at once, deals, lets every chair open its hand and settles each one against the banker's.
 * owesMove decides who still has to act: messages are checked against it, awaitChair starts waits
 * by it, and endMove leaves a phase when it holds for nobody. A move must therefore be recorded
 * before endMove is called.
 */
#include "practice-server/games/OxGame.h"

#include "OxTable/GameLogic.h"
#include "practice-server/rooms/RoundTable.h"
#include "protocol/NiuNiu.h"
#include "protocol/Ox.h"

namespace practice {

namespace {

using namespace NsOxTable;

constexpr tagTimes kTimes{.cbTimeStart = 30, .cbTimeCallBanker = 10, .cbTimeAddScore = 10, .cbTimeOpenCard = 20};
constexpr std::int64_t kLargestBet = 12'000;
// The largest number oddsOf returns. startBetting divides by it, so higher odds there would let
// bets exceed what the scores cover.
constexpr std::int64_t kHighestOdds = 4;
constexpr std::uint8_t kFirstDoubledType = 7;
/// Between the last bet and the deal, and between the last opened hand and the result.
constexpr double kPauseSeconds = 0.8;

/// How many times the bet the winning hand takes.
std::int64_t oddsOf(std::uint8_t type) {
    // The types are tested from the top down: anything above kOxOx pays 4, kOxOx itself 3, types
    // from 7 up to it 2 and the lower ones 1.
    if (type > CGameLogic::kOxOx)
        return kHighestOdds;
    if (type == CGameLogic::kOxOx)
        return 3;
    return type >= kFirstDoubledType ? 2 : 1;
}

struct NiuNiuVariant : NsNiuNiu::Records {
    static std::uint8_t typeOf(Hand cards) { return CGameLogic::GetCardTypeNiu(cards); }
    // This layout carries one hand only, the receiving player's.
    static CMD_S_SendCard dealRecord(const Hands& hands, Table::Chair chair) { return {hands[chair]}; }
    static CMD_S_GameEnd endRecord(const Scores& scores, const Hands& hands, const Flags&) {
        return {.lGameScore = scores, .cbCardData = hands};
    }
};

struct OxVariant : NsOx::Records {
    static std::uint8_t typeOf(Hand cards) { return CGameLogic::GetCardTypeOx(cards); }
    // This layout has room for every hand, so what the client may not see must be blanked before
    // the call; deal passes handsSeenByPlayer for that.
    static CMD_S_SendCard dealRecord(const Hands& hands, Table::Chair) { return {hands}; }
    static CMD_S_GameEnd endRecord(const Scores& scores, const Hands& hands, const Flags& opened) {
        return {.lGameScore = scores, .lRecordScore = scores, .cbOpenOx = opened, .cbCardData = hands};
    }
};

// The variant supplies the number of chairs, the message records and the rule that types a hand.
// The order of play and the settling are the same for both.
template <class Variant>
class OxGame final : public RoundTable {
public:
    explicit OxGame(const TableSetup& setup) : RoundTable(setup, kChairs) {}

private:
    static constexpr Chair kChairs = Variant::kChairs;
    using Scores = typename Variant::Scores;
    using Flags = typename Variant::Flags;
    using Hands = typename Variant::Hands;

    static Flags everybody(std::uint8_t value) {
        Flags flags;
        flags.fill(value);
        return flags;
    }
    static Chair nextTo(Chair chair) { return static_cast<Chair>((chair + 1) % kChairs); }

    bool onGameMessage(const Request& request) override {
        switch (request.sub) {
        case SUB_C_CALL_BANKER:
            onCall(request);
            return true;
        case SUB_C_ADD_SCORE:
            onBet(request);
            return true;
        case SUB_C_OPEN_CARD:
            onOpenCard(request);
            return true;
        // The phrase is only checked for its chair; nothing is stored or sent on.
        case SUB_C_TIP:
            if (const auto tip = request.read<CMD_C_Tip>())
                request.check(tip->wChairID == playerChair(), "a phrase from another chair");
            return true;
        default:
            return false;
        }
    }

    void onCall(const Request& request) {
        const auto call = request.read<CMD_C_CallBanker>();
        if (call && checkTurn(request, owesMove(playerChair(), GS_CALL_BANKER), "a call out of turn"))
            answerCall(call->bBanker != 0);
    }

    void onBet(const Request& request) {
        const auto bet = request.read<CMD_C_AddScore>();
        if (bet && checkTurn(request, owesMove(playerChair(), GS_ADD_SCORE), "a bet out of turn") &&
            request.check(bet->lScore > 0 && bet->lScore <= m_limits[playerChair()], "a bet outside the limits"))
            placeBet(playerChair(), bet->lScore);
    }

    void onOpenCard(const Request& request) {
        // Without an ox the client's button stays until it hears of the opening, so it can be pressed twice.
        if (m_phase == GS_OPEN_CARD && m_opened[playerChair()] == OPENED_WITHOUT_OX)
            return;
        const auto shown = request.read<CMD_C_OxCard>();
        // The client may send the cards in another order, to show which three form the ox, but
        // they must be the very cards that were dealt.
        const Hand& dealt = m_hands[playerChair()];
        if (!shown || !checkTurn(request, owesMove(playerChair(), GS_OPEN_CARD), "cards opened out of turn") ||
            !request.check(std::ranges::is_permutation(shown->cbCardData, dealt), "cards that were not dealt"))
            return;
        // A type above kOxOx needs no group of three and counts even if the player claims nothing.
        const bool special = Variant::typeOf(dealt) > CGameLogic::kOxOx;
        // The first three cards must add up to a multiple of ten: 2 + 3 + 5 = 10 will do, 2 + 3 +
        // 6 = 11 will not.
        const bool grouped = CGameLogic::SumLogicValues(std::span(shown->cbCardData).first(3)) % 10 == 0;
        if (request.check(!shown->bOX || special || grouped, "an ox that is none"))
            openHand(playerChair(), shown->bOX || special);
    }

    // The banker owes no bet, and an asked chair owes a call only while it is m_caller. In the
    // free phase nobody owes anything.
    bool owesMove(Chair chair, std::uint8_t phase) const {
        if (phase != m_phase)
            return false;
        if (phase == GS_CALL_BANKER)
            return chair == m_caller;
        if (phase == GS_ADD_SCORE)
            return chair != m_banker && m_bets[chair] == 0;
        return phase == GS_OPEN_CARD && m_opened[chair] == NOT_OPENED;
    }

    /// A player who lets the time pass declines, bets little and opens the best that the cards hold.
    void awaitChair(Chair chair) {
        // Does nothing for a chair that owes no move, so it can be called for any chair at any
        // time. A bot takes the bank with a chance of one in kChairs + 1; a player who runs out of
        // time never does.
        if (owesMove(chair, GS_CALL_BANKER))
            awaitMove(chair, kTimes.cbTimeCallBanker,
                      [this, chair] { answerCall(isBot(chair) && random().below(kChairs + 1) == 0); });
        else if (owesMove(chair, GS_ADD_SCORE))
            awaitMove(chair, kTimes.cbTimeAddScore, [this, chair] {
                // With a limit of 3000 a bot bets 3000, 1500, 1000 or 750, and a player who ran
                // out of time 375. A limit of 5 gives 5 / 8 = 0, which is raised to 1.
                const int share = isBot(chair) ? 1 + random().below(4) : 8;
                placeBet(chair, std::max<std::int64_t>(m_limits[chair] / share, 1));
            });
        else if (owesMove(chair, GS_OPEN_CARD))
            awaitMove(chair, kTimes.cbTimeOpenCard,
                      [this, chair] { openHand(chair, Variant::typeOf(m_hands[chair]) != CGameLogic::kNoOx); });
    }

    void awaitEverybody() {
        for (Chair chair = 0; chair < kChairs; ++chair)
            awaitChair(chair);
    }

    /// The phase is over, after a pause, once nobody owes a move.
    void endMove(Chair mover, void (OxGame::*nextPhase)()) {
        endWait(mover);
        for (Chair chair = 0; chair < kChairs; ++chair)
            if (owesMove(chair, m_phase))
                return;
        // The phase stays the same during the pause, but as nobody owes a move in it, further
        // moves are refused until the next phase starts.
        timers().after(kPauseSeconds, [this, nextPhase] { (this->*nextPhase)(); });
    }

    void startRound() override {
        m_phase = GS_CALL_BANKER;
        m_bets = {};
        m_opened = everybody(NOT_OPENED);
        // The first question moves on by one chair each round, beginning with chair 0.
        m_firstCaller = nextTo(m_firstCaller);
        askForCall(m_firstCaller);
    }

    void askForCall(Chair chair) {
        // Must be set before awaitChair, which through owesMove waits only for m_caller.
        m_caller = chair;
        sendGame(SUB_S_CALL_BANKER, typename Variant::CMD_S_CallBanker{chair});
        awaitChair(chair);
    }

    /// When everybody declines, the bank goes to the chair that was asked first.
    void answerCall(bool calls) {
        endWait(m_caller);
        // The first chair to accept gets the bank at once, and those after it are not asked.
        if (calls)
            startBetting(m_caller);
        else if (nextTo(m_caller) == m_firstCaller)
            startBetting(m_firstCaller);
        else
            askForCall(nextTo(m_caller));
    }

    void startBetting(Chair banker) {
        m_phase = GS_ADD_SCORE;
        m_banker = banker;
        // Both sides must be able to pay at the highest odds, and the banker everybody at once.
        const std::int64_t bankerShare = occupant(banker)->score / (kChairs - 1);
        for (Chair chair = 0; chair < kChairs; ++chair) {
            // If the banker's share is 40'000 and the chair has 20'000, the limit is 20'000 / 4 =
            // 5'000. If both have 100'000, the 25'000 is cut to 12'000. The lower bound of 1
            // leaves even a chair without score one legal bet.
            const std::int64_t covered = std::min(occupant(chair)->score, bankerShare) / kHighestOdds;
            m_limits[chair] = chair == banker ? 0 : std::clamp<std::int64_t>(covered, 1, kLargestBet);
        }
        sendGame(SUB_S_GAME_START, typename Variant::CMD_S_GameStart{m_limits[playerChair()], banker, everybody(1)});
        awaitEverybody();
    }

    void placeBet(Chair chair, std::int64_t amount) {
        m_bets[chair] = amount;
        sendGame(SUB_S_ADD_SCORE, CMD_S_AddScore{chair, amount});
        endMove(chair, &OxGame::deal);
    }

    void deal() {
        m_phase = GS_OPEN_CARD;
        // A shuffled copy; each chair takes the next run of cards from it, so no card is dealt
        // twice. This happens only after the last bet, so no bet can depend on the cards.
        auto deck = CGameLogic::m_cbCardListData;
        std::ranges::shuffle(deck, random());
        for (Chair chair = 0; chair < kChairs; ++chair)
            std::copy_n(deck.begin() + chair * Hand().size(), Hand().size(), m_hands[chair].begin());
        sendGame(SUB_S_SEND_CARD, Variant::dealRecord(handsSeenByPlayer(), playerChair()));
        awaitEverybody();
    }

    // The other hands stay zero. Both the deal and the scene go through here, so the player's
    // client gets no other hand before the result.
    Hands handsSeenByPlayer() const {
        Hands hands{};
        hands[playerChair()] = m_hands[playerChair()];
        return hands;
    }

    void openHand(Chair chair, bool withOx) {
        // Either value differs from NOT_OPENED, so the chair no longer owes a move when endMove
        // looks.
        m_opened[chair] = withOx ? OPENED_WITH_OX : OPENED_WITHOUT_OX;
        sendGame(SUB_S_OUT_CARD, CMD_S_OpenCard{chair, m_opened[chair]});
        endMove(chair, &OxGame::showResult);
    }

    /// An ox that was not claimed does not count.
    std::uint8_t openedType(Chair chair) const {
        return m_opened[chair] == OPENED_WITH_OX ? Variant::typeOf(m_hands[chair]) : CGameLogic::kNoOx;
    }

    /// Between equal types the highest card decides, by value and then by colour.
    auto strengthOf(Chair chair) const {
        // Sorts a copy, because m_hands is still sent in the order dealt.
        Hand cards = m_hands[chair];
        CGameLogic::SortCardList(cards);
        // Tuples compare from left to right: the type, then the low four bits of the first card,
        // then its whole byte. Of 0x1D and 0x3D, equal in the low bits, 0x3D is stronger.
        return std::tuple(openedType(chair), cards[0] & 0x0F, cards[0]);
    }

    void showResult() {
        std::array<std::int64_t, kChairs> changes{};
        for (Chair chair = nextTo(m_banker); chair != m_banker; chair = nextTo(chair)) {
            // Only a strictly stronger hand beats the banker.
            const bool wins = strengthOf(chair) > strengthOf(m_banker);
            // The winner's hand sets the odds. On a bet of 500, a chair that wins with kOxOx gets
            // 1500; one that loses to a banker's type 6 pays 500. The banker's change is the
            // opposite sum, so all changes add up to zero.
            changes[chair] = m_bets[chair] * (wins ? oddsOf(openedType(chair)) : -oddsOf(openedType(m_banker)));
            changes[m_banker] -= changes[chair];
        }
        for (Chair chair = 0; chair < kChairs; ++chair) {
            m_lastScores[chair] = changes[chair];
            m_totalScores[chair] = m_totalScores[chair] + changes[chair];
        }
        m_phase = GAME_STATUS_FREE;
        sendGame(SUB_S_GAME_END, Variant::endRecord(m_lastScores, m_hands, m_opened));
        finishRound(changes);
    }

    // Rebuilds the client's view of the current phase. Afterwards the player's wait is started
    // again, but only if the player still owes a move.
    void onSceneWanted() override {
        if (m_phase == GS_CALL_BANKER) {
            sendWithHistory(typename Variant::CMD_S_StatusCall{.wCallBanker = m_caller, .cbPlayStatus = everybody(1)});
        } else if (m_phase == GS_ADD_SCORE) {
            sendWithHistory(sceneWithBets<typename Variant::CMD_S_StatusScore>());
        } else if (m_phase == GS_OPEN_CARD) {
            auto scene = sceneWithBets<typename Variant::CMD_S_StatusPlay>();
            scene.cbHandCardData = handsSeenByPlayer();
            scene.cbOpenOx = m_opened;
            sendWithHistory(scene);
        } else {
            sendWithHistory(typename Variant::CMD_S_StatusFree{});
        }
        // A scene starts the client's clock afresh.
        awaitChair(playerChair());
    }

    template <class Scene>
    Scene sceneWithBets() const {
        Scene scene;
        scene.cbPlayStatus = everybody(1);
        scene.lTurnMaxScore = m_limits[playerChair()];
        scene.lTableScore = m_bets;
        scene.wBankerUser = m_banker;
        return scene;
    }

    // Every scene goes out through here and gets the times, the last result and the running
    // totals.
    template <class Scene>
    void sendWithHistory(Scene scene) {
        scene.times = kTimes;
        scene.lLastScore = m_lastScores;
        scene.lTotalScore = m_totalScores;
        sendScene(m_phase, scene);
    }

    std::uint8_t m_phase = GAME_STATUS_FREE;
    Chair m_firstCaller = kChairs - 1;
    // Has a meaning only in the calling phase.
    Chair m_caller = INVALID_CHAIR;
    Chair m_banker = INVALID_CHAIR;
    // The largest bet each chair may place, 0 for the banker.
    Scores m_limits;
    Scores m_bets;
    Hands m_hands{};
    Flags m_opened{};
    Scores m_lastScores;
    // Summed over all rounds of this table; startRound does not clear them.
    Scores m_totalScores;
};

} // namespace

std::unique_ptr<Table> openNiuNiuTable(const TableSetup& setup) {
    return makeTable<OxGame<NiuNiuVariant>>(setup);
}

std::unique_ptr<Table> openOxTable(const TableSetup& setup) {
    return makeTable<OxGame<OxVariant>>(setup);
}

} // namespace practice
