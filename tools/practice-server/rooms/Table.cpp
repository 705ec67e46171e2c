/*
 * Seats one player among bots and is the channel between the game and that player's connection.
 * The room opens the table first and attaches a connection afterwards; the game's own messages
 * begin once the client has asked for the scene. Thinking time and the game's waits run on
 * `m_timers`, which moves only when the room advances it or when `onClose` runs it ahead. The
 * seats, the player's chair and the connection are separate state, so a game can go on while
 * nobody is connected.
 */
#include "practice-server/rooms/Table.h"

#include "net/PacketAide.h"

namespace practice {

namespace {

constexpr float kShortestThought = 0.6f;
constexpr float kLongestThought = 1.6f;
constexpr std::int64_t kLeastBotScore = kStartingScore / 10;
/// How far the clock may run ahead to end a round that the player has left.
constexpr double kLongestRound = 3600;

} // namespace

Table::Table(const TableSetup& setup, Chair chairCount)
    : m_world(setup.world), m_room(setup.room), m_player(setup.player), m_tableID(setup.tableID), m_seats(chairCount) {}

void Table::onOpen() {
    seatPlayer(static_cast<Chair>(random().below(chairCount())));
    fillWithBots();
}

// The old connection is told and closed while it is still `m_client`, since `send` goes there. The
// new one has no scene yet, so game messages are held back until it asks.
void Table::attach(Connection& client) {
    if (m_client) {
        sendSystemMessage(CMD_GR_SystemMessage::CLOSE_GAME, "您的帐号已在别处进入这个房间。");
        m_client->close();
    }
    m_client = &client;
    m_clientHasScene = false;
    announceUsers();
}

void Table::finishLogon() {
    send(MAIN_GR_LOGON, SUB_GR_LOGON_FINISH);
    onLoggedOn();
}

void Table::detach() {
    m_client = nullptr;
}

// The bots' leaving is sent first, while there is a connection, and is skipped when the player has
// already left. Detaching before `onClose` keeps the rounds that are run ahead from reaching the
// client.
void Table::close() {
    for (Chair chair = 0; chair < chairCount(); ++chair)
        if (isBot(chair) && !m_playerLeft)
            sendStatus(*occupant(chair), USER_STATUS_FREE);
    detach();
    onClose();
}

void Table::onClose() {
    const double limit = m_timers.now() + kLongestRound;
    // The body is empty because `runNext` does the work. The loop ends when the game lets go of
    // the player, when there is nothing left to run, or after an hour of table time.
    while (holdsPlayer() && m_timers.now() < limit && m_timers.runNext()) {
    }
}

void Table::receive(const Request& request) {
    request.check(dispatch(request), "a message that this table does not know");
}

// True means that the message is known, even if its handler refused the contents. A game message
// from a player without a chair falls through to `onOtherMessage`.
bool Table::dispatch(const Request& request) {
    if (request.is(MAIN_GR_FRAME, SUB_GR_CLIENT_OPTION))
        onClientOption(request);
    else if (request.is(MAIN_GR_FRAME, SUB_GR_USER_CHAT))
        onChat(request);
    else if (request.is(MAIN_GR_USER, SUB_GR_USER_STANDUP))
        onStandUp(request);
    else if (request.main == MAIN_GR_GAME && m_playerChair != INVALID_CHAIR)
        return onGameMessage(request);
    else
        return onOtherMessage(request);
    return true;
}

void Table::onClientOption(const Request& request) {
    const auto option = request.read<CMD_GR_ClientOption>();
    if (!option || !request.check(option->cbFixed == CMD_GR_ClientOption().cbFixed, "wrong option bytes") ||
        !request.check(m_playerChair != INVALID_CHAIR, "scene wanted without a seat"))
        return;
    // Set before the call, or `sendGame` would drop what the game sends from within
    // `onSceneWanted`.
    m_clientHasScene = true;
    onSceneWanted();
}

void Table::onStandUp(const Request& request) {
    const auto standUp = request.read<CMD_GR_UserStandUp>();
    if (standUp && request.check(standUp->dwUserID == m_player.userID && standUp->wTableID == m_tableID &&
                                     standUp->wChairID == m_playerChair,
                                 "standing up from another seat"))
        dismissPlayer();
}

void Table::onChat(const Request& request) {
    const auto chat = request.read<CMD_GR_SendChat>();
    if (!chat)
        return;
    // The ending zero is counted in the length: "abc" goes out as 4 bytes. The text is passed back
    // in the client's own encoding, unconverted.
    const std::string line = std::string(chat->szChatString.view()) + '\0';
    const CMD_GR_UserChat head{static_cast<std::uint16_t>(line.size()), chat->dwColor, m_player.userID,
                               chat->dwTargetUserID};
    send(MAIN_GR_FRAME, SUB_GR_USER_CHAT, wire::Writer().add(head).add(wire::bytesOfText(line)).bytes());
}

Timers::Id Table::afterThinking(std::function<void()> move) {
    return m_timers.after(random().between(kShortestThought, kLongestThought), std::move(move));
}

// `m_playerChair` and the seat are both filled before `announce`, which reads the seat.
void Table::seatPlayer(Chair chair) {
    m_playerChair = chair;
    m_seats.at(chair) = {&m_player, USER_STATUS_SIT};
    announce(chair);
}

Account& Table::seatBot(Chair chair) {
    // Only the bots at this table are ruled out, so the same bot can sit at several tables at
    // once.
    std::vector<Account*> free = m_world.accounts.bots();
    for (const Seat& seat : m_seats)
        std::erase(free, seat.account);
    Account* bot = free.at(random().below(static_cast<int>(free.size())));
    seatBot(chair, *bot);
    return *bot;
}

void Table::seatBot(Chair chair, Account& bot) {
    m_seats.at(chair) = {&bot, USER_STATUS_SIT};
    announce(chair);
}

void Table::fillWithBots() {
    for (Chair chair = 0; chair < chairCount(); ++chair)
        if (!occupant(chair))
            seatBot(chair);
}

void Table::removeBot(Chair chair) {
    // The status goes out while the seat still has its bot; once cleared, there would be no
    // account to name.
    setStatus(chair, USER_STATUS_FREE);
    m_seats.at(chair) = {};
}

// The chair must be occupied, as the occupant is dereferenced.
void Table::setStatus(Chair chair, std::uint8_t status) {
    m_seats.at(chair).status = status;
    sendStatus(*occupant(chair), status);
}

// Only marks the player as gone. The seat stays filled, and the room closes the table after the
// current request or step.
void Table::dismissPlayer() {
    sendStatus(m_player, USER_STATUS_FREE);
    m_playerLeft = true;
}

void Table::settle(Chair chair, std::int64_t change) {
    Account& account = *occupant(chair);
    // A score of 500 with a change of -800 becomes 0. The player stays there, while a bot goes on
    // to exactly `kStartingScore`.
    account.score = std::max<std::int64_t>(account.score + change, 0);
    if (account.isBot && account.score < kLeastBotScore)
        account.score += kStartingScore;
}

void Table::announceUsers() {
    // Most tables clear the other seats on the player's own record.
    announce(m_playerChair);
    for (Chair chair = 0; chair < chairCount(); ++chair)
        if (isBot(chair))
            announce(chair);
}

void Table::announceUsers(std::uint8_t status) {
    for (Seat& seat : m_seats)
        if (seat.account)
            seat.status = status;
    announceUsers();
}

// `INVALID_CHAIR` stands for the player without a seat, who is announced as free and with no
// table.
void Table::announce(Chair chair) {
    const bool seated = chair != INVALID_CHAIR;
    const Account& account = seated ? *occupant(chair) : m_player;
    tagUserEnterHead head{.dwGameID = account.gameID,
                          .dwUserID = account.userID,
                          .wFaceIndex = account.face,
                          .cbGender = account.gender,
                          .cbMemberLevel = account.memberLevel,
                          .wTableID = seated ? m_tableID : INVALID_TABLE,
                          .wChairID = chair,
                          .cbUserStatus = seated ? statusOf(chair) : USER_STATUS_FREE,
                          .lScore = account.score};
    // Has to run before the record is turned into bytes, or the game's changes to it would be
    // lost.
    describeUser(account, head);
    CSendPacketHelper message(wire::bytesOf(head));
    message.AddPacket(toWire<32>(account.nickname).view(), tagUserEnterHead::FIELD_NICKNAME);
    send(MAIN_GR_USER, SUB_GR_USER_ENTER, message.GetMessage());
}

void Table::sendStatus(const Account& account, std::uint8_t status) {
    send(MAIN_GR_USER, SUB_GR_USER_STATUS, CMD_GR_UserStatus{.dwUserID = account.userID, .cbUserStatus = status});
}

void Table::send(std::uint16_t main, std::uint16_t sub, wire::Bytes payload) {
    if (m_client)
        m_client->send(main, sub, payload);
}

void Table::sendGame(std::uint16_t sub, wire::Bytes payload) {
    if (m_clientHasScene)
        send(MAIN_GR_GAME, sub, payload);
}

void Table::sendSystemMessage(std::uint16_t type, std::string_view text) {
    // The length is taken after the conversion: two Chinese characters make 4 bytes in GBK, so 5
    // with the zero, where UTF-8 would give 7.
    const std::string gbk = NetUtil::utf82ansi(text) + '\0';
    const CMD_GR_SystemMessage head{type, static_cast<std::uint16_t>(gbk.size())};
    send(MAIN_GR_SYSTEM, SUB_GR_SYSTEM_MESSAGE, wire::Writer().add(head).add(wire::bytesOfText(gbk)).bytes());
}

} // namespace practice
