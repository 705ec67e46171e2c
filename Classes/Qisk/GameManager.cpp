/*
 * Builds the layers, keeps pointers to them and drives them from two timers that start once the
 * server's configuration has arrived. Each tick moves the shots, the locks, the release of fish
 * and the gunner, in that order. A shot that meets a fish comes back here, where it is decided
 * whether a net opens and whether the server hears of it. Leaving clears the game first, then
 * sends the request and waits for the table to be closed.
 */
#include "Qisk/GameManager.h"

#include "Core/GlobalUnit.h"
#include "Core/Helpers.h"
#include "Core/PopupLayer.h"
#include "Qisk/Bingo.h"
#include "Qisk/Bullet.h"
#include "Qisk/CannonManager.h"
#include "Qisk/Controls.h"
#include "Qisk/FishManager.h"
#include "Qisk/GameQisk.h"
#include "Qisk/GameScene.h"
#include "Qisk/Gunner.h"
#include "Qisk/IdleCountdown.h"
#include "Qisk/Jetton.h"
#include "Qisk/LockFishManager.h"
#include "Qisk/Message.h"
#include "Qisk/QiskGame.h"
#include "Qisk/SoundSetting.h"
#include "base/Clock.h"
#include "base/Random.h"
#include "engine/Audio.h"

using namespace engine;

namespace NsQisk {
namespace {

constexpr float kAimReportSeconds = 1.1f;
constexpr std::time_t kMaidPauseSeconds = 5;

} // namespace

// The gunner comes first, so that it hears a touch last.
GameManager::GameManager(GameQisk& table)
    : m_table(table), m_gunner(add(make<Gunner>(*this))),
      m_pGameScene(add(make<GameScene>([this] { OnFinishScene(); }))), m_pFishManager(add(make<FishManager>(*this))),
      m_release(*m_pFishManager) {
    // The accessor of a layer dereferences null until its line here has run, so a layer's
    // constructor may reach only the layers built before it.
    m_pBulletManager = add(make<BulletManager>(*this));
    m_pGameScene->AddWave(this);
    m_pCannonManager = add(make<CannonManager>(m_config));
    m_pLockFishManager = add(make<LockFishManager>(*this));
    m_pJettonManager = add(make<JettonManager>());
    m_pBingo = add(make<Bingo>());
    m_pSoundSetting = add(make<SoundSetting>(), visibleCentre());
    m_pMessage = add(make<Message>());
    addChild(make<Controls>(*this));
    m_pIdleBack = add(make<IdleCountdown>([this] { OnMsgBtGoBack(); }), {visibleSize().width - 10, visibleCentre().y});

    QiskGame::PlayBackMusic();
    PlaySound("sound/effect/comein.mp3");
}

GameManager::~GameManager() {
    // A newer controller may already have taken the pointer, and the end of an older one must not
    // clear it.
    if (game_manager_ == this)
        game_manager_ = nullptr;
}

GameManager* GameManager::create(GameQisk& table, Node* parent) {
    // The pointer is set after the constructor has returned, so the layers cannot use GetInstance
    // while they are being built.
    return game_manager_ = parent->add(make<GameManager>(table));
}

Chair GameManager::ownChair() const {
    return m_table.GetMeChairID();
}

void GameManager::startGame(const GameConfig& config) {
    m_config = config;
    for (Chair chair = 0; chair < GAME_PLAYER; ++chair) {
        cannons().Switch(chair, GetBKind(config.minMultiple(), 0));
        cannons().SetCannonMulriple(chair, config.minMultiple());
    }
    cannons().SetMeChairID(ownChair());
    jettons().SetMeChairID(ownChair());
    locks().SetMeChairID(ownChair());
    schedule(&GameManager::OnTime, kTickSeconds);
    schedule(&GameManager::OnTimeSendAndroidAngle, kAimReportSeconds);
}

void GameManager::OnTime(float seconds) {
    // This is asked on each tick, so start is called again and again during one idle spell.
    if (gunner().isIdle())
        idleCountdown().start();
    bullets().OnFrame(seconds);
    locks().OnFrame();
    m_release.onTick();
    gunner().onTick();
}

void GameManager::OnFinishScene() {
    m_release.finishFormation();
    fish().FreeSceneSwitchFish();
    QiskGame::PlayBackMusic();
}

void GameManager::ClearGame() {
    bullets().FreeAllBullet();
    fish().FreeAllFish();
    m_release.clear();
    stop();
    unschedule(&GameManager::OnTime);
    unschedule(&GameManager::OnTimeSendAndroidAngle);
    audio().stopAllEffects();
    QiskGame::StopBackMusic();
}

void GameManager::OnMsgBtGoBack() {
    ClearGame();
    SendSocketData(SUB_C_USER_LEAVE);
    // A server that has stopped answering would keep the player here. A repeated request does not wait longer.
    scheduleOnce(&GameManager::OnTimeOutGame, kHallReplySeconds);
}

void GameManager::SendSocketData(std::uint16_t sub, wire::Bytes payload) {
    m_table.sendGame(sub, payload);
}

void GameManager::OnEventUserEnter(const tagUserInfo& user) {
    cannons().SetNameScore(user.wChairID, user.szNickName.view(), 0);
    // The user's id, not the chair, tells the own player; the protocol builds its key from it.
    if (user.dwUserID == m_table.me().dwUserID)
        m_protocol.setOwnUser(user.dwUserID);
}

void GameManager::OnEventUserLeave(Chair chair) {
    cannons().SetUserLeave(chair);
    locks().SetLockFishID(chair, 0);
}

void GameManager::OnSystemMessage(std::string text) {
    message().AddMessage(std::move(text));
}

// A shot locked on fish 7 that meets fish 4 flies on without a net while findTarget still finds 7.
// Once 7 cannot be found, the same meeting opens the net and hits 4.
void GameManager::HitBulletFish(Bullet& bullet, Fish& target) {
    const SttBullet& shot = bullet.shot();
    // A locked bullet passes through every other fish for as long as its own can be reached.
    if (shot.lockFishId > 0 && shot.lockFishId != target.id() && fish().findTarget(shot.lockFishId))
        return;
    bullet.CastingNet();
    target.HitBullet();
    // Shots of other players open their nets here too, but only the own ones and those that carry
    // a robot's chair are reported.
    if (isChair(ownChair()) && (shot.chair == ownChair() || shot.robotChair != INVALID_CHAIR))
        reportHit(shot, target);
}

void GameManager::reportHit(const SttBullet& shot, const Fish& target) {
    const bool isBoss = target.kind() == FISH_BOSS;
    if (isBoss && shot.multiple == m_config.maxMultiple())
        m_protocol.SendHitFishZT(target.id());
    m_protocol.SendCatchFish(target.id(), shot);
    // After a sound at second 100, hits up to second 105 stay silent, and from 106 on each has one
    // chance in two. A lost draw leaves the time alone, so the next hit may try again.
    if (isBoss && base::clock::seconds() - m_nLastMaidTime > kMaidPauseSeconds && base::randomBelow(2) == 1) {
        QiskGame::PlayMaidFishSound(target.kind());
        m_nLastMaidTime = base::clock::seconds();
    }
}

void GameManager::OnTimeOutGame(float) {
    unschedule(&GameManager::OnTimeOutGame);
    m_table.menuDisconnect(POPUP_OK);
}

void GameManager::Test() {
    // The sample goes through the same checks as a server's message. Its ids start at 1 because a
    // lock id of 0 means no fish.
    CMD_S_SwitchScene sample{.nCount = formationSize(0)};
    for (int index = 0; index < sample.nCount; ++index)
        sample.nFishID[index] = index + 1;
    m_protocol.OnEventSocket(SUB_S_SWITCH_SCENE, wire::bytesOf(sample));
}

} // namespace NsQisk
