/*
 * Runs a fishing table for one player and three robots. Opening seats them and starts a beat that
 * renews itself while m_fishing holds and sends shoals, formations and check codes. A shot is paid
 * for and kept in m_bullets until a reported hit takes it out again, and then chance decides on
 * the fish. An ordinary catch pays at once, whereas a sweeper waits in m_sweep until the client
 * has listed its victims. Stakes and winnings go through funds() and book(), so that a subclass
 * can count in something other than coins.
 */
#include "practice-server/games/FishingGame.h"

#include "Qisk/QiskRules.h"

#include <utility>

namespace practice {

using namespace NsQisk;

namespace {

constexpr Chair kPlayerChair = 1;
constexpr Chair kBotChairs[] = {0, 3, 5};
constexpr double kBeatSeconds = 0.9;
constexpr int kBeatsPerChallenge = 30;
constexpr double kSceneSeconds = 85;
/// From the switch until the formation has nearly gone.
constexpr double kFormationSeconds[] = {36, 56, 38, 46, 30};
constexpr double kSeatKeptSeconds = 120;
constexpr double kFreezeSeconds = 8;
constexpr double kIonSeconds = 15;
constexpr float kPayout = 0.97f;
constexpr std::int32_t kHighestBossMultiple = 300;
/// The robots leave most of the table's twenty bullets to the player.
constexpr std::size_t kMostBulletsForBots = 8;

} // namespace

// m_lastSeen is renewed on the beats that find a client connected, so the 120 seconds run from the
// last such beat. A stopped sea gives the seat up at once.
bool FishingGame::holdsPlayer() const {
    return !client() && m_fishing && now() < m_lastSeen + kSeatKeptSeconds;
}

void FishingGame::onOpen() {
    takeSeats();
    startSea();
}

void FishingGame::takeSeats() {
    seatPlayer(kPlayerChair);
    for (const Chair chair : kBotChairs)
        seatBot(chair);
}

void FishingGame::startSea() {
    m_fishing = true;
    // This has to be set before the first beat, which would otherwise find the switch overdue and
    // open with a formation instead of a shoal.
    m_nextSwitch = now() + kSceneSeconds;
    onBeat();
}

// Bullets of the earlier connection are dropped, and raising m_lastLostBulletID lets onHit ignore
// late reports on them without a complaint. The ids go on counting, so that a new bullet never
// shares one with a lost one. A sweep left pending would keep catchFish from starting another.
void FishingGame::onLoggedOn() {
    m_bullets.clear();
    m_lastLostBulletID = m_lastBulletID;
    m_sweep.reset();
    m_expectedAnswer.reset();
}

void FishingGame::onSceneWanted() {
    // The player's cannon starts empty: the client fills it with its own buy-in.
    CMD_S_GameStatus scene{CMD_S_GameStatus::kVersion};
    for (const Chair chair : kBotChairs)
        scene.lExchangeScore[chair] = scene.lFishScore[chair] = funds(chair);
    sendGame(SUB_S_GAME_CONFIG, FishingSea::config());
    sendScene(GAME_STATUS_PLAY, scene);
}

void FishingGame::onBeat() {
    if (!m_fishing)
        return;
    // A stopped sea has returned before this line, so the chain of beats ends by itself. While it
    // runs, each beat books exactly one successor.
    timers().after(kBeatSeconds, [this] { onBeat(); });
    if (client())
        m_lastSeen = now();
    // With 30 beats of 0.9 seconds, a challenge goes out about every 27 seconds.
    if (++m_beats % kBeatsPerChallenge == 0)
        sendChallenge();
    // A due formation goes before a shoal and holds the shoals back until it has nearly gone. For
    // scene kind 0, they resume after 36 seconds and the next switch comes after 36 + 85 = 121. In
    // between, every beat sends one shoal.
    if (now() >= m_nextSwitch) {
        const CMD_S_SwitchScene formation = m_sea.nextFormation();
        sendGame(SUB_S_SWITCH_SCENE, formation);
        m_nextShoal = now() + kFormationSeconds[formation.nSceneKind];
        m_nextSwitch = m_nextShoal + kSceneSeconds;
    } else if (now() >= m_nextShoal) {
        sendGame(SUB_S_FISH_TRACE, m_sea.nextShoal().bytes());
    }
}

void FishingGame::sendChallenge() {
    CMD_S_CheckCode challenge;
    for (wire::I32& index : challenge.nIndex)
        index = random().below(static_cast<int>(world().tables.fishCheckTable.size()));
    // The answer is worked out when the question is sent, and replaces the one before. Until the
    // first challenge there is none, and any answer fails the check.
    m_expectedAnswer = answerCheckCode(challenge, world().tables.fishCheckTable);
    sendGame(SUB_S_CHECK_CODE, challenge);
}

void FishingGame::onCheckCode(const Request& request) {
    if (const auto answer = request.read<CMD_C_CheckCode>())
        request.check(m_expectedAnswer && std::ranges::equal(wire::bytesOf(*answer), wire::bytesOf(*m_expectedAnswer)),
                      "a wrong check code");
}

bool FishingGame::onGameMessage(const Request& request) {
    static const std::map<std::uint16_t, void (FishingGame::*)(const Request&)> kHandlers = {
        {SUB_C_USER_FIRE, &FishingGame::onFire},         {SUB_C_CATCH_FISH, &FishingGame::onHit},
        {SUB_C_CATCH_SWEEP_FISH, &FishingGame::onSweep}, {SUB_C_HIT_FISH_ZT, &FishingGame::onBossHit},
        {SUB_C_ANDROID_ANGLE, &FishingGame::onAims},     {SUB_C_CHECK_CODE, &FishingGame::onCheckCode}};
    if (request.sub == SUB_C_USER_LEAVE) {
        dismissPlayer();
        return request.hasSize(0);
    }
    // The client has credited its buy-in already, and all of the player's funds are at the cannon anyway.
    if (request.sub == SUB_C_EXCHANGE_FISHSCORE)
        return request.hasSize(sizeof(CMD_C_ExchangeFishScore));
    // Known requests that arrive while the sea is stopped are swallowed: they count as handled but
    // are not even read.
    const auto handler = kHandlers.find(request.sub);
    if (handler != kHandlers.end() && m_fishing)
        (this->*handler->second)(request);
    return handler != kHandlers.end();
}

// The key joins the player's user ID and a suffix from the world's tables, so it differs from
// player to player. A record that cannot be read stays empty.
template <class Record>
std::optional<Record> FishingGame::unscramble(const Request& request) const {
    const auto record = request.read<Record>();
    return record ? scrambled(std::to_string(player().userID) + world().tables.fishKeySuffix, *record) : record;
}

void FishingGame::onFire(const Request& request) {
    static const CMD_S_GameConfig kConfig = FishingSea::config();
    const auto shot = unscramble<CMD_C_UserFire>(request);
    // The conditions stop at the first failure, so one bad shot brings one complaint. The last one
    // keeps a shot from taking the funds below zero.
    if (shot &&
        request.check(shot->nMultiple >= kConfig.nMinMultiple && shot->nMultiple <= kConfig.nMaxMultiple &&
                          shot->nBulletKind == GetBKind(shot->nMultiple, shot->nBulletKind),
                      "a bullet that no cannon fires") &&
        request.check(CanFire(playerChair(), shot->fAngle), "a shot at the own edge") &&
        request.check(funds(playerChair()) >= shot->nMultiple, "a shot without score"))
        fire(playerChair(), *shot);
}

// The client's message sets the pace of the robots: they fire only in answer to it. A heading of 0
// means no shot, which also covers a record that cannot be read. The bullet limit counts the
// player's bullets as well.
void FishingGame::onAims(const Request& request) {
    const auto aims = request.read<CMD_C_AndroidAngle>();
    for (const Chair chair : kBotChairs) {
        const float heading = aims ? aims->fAngle[chair].get() : 0;
        // The stake grows with the chair: 500 for chair 0, 500 + 4500 / 2 = 2750 for chair 3, and
        // 500 + 12500 / 2 = 6750 for chair 5.
        const std::int32_t multiple = 500 + 500 * chair * chair / 2;
        if (heading == 0 || m_bullets.size() >= kMostBulletsForBots || funds(chair) < multiple)
            continue;
        // Chair 3 keeps its lock during beats 20 to 29 of every 30, that is for about 9 seconds
        // out of 27.
        const bool locks = chair == kBotChairs[1] && m_beats / 10 % 3 == 2;
        fire(chair, {GetBKind(multiple, m_ion[chair] ? BULLET_FIRST_ION : 0), heading, multiple,
                     locks ? CMD_S_UserFire::kKeepLock : 0});
    }
}

void FishingGame::fire(Chair chair, const CMD_C_UserFire& shot) {
    m_bullets[++m_lastBulletID] = {chair, shot.nBulletKind, shot.nMultiple};
    book(chair, -shot.nMultiple);
    sendGame(SUB_S_USER_FIRE,
             CMD_S_UserFire{shot.nBulletKind, m_lastBulletID, chair, isBot(chair) ? playerChair() : INVALID_CHAIR,
                            shot.fAngle, shot.nMultiple, shot.nLockFishID, -std::int64_t{shot.nMultiple}});
}

void FishingGame::onHit(const Request& request) {
    const auto hit = unscramble<CMD_C_CatchFish>(request);
    if (!hit || (hit->nBulletID > 0 && hit->nBulletID <= m_lastLostBulletID))
        return;
    // The bullet is taken out before anything is checked, so it counts for one report at most,
    // even a rejected one. The fish need only have been sent: if another bullet caught it first,
    // this one is simply spent.
    const auto bullet = m_bullets.extract(hit->nBulletID);
    if (!request.check(bullet && bullet.mapped().chair == hit->wChairID && bullet.mapped().kind == hit->nBulletKind &&
                           bullet.mapped().multiple == hit->nMultiple && m_sea.wasSent(hit->nFishID),
                       "a hit by a bullet or on a fish that is not there"))
        return;
    const FishingSea::Fish* fish = m_sea.find(hit->nFishID);
    // A fish worth 20 is caught with a chance of 0.97 / 20, or 4.85 percent, and pays 20 times the
    // stake. Value and chance cancel out, so that without the ion bonus 97 percent of the stakes
    // come back on average, whatever the target.
    if (fish && random().between(0, 1) * static_cast<float>(fish->multiple) < kPayout)
        catchFish(bullet.mapped(), hit->nFishID, *fish);
}

// The fish is passed by value because its entry in the sea is erased here while its kind and
// multiple are still needed. The ion bonus counts at the time of the catch, not of the shot: a
// bullet of 100 on a fish worth 20 then pays 200 * 20 = 4000.
void FishingGame::catchFish(const Shot& shot, std::int32_t fishID, FishingSea::Fish fish) {
    const Chair chair = shot.chair;
    const std::int64_t stake = std::int64_t{shot.multiple} * (m_ion[chair] ? 2 : 1);
    if (isSweeper(fish.kind)) {
        // A client lists the victims of its own sweeps only.
        if (isBot(chair) || m_sweep)
            return;
        m_sweep = {fishID, fish, stake};
        m_sea.remove(fishID);
        return sendGame(SUB_S_CATCH_SWEEP_FISH, CMD_S_CatchSweepFish{chair, fishID});
    }

    // No ion is earned while one is running; otherwise the older timer would cut the newer one
    // short.
    const bool earnsIon = !m_ion[chair] && fish.multiple >= 15 && random().below(3) == 0;
    m_sea.remove(fishID);
    book(chair, stake * fish.multiple);
    sendGame(SUB_S_CATCH_FISH, CMD_S_CatchFish{chair, fishID, fish.kind, earnsIon, stake * fish.multiple});
    if (earnsIon) {
        m_ion[chair] = true;
        timers().after(kIonSeconds, [this, chair] {
            m_ion[chair] = false;
            sendGame(SUB_S_BULLET_ION_TIMEOUT, CMD_S_BulletIonTimeout{chair});
        });
    }
    if (fish.kind == FISH_FREEZE) {
        // The later time wins, so that a freeze does not shorten the longer wait after a
        // formation.
        m_nextShoal = std::max(m_nextShoal, now() + kFreezeSeconds);
        timers().after(kFreezeSeconds, [this] { sendGame(SUB_S_LOCK_TIMEOUT); });
    }
}

void FishingGame::onSweep(const Request& request) {
    const auto list = request.read<CMD_C_CatchSweepFish>();
    // The pending sweep is used up before the list is checked, so a second list, or one after a
    // faulty first, finds nothing to pay.
    const auto sweep = std::exchange(m_sweep, std::nullopt);
    if (!list || !request.check(sweep && sweep->fishID == list->nFishID && list->wChairID == playerChair() &&
                                    list->nCount >= 0 && list->nCount <= kMostListedFish,
                                "a sweep that was not asked for"))
        return;
    CMD_S_CatchSweepFishResult result{playerChair(), sweep->fishID};
    std::int64_t multiples = sweep->fish.multiple;
    int count = 0;
    for (const std::int32_t id : std::span(list->nCaughtID).first(list->nCount)) {
        const FishingSea::Fish* fish = m_sea.find(id);
        if (!fish || !request.check(!isKing(sweep->fish.kind) || fish->kind == pictureKind(sweep->fish.kind),
                                    "a king that sweeps another kind"))
            continue;
        multiples += fish->multiple;
        result.nCaughtID[count++] = id;
        // Removing each victim as it is counted means that an id listed twice is found once. For a
        // sweeper worth 20 with victims worth 2 and 3 at a stake of 100, the score is 25 * 100 =
        // 2500.
        m_sea.remove(id);
    }
    result.nCount = count;
    result.lScore = multiples * sweep->stake;
    book(playerChair(), result.lScore);
    sendGame(SUB_S_CATCH_SWEEP_FISH_RESULT, result);
}

void FishingGame::onBossHit(const Request& request) {
    const auto hit = request.read<CMD_C_HitFishZT>();
    FishingSea::Fish* boss = hit ? m_sea.find(hit->nFishID) : nullptr;
    if (!boss || !request.check(boss->kind == FISH_BOSS, "a boss hit on another fish"))
        return;
    // The new value is written into the sea itself, so a later catch uses it for both the chance
    // and the prize. The hit alone pays nothing.
    boss->multiple = std::min(boss->multiple + 1, kHighestBossMultiple);
    sendGame(SUB_S_HIT_FISH_ZT, CMD_S_HitFishZT{playerChair(), hit->nFishID, boss->multiple});
}

} // namespace practice
