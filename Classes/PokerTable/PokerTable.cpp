/*
 * Runs the parts of a table that do not depend on which poker game is played. Messages and user
 * changes only mark the screen stale, and the next `update` redraws the seats and calls the game's
 * `refresh` once, however many came in. Scene messages lead through `enterFreeScene` or
 * `enterPlayingScene`, rounds through `enterRound` and `endRound`. These four keep the open-round
 * flag, the game status and the start panels in step, and that flag decides which messages reach
 * the game.
 */
#include "PokerTable/PokerTable.h"

#include "Core/PopupLayer.h"
#include "Core/Widgets.h"
#include "base/Saturating.h"
#include "engine/Audio.h"
#include "engine/Layout.h"

using namespace engine;
using namespace NsPoker;

namespace {

constexpr float kSoundVolume = 0.8f;

// The number of clock offsets is also the number of seats, so the layout must have a player panel
// for each offset.
TableRules rulesOf(const PokerStyle& style) {
    return {.kind = style.kind,
            .seats = static_cast<std::uint16_t>(style.clockOffsets.size()),
            .ownView = style.ownView,
            .disconnectsOnExit = true,
            .music = "sound/game/BG_MUSIC.mp3"};
}

} // namespace

// The initialisers build on each other: the panels are searched in `m_screen`, and the digits in
// `m_clockPanel`.
PokerTable::PokerTable(const PokerStyle& style)
    : TableFrame(rulesOf(style)), m_leaveQuestion(style.leaveQuestion), m_screen(add(loadLayout(style.layout))),
      m_startPanel(hidden(findChild(m_screen, "Panel_Start1"))),
      m_changeTablePanel(hidden(findChild(m_screen, "Panel_Start2"))),
      m_clockPanel(hidden(findChild(m_screen, "Panel_Clock"))),
      m_clockDigits(findChild<AtlasLabel>(m_clockPanel, "AtlasLabel_1")), m_history(rules().seats) {
    m_screen->setPosition(visibleCentre() - m_screen->getContentSize().centre());
    for (const Vec2 clockOffset : style.clockOffsets) {
        // Panels count from 1 and views from 0, so view 0 gets "Panel_Player1".
        Node* panel = findChild(m_screen, fmt::format("Panel_Player{}", m_seats.size() + 1));
        m_seats.emplace_back(panel, style.seat);
        m_ptClock.push_back(panel->getPosition() + clockOffset);
    }

    findChild<Button>(m_screen, "Button_Return")->onClick([this] { CloseGame(); });
    onPress(findChild<Button>(m_startPanel, "Button_Start"), [this] { onStart(); });
    // Both panels have a button of this name, so each is searched for within its own panel.
    for (Node* panel : {m_startPanel, m_changeTablePanel})
        onPress(findChild<Button>(panel, "Button_ChangeTable"), [this] { onChangeTable(); });
    bindSoundButtons();
    schedule(&PokerTable::update);
}

// The round goes on without the player, so the clock must not make their move for a turn that is long over.
void PokerTable::onExit() {
    TableFrame::onExit();
    KillGameClock();
}

void PokerTable::bindSoundButtons() {
    const auto bind = [](Button* button, Button* other, float volume) {
        // Captured by copy, because the pointers and the volume are locals that are gone when a
        // touch comes.
        button->onTouch([=](TouchEvent) {
            button->setVisible(false);
            other->setVisible(true);
            audio().setBackgroundMusicVolume(volume);
            audio().setEffectsVolume(volume);
        });
    };
    auto* sounding = findChild<Button>(m_screen, "Button_Shengyin1");
    auto* muted = hidden(findChild<Button>(m_screen, "Button_Shengyin2"));
    bind(sounding, muted, 0);
    bind(muted, sounding, kSoundVolume);
}

void PokerTable::update(float) {
    // The flag is cleared before the work, so an `invalidate` from within `refresh` still gets its
    // own pass in the next frame.
    if (!std::exchange(m_stale, false))
        return;
    if (isSeated())
        for (std::uint16_t chair = 0; chair < rules().seats; ++chair)
            m_seats[viewOf(chair)].showUser(GetTableUserItem(chair));
    refresh();
}

// ---- Users

std::uint16_t PokerTable::viewOf(std::uint16_t chair) const {
    return isSeated() ? SwitchViewChairID(chair) : chair;
}

void PokerTable::beforeUserEnter(tagUserInfo& user) {
    invalidate();
    if (!isMe(user))
        return;
    onUserSit();
    storeScore(user.lScore);
}

// The next user on the chair must not inherit these results. A user without a chair has none, and
// `historyOf` would throw for such a number.
void PokerTable::onUserLeave(const tagUserInfo& user) {
    if (isChair(user.wChairID))
        historyOf(user.wChairID) = {};
}

// Replaces the last result and adds to the sum: after a sum of 50, a result of -20 leaves {-20,
// 30}. The sum stops at the limits of its type instead of wrapping round.
void PokerTable::bookResult(std::uint16_t chair, std::int64_t result) {
    History& history = historyOf(chair);
    history = {result, base::saturatingAdd(history.m_lSumScore, result)};
}

// ---- Rounds

// Between rounds the screen, the clock and the player's moves wait for the next round, and a message of the last one
// that comes after its end must not bring back its buttons, cards or clocks. Only the start opens a round.
void PokerTable::onGameMessage(std::uint16_t sub, wire::Payload payload) {
    if (!isRoundOpen() && sub != SUB_S_GAME_START)
        return;
    invalidate();
    onRoundMessage(sub, payload);
}

void PokerTable::onEventSceneMessage(std::uint8_t status, wire::Payload payload) {
    // Any other status leaves the screen, the clock and the round as they are.
    if (status != GAME_STATUS_FREE && status != GS_PLAYING)
        return;
    invalidate();
    // A ready clock from before a change of table or a trip to the background would throw the player out.
    KillGameClock();
    InitData();
    if (status == GS_PLAYING)
        onPlayingScene(payload);
    else
        onFreeScene(payload);
}

void PokerTable::enterFreeScene() {
    m_bRoundOpen = false;
    SetGameStatus(GAME_STATUS_FREE);
    // A user who is ready already must not report it a second time.
    if (!isMatchRoom() && !isMeReady())
        sendReady();
    HideOrShowStartBtn(isMatchRoom() ? StartPanel::None : StartPanel::ChangeTableOnly);
}

void PokerTable::enterPlayingScene() {
    m_bRoundOpen = true;
    SetGameStatus(GS_PLAYING);
    // Whoever came in during the round has no part in it and may still look for another table.
    HideOrShowStartBtn(me().cbUserStatus == USER_STATUS_PLAYING ? StartPanel::None : StartPanel::ChangeTableOnly);
}

// Unlike a playing scene, a start hides the panels whatever the user's status is, and stops the
// ready clock itself, since no scene message has done so.
void PokerTable::enterRound() {
    m_bRoundOpen = true;
    SetGameStatus(GS_PLAYING);
    KillGameClock();
    HideOrShowStartBtn(StartPanel::None);
}

void PokerTable::endRound(std::uint32_t readySeconds) {
    m_bRoundOpen = false;
    SetGameStatus(GAME_STATUS_FREE);
    HideOrShowStartBtn(StartPanel::StartAndChangeTable);
    KillGameClock();
    // The old clock must be gone before this one starts. When it reaches zero,
    // `OnEventGameClockInfo` takes the player off the table, unless `onStart` or a new round stops
    // it first.
    SetGameClock(GetMeChairID(), CLOCK_READY, readySeconds);
}

void PokerTable::HideOrShowStartBtn(StartPanel panel) {
    m_startPanel->setVisible(panel == StartPanel::StartAndChangeTable);
    m_changeTablePanel->setVisible(panel == StartPanel::ChangeTableOnly);
}

// ---- The clock

void PokerTable::onClockChanged() {
    const GameClock& clock = gameClock();
    // A clock that belongs to no seat has no place on the screen, and its view must not be used as
    // an index below.
    ShowOrHideClock(clock.running && clock.view != INVALID_CHAIR);
    if (!m_clockPanel->isVisible())
        return;
    m_clockPanel->setPosition(m_ptClock[clock.view]);
    m_clockDigits->setString(std::to_string(clock.secondsLeft));
}

void PokerTable::OnEventGameClockInfo(std::uint16_t chair, std::uint16_t clockId, std::uint32_t secondsLeft) {
    if (clockId != CLOCK_READY)
        onRoundClock(chair, clockId, secondsLeft);
    else if (secondsLeft == 0)
        menuDisconnect(POPUP_OK);
}

// ---- Buttons

void PokerTable::onStart() {
    sendReady();
    // Otherwise the ready clock would run out and remove a player who has just agreed to go on.
    KillGameClock();
    HideOrShowStartBtn(StartPanel::None);
    for (PokerSeat& seat : m_seats)
        seat.hideCards();
    InitData();
    invalidate();
}

void PokerTable::CloseGame() {
    // The status decides here and not the round flag, so a player who has lost can leave without a
    // question while the others play on.
    if (GetGameStatus() == GAME_STATUS_FREE)
        leave();
    else
        askToStandUp(m_leaveQuestion);
}
