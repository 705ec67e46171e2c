/*
 * Turns server messages into calls on the layers, and the player's actions into messages. A
 * message is picked by its number, and most records then pass one template that checks size,
 * values and chair before the handler runs, so handlers use counts, kinds and chairs without
 * asking again. Fish paths come as a list and are checked one by one. The state kept here is the
 * score exchanged for each chair, the key text from the user's id, and whether a buy-in still
 * waits for its answer. Scores are shown through the cannons, so the order in which a handler
 * updates them matters.
 */
#include "Qisk/GameProtocol.h"

#include "Core/GlobalConfig.h"
#include "Core/Helpers.h"
#include "Core/PopupLayer.h"
#include "Qisk/Bingo.h"
#include "Qisk/Bullet.h"
#include "Qisk/CannonManager.h"
#include "Qisk/FishManager.h"
#include "Qisk/GameManager.h"
#include "Qisk/GameQisk.h"
#include "Qisk/GameScene.h"
#include "Qisk/Gunner.h"
#include "Qisk/Jetton.h"
#include "Qisk/LockFishManager.h"
#include "Qisk/QiskGame.h"
#include "Qisk/pos_define.h"
#include "base/Random.h"
#include "base/Saturating.h"

using namespace engine;

namespace NsQisk {
namespace {

const SharedTables& secrets() {
    return CGlobalConfig::GetInstance()->GetSharedTables();
}

// The count later sets the length of a span over a fixed array, so a negative or too large one
// must not get through.
bool isListSize(std::int32_t count) {
    return count >= 0 && count <= kMostListedFish;
}

// What a record must meet beyond its size and its chair.

bool isSound(const auto&) {
    // The plain overloads below win over this template, which takes the records that have no rule
    // of their own.
    return true;
}

// The kind picks a net radius and a speed from the configuration, and the angle becomes the shot's
// heading.
bool isSound(const CMD_S_UserFire& echo) {
    return isBulletKind(echo.nBulletKind) && std::isfinite(echo.fAngle.get());
}

bool isSound(const CMD_S_CatchSweepFishResult& result) {
    return isListSize(result.nCount);
}

bool isSound(const CMD_S_SwitchScene& formation) {
    // The count has to be tested first, since taking the first n elements of a span is undefined
    // when n exceeds its length.
    return isListSize(formation.nCount) &&
           std::ranges::all_of(std::span(formation.nFishKind).first(formation.nCount), isFishKind);
}

bool isSound(const CMD_S_FishTrace& trace) {
    const auto isFinite = [](const auto& point) {
        return std::isfinite(point.x.get()) && std::isfinite(point.y.get());
    };
    // Only the points in use are tested, so a path of two may carry anything in its third.
    return (trace.nPointCount == 2 || trace.nPointCount == 3) && isFishKind(trace.nFishKind) &&
           std::ranges::all_of(std::span(trace.points).first(trace.nPointCount), isFinite);
}

// The trio range ends just before FISH_FIRST_KING, so a king earns the wheel only if it is
// announced.
bool earnsWheel(FishKind kind) {
    return isAnnounced(kind) || (kind >= FISH_FIRST_TRIO && kind < FISH_FIRST_KING);
}

} // namespace

template <wire::IsRecord Record>
bool GameProtocol::handle(wire::Payload payload, void (GameProtocol::*handler)(const Record&)) {
    // The order is size, values, chair, then the handler. Whether a record has a chair is settled
    // at compile time, so a new record with a wChairID is checked without further work here.
    const auto record = payload.exact<Record>();
    if (!record || !base::verify(isSound(*record), "a fishing record's values are in range"))
        return false;
    // The boss update changes a fish's label; the chair of the hit that raised its multiple is not used.
    if constexpr (requires { record->wChairID; } && !std::same_as<Record, CMD_S_HitFishZT>)
        if (!m_game.table().verifyChair(record->wChairID))
            return false;
    (this->*handler)(*record);
    return true;
}

// True also covers messages that are ignored on purpose; false makes the table log the number.
bool GameProtocol::OnEventSocket(std::uint16_t sub, wire::Payload payload) {
    switch (sub) {
    case SUB_S_GAME_CONFIG:
        return handle(payload, &GameProtocol::OnSubGameConfig);
    case SUB_S_FISH_TRACE:
        return OnSubFishTrace(payload);
    case SUB_S_EXCHANGE_FISHSCORE:
        return handle(payload, &GameProtocol::OnSubExchangeFishScore);
    case SUB_S_USER_FIRE:
        return handle(payload, &GameProtocol::OnSubUserFire);
    case SUB_S_CATCH_FISH:
        return handle(payload, &GameProtocol::OnSubCatchFish);
    case SUB_S_BULLET_ION_TIMEOUT:
        return handle(payload, &GameProtocol::OnSubBulletIonTimeout);
    case SUB_S_LOCK_TIMEOUT:
        m_game.fish().SetStopFish(false);
        return true;
    case SUB_S_CATCH_SWEEP_FISH:
        return handle(payload, &GameProtocol::OnSubCatchSweepFish);
    case SUB_S_CATCH_SWEEP_FISH_RESULT:
        return handle(payload, &GameProtocol::OnSubCatchSweepFishResult);
    case SUB_S_HIT_FISH_ZT:
        return handle(payload, &GameProtocol::OnSubHitFishZT);
    case SUB_S_SWITCH_SCENE:
        return handle(payload, &GameProtocol::OnSubSwitchScene);
    // These numbers are known but change nothing on the screen, and answering true keeps them out
    // of the log.
    case SUB_S_STOCK_OPERATE_RESULT:
    case SUB_S_SCENE_END:
    case SUB_S_RESERVED:
    case SUB_S_GOD:
        return true;
    case SUB_S_LEAVE_TABLE:
        m_game.table().menuDisconnect(POPUP_OK);
        return true;
    case SUB_S_CHECK_CODE:
        return handle(payload, &GameProtocol::OnSubCheckCode);
    default:
        return false;
    }
}

bool GameProtocol::OnEventSceneMessage(std::uint8_t status, wire::Payload payload) {
    if (status != GAME_STATUS_FREE && status != GAME_STATUS_PLAY)
        return false;
    const auto scene = payload.exact<CMD_S_GameStatus>();
    if (!scene || scene->nVersion != CMD_S_GameStatus::kVersion)
        return false;
    // The scores are restored before the buy-in, which works from the exchanged score of the own
    // chair. The restoring also clears m_bBuyingIn, so the other order would lose the mark of the
    // request just sent. The handler is called directly, as the loop keeps the chair in range.
    for (Chair chair = 0; chair < GAME_PLAYER; ++chair)
        OnSubExchangeFishScore({chair, scene->lFishScore[chair], scene->lExchangeScore[chair]});
    SendExchangeFishScore(true);
    // After a reconnection, the end of the freeze and some echoes may have been lost.
    m_game.fish().SetStopFish(false);
    m_game.gunner().restart();
    return true;
}

void GameProtocol::OnSubGameConfig(const CMD_S_GameConfig& config) {
    m_game.startGame(GameConfig(config));
}

bool GameProtocol::OnSubFishTrace(wire::Payload payload) {
    const auto traces = payload.list<CMD_S_FishTrace>();
    if (!traces)
        return false;
    // Paths that arrive during a scene switch are dropped, yet the message counts as applied.
    if (m_game.scene().isSwitching())
        return true;
    for (const CMD_S_FishTrace& trace : *traces) {
        // One bad path costs only its own fish; the rest of the list is still released.
        if (!base::verify(isSound(trace), "a fish's path can be swum"))
            continue;
        std::vector<Vec2> points;
        for (const auto& [x, y] : std::span(trace.points).first(trace.nPointCount))
            points.push_back(QiskGame::toView({x.get(), y.get()}));
        m_game.release().addPath(trace.nFishKind, trace.nFishID, std::move(points));
    }
    return true;
}

void GameProtocol::OnSubExchangeFishScore(const CMD_S_ExchangeFishScore& exchange) {
    m_game.cannons().SetFishScore(exchange.wChairID, exchange.lAddedScore);
    // The server's total replaces the one reckoned here when the exchange was sent.
    m_lExchangeScore[exchange.wChairID] = exchange.lExchangeScore;
    if (exchange.wChairID == m_game.ownChair())
        m_bBuyingIn = false;
}

void GameProtocol::OnSubUserFire(const CMD_S_UserFire& echo) {
    SttBullet shot{.kind = echo.nBulletKind,
                   .id = echo.nBulletID,
                   .multiple = echo.nMultiple,
                   .chair = echo.wChairID,
                   .netRadius = m_game.config().netRadius(echo.nBulletKind),
                   .heading = wrapHeading(echo.fAngle),
                   .speed = m_game.config().bulletSpeed(echo.nBulletKind),
                   .robotChair = echo.wAndroidChairID,
                   .lockFishId = echo.nLockFishID};
    if (shot.chair == m_game.ownChair()) {
        m_game.gunner().onShotEchoed(echo.lFishScore);
    } else {
        // This may change both the heading and the lock of the shot, so it has to run before the
        // bullet is made from it.
        followOthersLock(shot);
        m_game.cannons().Fire(shot.chair, wrapHeading(echo.fAngle), shot.multiple, shot.kind);
        PlaySound("sound/effect/fire.mp3");
    }
    m_game.bullets().Fire(shot);
    m_game.cannons().SetFishScore(shot.chair, echo.lFishScore);
}

// Settles what another player's shot is after. A shot marked kKeepLock takes the fish its chair
// already holds, or one picked by LockFish if it holds none. With a lock that the cannon can
// reach, the heading is reckoned anew from where the fish is on this screen; without any lock the
// server's heading stands.
void GameProtocol::followOthersLock(SttBullet& shot) {
    LockFishManager& locks = m_game.locks();
    if (shot.lockFishId == CMD_S_UserFire::kKeepLock)
        shot.lockFishId =
            locks.lockedId(shot.chair) ? locks.lockedId(shot.chair) : m_game.fish().LockFish(0, FISH_NONE);
    locks.SetLockFishID(shot.chair, shot.lockFishId);
    if (locks.lockedId(shot.chair) <= 0)
        return;
    if (const Vec2 target = locks.LockPos(shot.chair); CanFire(shot.chair, target)) {
        shot.heading = headingTo(shot.chair, target);
    } else {
        // An aim out of reach gives up the lock on both sides. With id 0 the shot flies on along
        // the server's heading and can hit whatever fish it meets.
        locks.ClearLockTrace(shot.chair);
        shot.lockFishId = 0;
    }
}

void GameProtocol::pay(Chair chair, std::int64_t score) {
    m_game.jettons().AddJetton(chair, score);
    m_game.cannons().SetFishScore(chair, score);
}

// The fish dies by its id and the score is the server's, so a kind that this table does not know costs only the wheel,
// and the locks move on to any fish.
void GameProtocol::OnSubCatchFish(const CMD_S_CatchFish& caught) {
    const Chair chair = caught.wChairID;
    const FishKind kind = isFishKind(caught.nFishKind) ? caught.nFishKind.get() : FISH_NONE;
    m_game.fish().CatchFish(chair, caught.nFishID, caught.lScore);
    pay(chair, caught.lScore);
    if (earnsWheel(kind))
        m_game.bingo().SetBingoInfo(chair, caught.lScore);
    // The own cannon takes its ion kind from its multiple, the others from the kind they show. An
    // ordinary kind k becomes k + BULLET_FIRST_ION, and a cannon that already holds an ion kind
    // keeps it, thanks to the remainder.
    if (CannonManager& cannons = m_game.cannons(); caught.cbIon)
        cannons.Switch(chair, chair == m_game.ownChair()
                                  ? GetBKind(cannons.GetMulriple(chair), BULLET_FIRST_ION)
                                  : cannons.GetCurrentBulletKind(chair) % BULLET_FIRST_ION + BULLET_FIRST_ION);
    m_game.locks().CatchFish(caught.nFishID, kind);
}

void GameProtocol::OnSubBulletIonTimeout(const CMD_S_BulletIonTimeout& timeout) {
    // The kind is worked out from the multiple again, so the cannon returns to an ordinary one
    // that fits its present stake.
    m_game.cannons().Switch(timeout.wChairID, GetBKind(m_game.cannons().GetMulriple(timeout.wChairID), 0));
}

void GameProtocol::OnSubCatchSweepFish(const CMD_S_CatchSweepFish& sweep) {
    // For other chairs nothing happens yet; their fish and score come with the sweep's result.
    if (sweep.wChairID == m_game.ownChair())
        m_game.fish().CatchSweepFish(sweep.wChairID, sweep.nFishID);
}

void GameProtocol::OnSubCatchSweepFishResult(const CMD_S_CatchSweepFishResult& result) {
    // The span covers just the ids that the server has filled in; its length passed isListSize.
    m_game.fish().CatchSweepFishResult(result.wChairID, result.nFishID, result.lScore,
                                       std::span(result.nCaughtID).first(result.nCount));
    pay(result.wChairID, result.lScore);
    m_game.bingo().SetBingoInfo(result.wChairID, result.lScore);
}

void GameProtocol::OnSubHitFishZT(const CMD_S_HitFishZT& hit) {
    m_game.fish().HitFishZT(hit.nFishID, hit.nMultiple);
}

void GameProtocol::OnSubSwitchScene(const CMD_S_SwitchScene& formation) {
    // The locks go first, so that none still follows a fish of the old scene when the formation
    // starts.
    for (Chair chair = 0; chair < GAME_PLAYER; ++chair)
        m_game.locks().ClearLockTrace(chair);
    m_game.scene().SetSwitchSceneStyle();
    m_game.fish().SceneSwitchIterator(formation.nCount);
    m_game.release().startFormation(formation);
}

void GameProtocol::OnSubCheckCode(const CMD_S_CheckCode& challenge) {
    m_game.SendSocketData(SUB_C_CHECK_CODE, answerCheckCode(challenge, secrets().fishCheckTable));
}

// For user 1234 the key is "1234" followed by the shared suffix. Until setOwnUser has run it is
// the suffix alone, so the own player must have entered before a shot is sent.
std::string GameProtocol::scrambleKey() const {
    return m_strUserKey + secrets().fishKeySuffix;
}

void GameProtocol::sendShot(const CMD_C_UserFire& shot) {
    m_game.SendSocketData(SUB_C_USER_FIRE, scrambled(scrambleKey(), shot));
}

void GameProtocol::SendCatchFish(std::int32_t fishId, const SttBullet& bullet) {
    const CMD_C_CatchFish report{bullet.chair, fishId, bullet.kind, bullet.id, bullet.multiple};
    m_game.SendSocketData(SUB_C_CATCH_FISH, scrambled(scrambleKey(), report));
}

// Sent as the record stands, without the scrambling that shots and catches get.
void GameProtocol::SendCatchSweepFish(const CMD_C_CatchSweepFish& report) {
    m_game.SendSocketData(SUB_C_CATCH_SWEEP_FISH, report);
}

void GameProtocol::SendHitFishZT(std::int32_t fishId) {
    m_game.SendSocketData(SUB_C_HIT_FISH_ZT, CMD_C_HitFishZT{fishId});
}

// The server does not know where the fish are, so the client proposes where its robots might aim.
void GameProtocol::SendAndroidAngle() {
    constexpr float kEdge = 1e-6f;
    CMD_C_AndroidAngle aims;
    // With kMostBullets shots in the sea no area is asked for, and the message goes out with its
    // initial angles.
    const auto area = m_game.bullets().count() < Gunner::kMostBullets ? m_game.fish().GetFishMatrix() : std::nullopt;
    // A side below 1 would become 0 as an integer and leave randomBelow nothing to draw from.
    const bool usable =
        area && std::min(area->origin.x, area->origin.y) >= kEdge && std::min(area->size.width, area->size.height) >= 1;
    for (Chair chair = 0; usable && chair < GAME_PLAYER; ++chair) {
        if (chair == m_game.ownChair())
            continue;
        // A width of 300.5 gives whole steps from 0 to 299, so the point stays inside the area.
        const Vec2 point = area->origin + Vec2{base::randomBelow(static_cast<int>(area->size.width)),
                                               base::randomBelow(static_cast<int>(area->size.height))};
        // A robot that cannot fire at its point keeps the initial angle; no second point is drawn.
        if (CanFire(chair, point))
            aims.fAngle[chair] = headingTo(chair, point);
    }
    m_game.SendSocketData(SUB_C_ANDROID_ANGLE, aims);
}

void GameProtocol::SendExchangeFishScore(bool up) {
    const Chair chair = m_game.ownChair();
    const tagUserInfo* user = m_game.table().GetTableUserItem(chair);
    const std::int64_t fishScore = m_game.cannons().GetFishScore(chair);
    if (!isChair(chair) || !user || (!up && fishScore <= 0))
        return;
    std::int64_t& exchanged = m_lExchangeScore[chair];
    // At a ratio of 1 to 1, a user with 1000 coins and 400 exchanged gets 600 more, and the total
    // becomes 1000. A second buy-in would then add 0. Giving back a fish score of 350 changes the
    // cannon by -350 and the total to 650.
    const std::int64_t change =
        up ? base::saturatingSubtract(user->lScore, m_game.config().toUserScore(exchanged)) : -fishScore;
    m_game.cannons().SetFishScore(chair, change);
    exchanged = base::saturatingAdd(exchanged, change);
    // Giving back does not end a buy-in that still waits; only the server's answer for the own
    // chair does.
    m_bBuyingIn = m_bBuyingIn || up;
    m_game.SendSocketData(SUB_C_EXCHANGE_FISHSCORE, CMD_C_ExchangeFishScore{up});
}

} // namespace NsQisk
