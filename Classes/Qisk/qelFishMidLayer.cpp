/*
 * Runs the lobby of a fishing match: a countdown, the buttons for signing up, entering and
 * ranking, and the ranking panel. Setters store the match's state, and a half-second timer turns
 * it into text and visible buttons. Signing up and entering go over the table's connection, while
 * the ranking uses a hall connection of its own that is opened on demand and closed after the
 * list. The time-out ReplyTimeOut doubles as the sign that a ranking is awaited, so every exit has
 * to cancel it.
 */
#include "Qisk/qelFishMidLayer.h"

#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/HallAnswers.h"
#include "Core/PopupLayer.h"
#include "Core/Widgets.h"
#include "Qisk/GameQisk.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "engine/Layout.h"
#include "net/NetUtil.h"

using namespace engine;

namespace NsQisk {

namespace {

constexpr int MISSION_RANKING = 10;
// Rows and the end of the list answer the same request, so both belong to one mission.
constexpr HallAnswer kAnswers[] = {{MISSION_RANKING, kMatchRankItem}, {MISSION_RANKING, kMatchRankFinish}};

} // namespace

// The panels and buttons are looked up inside m_root, so it must be initialised before them.
qelFishMidLayer::qelFishMidLayer(GameQisk& table)
    : m_table(table), m_hall(makeConnection(*this, session().GetHallAddress())),
      m_root(add(loadLayout("res/Bank/FishMatchLayer.csb"))), m_rankPanel(hidden(findChild(m_root, "RankPanel"))),
      m_countdown(findChild<AtlasLabel>(m_root, "AtlasLabel_4")),
      m_signUp(hidden(bindButton("Button_Baoming", &qelFishMidLayer::FishMatchBaoming))),
      m_enter(hidden(bindButton("Button_Enter", &qelFishMidLayer::FishMatchEnter))),
      m_rank(hidden(bindButton("Button_Rank", &qelFishMidLayer::FishMatchRank))) {
    swallowTouches(this);
    m_root->setPosition(visibleCentre() - m_root->getContentSize().centre());
    hidden(findChild(m_root, "Panel_2"));
    bindButton("PanelClose/ButtonClose", &qelFishMidLayer::layerClose);
    bindButton("ButtonCancel", &qelFishMidLayer::layerClose);
    findChild<Button>(m_rankPanel, "Button_2")->onTouch([this](TouchEvent) { m_rankPanel->setVisible(false); });
    schedule(&qelFishMidLayer::update, 0.5f);
    // Fills in the countdown at once instead of after the first half second.
    update(0);
}

Button* qelFishMidLayer::bindButton(std::string_view path, void (qelFishMidLayer::*action)()) {
    Button* button = findChild<Button>(m_root, path);
    button->onClick(std::bind_front(action, this));
    return button;
}

void qelFishMidLayer::setMatch(std::int32_t state, std::int64_t needScore) {
    // The buttons follow at the next update, up to half a second later.
    m_nMatchState = state;
    findChild<Label>(m_root, "Panel_2/Text_NeedScore")->setString(std::to_string(needScore));
}

void qelFishMidLayer::setSchedule(std::int64_t startTime, std::string_view hours) {
    m_lStartTime = startTime;
    findChild<Label>(m_root, "Panel_2/Text_Time")->setString(hours);
}

void qelFishMidLayer::LoadBackImage(std::int32_t roomType) {
    // The picture's name comes from the text table. A room type without an entry keeps the picture
    // of the layout.
    if (const std::string picture = chinese(fmt::format("qiskroomtype{}", roomType)); !picture.empty())
        findChild<Sprite>(m_root, "Image_Matchback")->setPicture(picture);
}

void qelFishMidLayer::update(float) {
    const bool running = m_nMatchState == MATCH_RUNNING;
    const bool ended = m_nMatchState == MATCH_ENDED;
    // A start time that has passed counts as 0, so the countdown never turns negative.
    const std::int64_t seconds =
        running || ended ? 0 : std::max<std::int64_t>(m_lStartTime - base::clock::seconds(), 0);
    // 3725 seconds read 01.02.05. The hours are not wrapped at 24, so a wait of two days starts at
    // 48.
    m_countdown->setString(fmt::format("{:02}.{:02}.{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
    // In any other state the buttons stay as they are, which is hidden from the constructor on
    // until a known state arrives.
    if (m_nMatchState != MATCH_WAITING && !running && !ended)
        return;
    m_signUp->setVisible(!ended && !m_bSignedUp);
    m_enter->setVisible(!ended && m_bSignedUp);
    // A player who has signed up sees the button while waiting, but can press it only once the
    // match runs.
    m_enter->setEnabled(running && m_bSignedUp);
    m_rank->setVisible(ended);
}

void qelFishMidLayer::FishMatchBaoming() {
    // This only sends the request. The button stays until m_bSignedUp is set, so it can be pressed
    // again before that.
    m_table.connection().sendData(MAIN_GR_MATCH, SUB_GR_MATCH_SIGNUP,
                                  CMD_GR_MatchSignUp{session().m_UserData.dwUserID});
}

void qelFishMidLayer::FishMatchEnter() {
    m_table.connection().sendData(MAIN_GR_USER, SUB_GR_USER_SITDOWN,
                                  CMD_GR_UserSitDown{.dwUserID = session().m_UserData.dwUserID});
}

void qelFishMidLayer::layerClose() {
    m_table.menuDisconnect2(POPUP_OK);
}

// ---- The ranking

void qelFishMidLayer::FishMatchRank() {
    // An open connection can carry the query at once; otherwise the overlay covers the table while
    // the hall is being connected.
    if (m_hall->isConnected())
        return doMission();
    m_table.connectLayer()->setVisible(true);
    m_hall->connect();
}

void qelFishMidLayer::doMission() {
    // Rows left from a query that broke off would otherwise count towards the ten.
    m_RankList.clear();
    m_hall->sendData(MAIN_HALL_USER, SUB_HALL_MATCH_RANK_QUERY,
                     CMD_MatchRankQuery{session().GetCurrentGameServer()->wServerID});
    awaitReply();
}

// The hall gets as long for each row as for the first, as the room list's ranking does.
void qelFishMidLayer::awaitReply() {
    // Dropping the running timer first gives the hall its full time again from now.
    unschedule(&qelFishMidLayer::ReplyTimeOut);
    scheduleOnce(&qelFishMidLayer::ReplyTimeOut, kHallReplySeconds);
}

// The hall took the request and has said nothing since. The player is told, and may ask again.
void qelFishMidLayer::ReplyTimeOut(float) {
    base::log("ReplyTimeOut");
    m_hall->disconnect();
    PopupLayer::showUnlessShown(chinese("ReplyTimeout"));
}

// The reply's time-out runs while the ranking is awaited.
void qelFishMidLayer::onMessageRead(TCP_Command command, wire::Payload payload) {
    // Without a pending time-out the message is matched against no mission, so rows that come too
    // late are ignored.
    const bool awaited = isScheduled(&qelFishMidLayer::ReplyTimeOut);
    if (!isAnswer(kAnswers, awaited ? MISSION_RANKING : HallAnswer::kNoMission, command, payload.size()))
        return;
    m_table.connectLayer()->setVisible(false);
    // This also restarts the wait for the final message, where closing the connection below ends
    // it.
    awaitReply();
    if (command.wSubCmdID == SUB_HALL_MATCH_RANK_ITEM) {
        // One row too many is enough to know that the list will not be shown.
        if (m_RankList.size() <= kMatchPlaces)
            m_RankList.push_back(payload.padded<tagMatchRankItem>());
    } else {
        m_hall->disconnect();
        // Only a list of exactly kMatchPlaces rows is shown. A shorter or longer one leaves the
        // panel as it was.
        if (m_RankList.size() == kMatchPlaces)
            FlashRankInfo();
    }
}

void qelFishMidLayer::FlashRankInfo() {
    int place = 0;
    for (const tagMatchRankItem& item : m_RankList) {
        // Rows are named from Rank1, hence the increment before use. The caller's check on the
        // size keeps the names within Rank1 to the last place.
        Node* row = findChild(m_rankPanel, fmt::format("Rank{}", ++place));
        findChild<Label>(row, "Text_Name")->setString(NetUtil::ansi2utf8(item.szNickName.view()));
        findChild<Label>(row, "Text_ID")->setString(std::to_string(item.dwValue1));
        findChild<Label>(row, "Text_Score")->setString(std::to_string(item.dwValue2));
        findChild<Label>(row, "Text_Gold")->setString(std::to_string(item.dwValue3));
    }
    m_rankPanel->setVisible(true);
}

void qelFishMidLayer::onConnectTimeout() {
    m_hall->disconnect();
    PopupLayer::showPopup(chinese("ConnectTimeout"));
}

// The end of the list and every failure close the connection, and end the wait with it.
void qelFishMidLayer::onDisconnected(SocketStatus status) {
    unschedule(&qelFishMidLayer::ReplyTimeOut);
    // The overlay goes here too, since a connection can end before any reply has taken it away.
    m_table.connectLayer()->setVisible(false);
    // An ordinary close, such as the one after the last row, passes without a message.
    if (status != eSocketDisconnected)
        PopupLayer::showUnlessShown(chinese("SocketIoClosed"));
}

// The overlay stays while the network is checked, and the player learns whom to blame once that is known.
void qelFishMidLayer::onExceptionCaught(SocketStatus) {
    m_networkCheck.blameRefusal(*m_hall.get());
}

} // namespace NsQisk
