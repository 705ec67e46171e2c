/*
 * Lists the rooms of the chosen game and takes the player from a row to a table. A press stores
 * its row and starts a mission; the requester calls doMission, which sends the question, and hands
 * the replies to onAnswer, which sorts them by subcommand. Rankings and online counts come as data
 * messages followed by a finish message, which ends the mission. Entering a room sends no message
 * of its own and only schedules the move to the table.
 */
#include "Hall/RoomScene.h"

#include "Core/GlobalUnit.h"
#include "Core/Helpers.h"
#include "Core/PagedScrollView.h"
#include "Core/PopupLayer.h"
#include "Core/ShadeLayer.h"
#include "Core/WebLayer.h"
#include "Core/Widgets.h"
#include "Hall/MatchInfoLayer.h"
#include "Hall/RoomItem.h"
#include "Hall/TableScenes.h"
#include "engine/Audio.h"
#include "engine/Director.h"

using namespace engine;

namespace {

constexpr Size kPageSize{673, 334};
constexpr std::size_t kRowsPerPage = 5;
constexpr float kRowHeight = 66;
// Keeps the number of rows within the 16-bit count that opens the query.
constexpr std::size_t kMostOnlineQueries = 1024;

// Entering a room asks for nothing, and waits for nothing.
constexpr HallAnswer kAnswers[] = {
    {Room::MISSION_MATCH_INFO, kMatchRankItem},
    {Room::MISSION_MATCH_INFO, kMatchRankFinish},
    {Room::MISSION_ONLINE_COUNTS, {MAIN_HALL_LIST, SUB_HALL_ONLINE_COUNTS, sizeof(wire::U16)}},
    {Room::MISSION_ONLINE_COUNTS, {MAIN_HALL_LIST, SUB_HALL_ONLINE_FINISH}},
};

} // namespace

Scene* Room::createScene() {
    return Scene::create(engine::create<Room>(&Room::init));
}

bool Room::init() {
    m_requester = HallRequester::addTo(this, *this, kAnswers,
                                       {.marksFailures = true, .rearmsAfterTimeOut = false, .reportsErrors = false});
    buildHeader();
    buildRows();
    m_ranking = hidden(add(MatchInfoLayer::create(this), {}, 5));
    setKeyListener([this](KeyCode key) { onKeyReleased(key); });
    return true;
}

void Room::buildHeader() {
    const Vec2 centre = visibleCentre();
    const std::uint16_t kind = session().m_wGameKindID;
    addSprite(this, "room/bg_Room.png", centre);
    addSprite(this, "room/pic_RoomState.png", centre + Vec2{135, 152}, 1)->setVisible(kind != KIND_QISK);
    addButton(this, "common/bt_Back", centre + Vec2{-300, 213}, [this] { menuBackCallback(); });
    addSprite(this, fmt::format("room/pic_RoomName_{}.png", kind), centre + Vec2{0, 214});
    Button* rules = addButton(this, "room/bt_MatchRule", centre + Vec2{302, 214}, [this] { menuMatchRuleCallback(); });
    rules->setVisible(kind == KIND_QISK);
}

void Room::buildRows() {
    Node* container = Node::create();
    // The server list has no separate length here: a null server marks its end.
    for (std::size_t index = 0; tagGameServer* server = session().GetGameServer(index); ++index)
        if (server->wKindID == session().m_wGameKindID) {
            // m_rows holds the rows placed so far, so only matching servers take up a place: the
            // first three stand at 269, 203 and 137.
            const Vec2 corner{13, 269 - kRowHeight * static_cast<float>(m_rows.size())};
            m_rows.push_back(container->add(RoomItem::create(this, server), corner));
        }
    // Rounds up to whole pages: 5 rows need one page, 6 need two, and an empty list still gets
    // one.
    const std::size_t pages = std::max<std::size_t>(1, (m_rows.size() + kRowsPerPage - 1) / kRowsPerPage);
    container->setContentSize({kPageSize.width, kPageSize.height * static_cast<float>(pages)});
    add(PagedScrollView::create(kPageSize, container), {64, 36}, 1);
}

void Room::menuEnterRoomCallback(RoomItem* row) {
    // Once the move to the table is scheduled the chosen row must not change, because OnEnterGame
    // reads it later.
    if (isScheduled(&Room::OnEnterGame))
        return;
    m_chosenRow = row;
    // A ranking still under way is not worth waiting for: the player is on the way to a table.
    m_requester->cancel();
    activeMission(MISSION_ENTER_GAME);
}

void Room::menuEnterMatchCallback(RoomItem* row) {
    if (isScheduled(&Room::OnEnterGame))
        return;
    // Must be set before the mission starts, since sendGetMatchInfo takes the server number from
    // this row.
    m_chosenRow = row;
    activeMission(MISSION_MATCH_INFO);
}

void Room::menuMatchRuleCallback() {
    if (!m_matchRules)
        m_matchRules = add(WebLayer::create("login/browser_title_matchrule.png"), {}, WebLayer::kZOrder);
    m_matchRules->loadFile("GameRulePage/MatchMaiden.html");
}

void Room::menuBackCallback() {
    // Without this a table could still be opened after the player has chosen to leave.
    unschedule(&Room::OnEnterGame);
    m_requester->finish();
    director().popScene();
}

void Room::onKeyReleased(KeyCode key) {
    // While a message box is open the key does not leave the room list.
    if (key != KeyCode::Back || PopupLayer::isPopupShow())
        return;
    base::log("Room keyreleased");
    playClick();
    menuBackCallback();
}

void Room::doMission(int mission) {
    m_requester->overlay()->setVisible(false);
    switch (mission) {
    case MISSION_MATCH_INFO:
        return sendGetMatchInfo();
    case MISSION_ONLINE_COUNTS:
        return sendGetOnline();
    case MISSION_ENTER_GAME:
        return sendEnterGame();
    }
}

void Room::sendGetMatchInfo() {
    // Items left from an earlier query would be counted with the new ones and spoil the size test
    // in onRankFinish.
    m_rankItems.clear();
    m_requester->connection().sendData(MAIN_HALL_USER, SUB_HALL_MATCH_RANK_QUERY,
                                       CMD_MatchRankQuery{m_chosenRow->GetGameServer()->wServerID});
}

void Room::sendGetOnline() {
    session().m_dwGetOnlineTime = TimeNow();
    // The query is the number of rows followed by one server number for each. The smaller of the
    // two limits is taken because first() must not ask for more elements than there are.
    const auto rows = std::span(m_rows).first(std::min(m_rows.size(), kMostOnlineQueries));
    wire::Writer query;
    query.add(wire::U16(static_cast<std::uint16_t>(rows.size())));
    for (const RoomItem* row : rows)
        query.add(row->GetGameServer()->wServerID);
    m_requester->connection().sendData(MAIN_HALL_LIST, SUB_HALL_GET_ONLINE, query.bytes());
}

void Room::sendEnterGame() {
    // There is no reply to wait for, so the mission ends at once. The table opens a tenth of a
    // second later, and until then the scheduled call blocks further presses on the rows.
    m_requester->finish();
    audio().stopBackgroundMusic();
    scheduleOnce(&Room::OnEnterGame, 0.1f);
}

// A table that cannot be made leaves the player here, as a kind that has no table does.
void Room::OnEnterGame(float) {
    session().m_nTryIndex = 0;
    // The session is told of the server before the table scene is made, so that the choice is
    // already in place while the scene is built.
    session().SetCurrentGameServer(m_chosenRow->GetGameServer());
    const std::uint16_t kind = m_chosenRow->GetGameServer()->wKindID;
    if (Scene* table = openScreen([kind] { return createTableScene(kind); }))
        director().pushScene(table);
}

void Room::onAnswer(int, TCP_Command command, wire::Payload payload) {
    switch (command.wSubCmdID) {
    case SUB_HALL_MATCH_RANK_ITEM:
        return onRankItem(payload.padded<tagMatchRankItem>());
    case SUB_HALL_MATCH_RANK_FINISH:
        return onRankFinish();
    case SUB_HALL_ONLINE_COUNTS:
        return onOnlineCounts(payload);
    case SUB_HALL_ONLINE_FINISH:
        return onOnlineFinish();
    }
}

void Room::onRankItem(const tagMatchRankItem& item) {
    // One too many is enough to know that the list is wrong.
    if (m_rankItems.size() <= MatchInfoLayer::kRows)
        m_rankItems.push_back(item);
}

// The ranking is shown only when exactly kRows items came. With fewer, or with the one extra that
// onRankItem lets in, the mission ends and the page is not shown.
void Room::onRankFinish() {
    m_requester->finish();
    if (m_rankItems.size() == MatchInfoLayer::kRows)
        m_ranking->show(std::span(m_rankItems).first<MatchInfoLayer::kRows>());
}

void Room::onOnlineCounts(wire::Payload payload) {
    const auto count = payload.head<wire::U16>();
    const auto entries = payload.from(sizeof(wire::U16)).list<tagOnLineInfo>();
    // Both values may be missing and are tested before they are read. A message whose announced
    // count differs from its entries is dropped whole, so no server is updated from it.
    if (!count || !entries || !base::verify(entries->size() == *count, "as many online counts as announced"))
        return;
    // The counts go into the session's server list, which the rows point into. An entry with an
    // unknown server number changes nothing, and the pictures follow only in onOnlineFinish.
    for (const tagOnLineInfo& entry : *entries)
        for (std::size_t index = 0; tagGameServer* server = session().GetGameServer(index); ++index)
            if (server->wServerID == entry.wServerID)
                server->dwOnLineCount = entry.dwOnLineCount;
}

void Room::onOnlineFinish() {
    m_requester->finish();
    for (RoomItem* row : m_rows)
        row->updateOnLineCount();
}
