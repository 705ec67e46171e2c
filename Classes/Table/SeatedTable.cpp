/*
 * Keeps one seat widget per view in step with the users that `TableFrame` reports. `seatOf` turns
 * a chair into a view, and the view indexes both the widgets and the layout's points, so no seat
 * is found until the own chair is known. The user hooks fill, mark and empty the seats; the own
 * user's status also stops the clock and sets the round buttons. Widgets are hidden and reset
 * rather than made anew.
 */
#include "Table/SeatedTable.h"

#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/Helpers.h"
#include "Core/PopupLayer.h"
#include "Table/ChatLayer.h"
#include "Table/ClockFace.h"
#include "Table/UserLayer.h"
#include "net/NetUtil.h"

using namespace engine;

// `layout.seats` needs a point for each of `rules.seats` views, so a seated table has to set that
// number. The widgets are pushed in view order, which `seatOf` relies on.
SeatedTable::SeatedTable(const TableRules& rules, const SeatedLayout& layout) : TableFrame(rules), m_layout(layout) {
    const Vec2 centre = visibleCentre();
    for (std::uint16_t view = 0; view < rules.seats; ++view)
        m_pUserLayer.push_back(hidden(add(UserLayer::create(rules.kind, view), centre + layout.seats[view], 2)));
    m_clockFace = hidden(add(make<ClockFace>(layout.clockPicture, layout.clockDigitLift), {}, 3));
    m_btStart = hidden(addButton(
        this, layout.startPictures, centre + layout.start, [this] { menuStart(); }, kButtonZOrder));
    m_btSwitchTable = hidden(addButton(
        this, layout.switchPictures, centre + layout.switchBesideStart, [this] { menuSwitchTable(); }, kButtonZOrder));
    m_pChatLayer = hidden(add(ChatLayer::create(this), {}, 6));

    m_driftLabel = hidden(addLabel(this, {}, 25, {204, 255, 0}, centre, 101));
    m_driftLabel->setDimensions({728, 0});
    m_driftLabel->setAlignment(HAlign::Centre);
    setKeyListener([this](KeyCode key) { onKeyReleased(key); });
}

UserLayer* SeatedTable::seatOf(std::uint16_t chair) const {
    const std::uint16_t view = SwitchViewChairID(chair);
    return view == INVALID_CHAIR ? nullptr : m_pUserLayer[view];
}

void SeatedTable::onUserEnter(const tagUserInfo& user) {
    if (user.cbUserStatus >= USER_STATUS_SIT && seatOf(user.wChairID))
        onUserSit(user);
}

// Needs a chair for which `seatOf` finds a seat; `onUserEnter` checks that before the call.
void SeatedTable::onUserSit(const tagUserInfo& user) {
    base::log("UserID:{}  onUserSit", user.dwUserID);
    UserLayer* seat = seatOf(user.wChairID);
    if (IsCurrentUser(user.wChairID)) {
        // Views are counted from the own chair, so seats filled for an earlier chair would now
        // show the wrong users. The own seat is only cleared, as it is filled again below.
        for (UserLayer* other : m_pUserLayer)
            other == seat ? other->clear() : other->vacate();
        if (std::exchange(session().m_bSwitchTable, false))
            sendClientOption();
    }
    if (isMe(user))
        storeScore(user.lScore);
    seat->setUserInfo(user);
    seat->setVisible(true);
    if (user.cbUserStatus == USER_STATUS_READY)
        seat->showReady(true);
}

void SeatedTable::onUserStatus(const tagUserInfo& user) {
    const std::uint8_t status = user.cbUserStatus;
    if (isMe(user) && status >= USER_STATUS_READY && status <= USER_STATUS_OFFLINE)
        KillGameClock();
    if (isMe(user) && status == USER_STATUS_READY && isMatchRoom()) {
        // A match round starts without `menuStart`, so the last round is cleared here, before
        // `showReady` below puts up the new mark.
        hideRoundButtons();
        ClearTable();
    }
    if (UserLayer* seat = seatOf(user.wChairID)) {
        // With 16 grey faces, face 35 gives 35 % 16 = 3 and so `pic_SFaceGray_3`; `greyFaces` must
        // not be 0.
        seat->setFace(status == USER_STATUS_OFFLINE
                          ? fmt::format("pic_SFaceGray_{}", user.wFaceIndex % m_layout.greyFaces)
                          : faceFrame("pic_SFace_", user.cbGender));
        if (status == USER_STATUS_READY)
            seat->showReady(true);
    }
    if (isMe(user))
        updateRoundButtons();
}

void SeatedTable::onUserLeave(const tagUserInfo& user) {
    if (UserLayer* seat = seatOf(user.wChairID))
        seat->vacate();
    if (!isMe(user))
        return;
    // In a match the lost seat is only a move, and the table stays open. Elsewhere the table is
    // left, which empties the user map during this call.
    if (isMatchRoom())
        onMovedOffMatchTable();
    else
        menuDisconnect(POPUP_OK);
}

void SeatedTable::onMovedOffMatchTable() {
    session().m_bSwitchTable = true;
    hideRoundButtons();
    for (UserLayer* seat : m_pUserLayer)
        seat->vacate();
    ClearTable();
}

void SeatedTable::updateRoundButtons() {
    // The start button goes first, because `offerSwitchTable` picks its place by whether that
    // button is visible.
    if (me().cbUserStatus > USER_STATUS_SIT)
        m_btStart->setVisible(false);
    if (me().cbUserStatus > USER_STATUS_LOOKON)
        m_btSwitchTable->setVisible(false);
    else
        offerSwitchTable();
}

void SeatedTable::offerSwitchTable() {
    m_btSwitchTable->setPosition(visibleCentre() +
                                 (m_btStart->isVisible() ? m_layout.switchBesideStart : m_layout.switchAlone));
    m_btSwitchTable->setVisible(!isMatchRoom());
}

void SeatedTable::hideRoundButtons() {
    m_btStart->setVisible(false);
    m_btSwitchTable->setVisible(false);
}

void SeatedTable::menuStart() {
    ClearTable();
    sendReady();
}

void SeatedTable::onUserChat(const tagUserInfo& sender, const std::string& text) {
    if (UserLayer* seat = seatOf(sender.wChairID))
        seat->showTip(text);
}

std::string SeatedTable::phraseText(int phrase) {
    return NetUtil::utf82ansi(chinese(fmt::format("TipMessage{}", phrase)), CMD_GR_SendChat::kLongestLine);
}

void SeatedTable::OnMessageTip(int phrase) {
    SendUserChatMessage(phraseText(phrase));
}

void SeatedTable::menuChatCallback() {
    m_pChatLayer->setVisible(true);
}

void SeatedTable::ShowDriftMessage(const std::string& text) {
    // A text may arrive while the last one is still rising or fading, 7 seconds in all, so the
    // opacity and place its actions changed are put back.
    m_driftLabel->stopAllActions();
    m_driftLabel->setOpacity(255);
    m_driftLabel->setPosition(visibleCentre());
    m_driftLabel->setString(text);
    m_driftLabel->setVisible(true);
    m_driftLabel->runAction(act::sequence({act::moveBy(4, {0, 120}), act::fadeOut(3), act::hide()}));
}

void SeatedTable::onClockChanged() {
    const GameClock& clock = gameClock();
    // The view test also guards the index into `clocks` below. A clock whose chair has no view
    // runs on unseen.
    m_clockFace->setVisible(clock.running && clock.view != INVALID_CHAIR);
    if (!m_clockFace->isVisible())
        return;
    m_clockFace->setPosition(visibleCentre() + m_layout.clocks[clock.view]);
    m_clockFace->setSeconds(clock.secondsLeft);
}

void SeatedTable::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back || PopupLayer::isPopupShow())
        return;
    playClick();
    if (m_pChatLayer->isVisible())
        m_pChatLayer->setVisible(false);
    else
        onBackKey();
}
