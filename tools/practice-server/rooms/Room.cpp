/*
 * Runs one game server: it checks who may enter, keeps one table per player and passes messages
 * and time on to the tables. A request is matched to its table by connection; without a table only
 * a log-on is accepted. Tables are never destroyed from inside their own calls: they merely come
 * to look deserted, and `closeDesertedTables` removes them at the end of each public event. A
 * player whose connection drops in a round therefore finds the same table again at the next
 * log-on.
 */
#include "practice-server/rooms/Room.h"

namespace practice {

namespace {

constexpr std::uint32_t kCapacity = 60;
constexpr std::uint16_t kTableNumbers = 100;
constexpr double kHeartbeatSeconds = 15;

// Fills the places from the top with falling scores: the first gets 10 * 8500 = 85000 points and a
// prize of 10000, the last 8500 and 1000. The bots are taken from index 10 down to 1, so at least
// eleven must exist, or `at` throws.
std::vector<Room::Place> firstRanking(World& world) {
    const std::vector<Account*> bots = world.accounts.bots();
    std::vector<Room::Place> ranking;
    for (std::uint32_t left = Room::kPlaces; left > 0; --left)
        ranking.push_back({bots.at(left), left * 8500, left * 1000});
    return ranking;
}

} // namespace

// The number counts the rooms already in the world, so the first is 1. The plan is kept by
// reference and must outlive the room.
Room::Room(World& world, Network& network, const RoomPlan& plan)
    : m_world(world), m_plan(plan), m_serverID(static_cast<std::uint16_t>(world.rooms.size() + 1)),
      m_port(network.listen(0, *this)), m_ranking(firstRanking(world)) {}

// With one player to a table, the count is bots plus tables: 24 bots and 2 tables show as 26.
tagGameServer Room::listing() const {
    return {.wKindID = m_plan.kindID,
            .wSortID = m_serverID,
            .wServerID = m_serverID,
            .wServerPort = m_port,
            .dwOnLineCount = static_cast<std::uint32_t>(m_world.accounts.bots().size() + m_tables.size()),
            .dwFullCount = kCapacity,
            .szServerName = toWire<32>(m_plan.name),
            .wServerType = m_plan.serverType,
            .lShownScore = m_plan.minimumScore};
}

// Exactly the minimum is enough: with a minimum of 1000, a score of 1000 passes and 999 is
// refused.
bool Room::checkCanPay(const Account& player, Connection& client) const {
    if (player.score >= m_plan.minimumScore)
        return true;
    client.sendResult(MAIN_GR_USER, SUB_GR_REQUEST_REFUSED, CMD_GR_RequestRefused::kNotEnoughCoins,
                      fmt::format("您的金币不足 {}，不能在这个房间游戏。", m_plan.minimumScore));
    m_world.fault("a player with too few coins for the room");
    return false;
}

void Room::advance(double seconds) {
    m_sinceHeartbeat += seconds;
    const bool beats = m_sinceHeartbeat >= kHeartbeatSeconds;
    // The excess is dropped, not carried over, so one step of 40 seconds sends one heartbeat and
    // not two.
    if (beats)
        m_sinceHeartbeat = 0;
    for (const auto& [userID, table] : m_tables) {
        table->advance(seconds);
        if (beats && table->client())
            table->client()->send(MAIN_KERNEL, SUB_KERNEL_HEARTBEAT);
    }
    closeDesertedTables();
}

void Room::onRequest(const Request& request) {
    Table* table = tableOf(request.client);
    if (!table && request.is(MAIN_GR_LOGON, SUB_GR_LOGON_USER))
        logOn(request);
    else if (!table)
        request.fault("a message from somebody who is at no table");
    else if (request.is(MAIN_GR_USER, SUB_GR_CHANGE_TABLE))
        changeTable(request, *table);
    else
        table->receive(request);
    closeDesertedTables();
}

void Room::onClosed(Connection& client) {
    if (Table* table = tableOf(client))
        table->detach();
    closeDesertedTables();
}

Account* Room::identify(const Request& request, const CMD_GR_LogonUser& logon) const {
    // The user id is signed as a signed number: 4294967295 goes into the text as -1. The order of
    // the four parts matters.
    const std::string signedText =
        fmt::format("{}{}{}{}", static_cast<std::int32_t>(logon.dwUserID.get()), logon.szPassword.view(),
                    logon.szMachineID.view(), logon.szLogonTicket.view());
    Account* account = m_world.accounts.find(&Account::userID, logon.dwUserID.get());
    const auto refuse = [&](std::string_view what, std::string_view text) {
        request.refuse(what, SUB_GR_LOGON_FAILURE, text);
        return nullptr;
    };
    // The digest is tested before `account` is, which may still be null here.
    if (logon.szLogonCheck.view() != NetUtil::md5(signedText))
        return refuse("wrong check text", "登录信息校验失败，请重新登录。");
    if (!account || account->password != logon.szPassword.view())
        return refuse("wrong password", "帐号或密码不正确，请重新登录。");
    if (account->ticket != logon.szLogonTicket.view())
        return refuse("wrong ticket", "登录凭证已失效，请重新登录。");
    if (logon.wKindID != m_plan.kindID)
        return refuse("wrong game kind", "这个房间不是您选择的游戏。");
    // Without this, `openTable` would call a null function pointer.
    if (!m_plan.openTable)
        return refuse("the room has no game", "这个房间暂未开放。");
    return account;
}

void Room::logOn(const Request& request) {
    const auto logon = request.read<CMD_GR_LogonUser>();
    Account* player = logon ? identify(request, *logon) : nullptr;
    if (!player)
        return;
    // A player who comes back to a kept table skips the coin check, since they are already in its
    // game.
    const auto kept = m_tables.find(player->userID);
    if (kept == m_tables.end() && !checkCanPay(*player, request.client))
        return;
    request.client.send(MAIN_GR_CONFIG, SUB_GR_CONFIG_SERVER);
    request.client.send(MAIN_GR_CONFIG, SUB_GR_CONFIG_FINISH);
    // The table is opened before it has a connection, so seating sends nothing; `attach` then
    // announces everybody at once.
    Table& table = kept == m_tables.end() ? openTable(*player) : *kept->second;
    table.attach(request.client);
    table.finishLogon();
}

void Room::changeTable(const Request& request, Table& table) {
    if (!request.hasSize(0))
        return;
    if (table.holdsPlayer())
        return request.refuse("changing table during a round", SUB_GR_REQUEST_REFUSED, "游戏进行中，不能换桌。");
    table.close();
    // Storing the new table destroys the old one, so `table` must not be used after this line. The
    // account outlives it, as it belongs to the world. `finishLogon` is left out because this
    // connection has already had it.
    openTable(table.player()).attach(request.client);
}

Table& Room::openTable(Account& player) {
    const auto& table = m_tables[player.userID] = m_plan.openTable({m_world, *this, player, m_nextTableID});
    // Numbers run from 0 to 99 and then start again. The map goes by user id, so a repeated number
    // replaces no table.
    m_nextTableID = static_cast<std::uint16_t>((m_nextTableID + 1) % kTableNumbers);
    table->open();
    return *table;
}

Table* Room::tableOf(const Connection& client) const {
    for (const auto& [userID, table] : m_tables)
        if (table->client() == &client)
            return table.get();
    return nullptr;
}

void Room::closeDesertedTables() {
    std::erase_if(m_tables, [](const auto& entry) {
        Table& table = *entry.second;
        // A lost connection alone is not enough: while the game holds the player, the table stays
        // and `advance` plays it on.
        const bool deserted = table.hasPlayerLeft() || (!table.client() && !table.holdsPlayer());
        if (deserted)
            table.close();
        return deserted;
    });
}

} // namespace practice
