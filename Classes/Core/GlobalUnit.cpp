/*
 * Keeps the session's user data, the list of rooms and the list of hall addresses.
 * SetHallAddresses chooses m_dwCurrentIP, TryConnect moves it on when an address fails, and both
 * address getters build on it, so a change of hall server also changes the host for the rooms.
 * makeConnection takes such an address but leaves connecting to the caller.
 */
#include "Core/GlobalUnit.h"

#include "Core/GlobalConfig.h"
#include "base/Random.h"

namespace {

constexpr float kFailOverConnectSeconds = 1;

std::unique_ptr<CGlobalUnit> instance;

bool SortBySortID(const std::unique_ptr<tagGameServer>& first, const std::unique_ptr<tagGameServer>& second) {
    return first->wSortID < second->wSortID;
}

} // namespace

// Reads the options, so making the session also loads CGlobalConfig if that has not happened yet.
CGlobalUnit::CGlobalUnit()
    : m_strLogonServer(option("LogonServer")),
      m_nLogonPort(CGlobalConfig::GetInstance()->GetOption("LogonPort").asInt()) {}

CGlobalUnit* CGlobalUnit::GetInstance() {
    if (!instance)
        instance = std::make_unique<CGlobalUnit>();
    return instance.get();
}

void CGlobalUnit::Release() {
    instance.reset();
}

// The insurance info, the rooms and the addresses are left as they are.
void CGlobalUnit::ResetUserInfoData() {
    m_UserData = {};
    m_PersonalInfo = {};
}

void CGlobalUnit::UpdateGlobalUserScore(std::int64_t score, std::int64_t insure) {
    m_UserData.lScore = score;
    m_UserData.lInsure = insure;
}

void CGlobalUnit::ResetGameServer() {
    // The current room points into the list, so it is cleared along with it. Pointers from
    // GetGameServer end here too.
    m_pCurrentGameServer = nullptr;
    m_GameServerList.clear();
}

void CGlobalUnit::AddGameServer(const tagGameServer& server) {
    // Each room is an object of its own, so growing or sorting the list moves only the pointers to
    // them.
    m_GameServerList.push_back(std::make_unique<tagGameServer>(server));
}

void CGlobalUnit::SortGameServer() {
    // Rooms with the same wSortID keep the order in which they were added.
    std::ranges::stable_sort(m_GameServerList, SortBySortID);
}

tagGameServer* CGlobalUnit::GetGameServer(std::size_t index) const {
    return index < m_GameServerList.size() ? m_GameServerList[index].get() : nullptr;
}

std::size_t CGlobalUnit::GetGameServerCount(std::uint16_t kind) const {
    return std::ranges::count_if(m_GameServerList, [kind](const auto& server) { return server->wKindID == kind; });
}

void CGlobalUnit::SetHallAddresses(std::span<const wire::U32, kMostHallAddresses> addresses, std::uint32_t count,
                                   std::uint32_t answeredBy) {
    std::ranges::copy(addresses, m_dwServerIP.begin());
    // The reply's count is limited before it is used as an index: 12 becomes 10.
    m_nServerIPCount = static_cast<int>(std::min<std::uint32_t>(count, kMostHallAddresses));
    // The server that sent a list without an address is the one that the later screens reach, and the only one.
    if (m_nServerIPCount == 0) {
        m_dwServerIP[0] = answeredBy;
        m_nServerIPCount = 1;
    }
    // Swaps as many random pairs as there are addresses. Both indexes stay below the count, so the
    // unused entries never get in. A pair may be the same entry twice, which changes nothing.
    for (int round = 0; round < m_nServerIPCount; ++round) {
        const int first = base::randomBelow(m_nServerIPCount);
        const int second = base::randomBelow(m_nServerIPCount);
        std::swap(m_dwServerIP[first], m_dwServerIP[second]);
    }
    m_nTryIndex = 0;
    m_dwCurrentIP = m_dwServerIP[0];
}

InetAddress CGlobalUnit::GetHallAddress() const {
    return GetServerAddress(static_cast<std::uint16_t>(m_nLogonPort));
}

InetAddress CGlobalUnit::GetServerAddress(std::uint16_t port) const {
    InetAddress address;
    address.setIp(m_dwCurrentIP);
    address.setPort(port);
    address.setIpV6(m_bIPv6);
    return address;
}

bool CGlobalUnit::TryConnect(NetDelegate* connection) {
    // With three addresses and index 0 in use, two calls start indexes 1 and 2 and the third
    // answers false. With a single address the first call does.
    if (m_nTryIndex >= m_nServerIPCount - 1) {
        m_nTryIndex = 0;
        return false;
    }
    m_dwCurrentIP = m_dwServerIP[++m_nTryIndex];
    // In network byte order the first byte in memory is the first number of the address, whatever
    // the machine's own order.
    const auto bytes = std::bit_cast<std::array<std::uint8_t, 4>>(m_dwCurrentIP);
    base::log("当前IP地址[{}]: {},{},{},{}", m_nTryIndex, bytes[0], bytes[1], bytes[2], bytes[3]);
    // Reads m_dwCurrentIP, so it must follow the step to the next address. The port is the hall's,
    // so this does not suit a connection to a room.
    connection->setInetAddress(GetHallAddress());
    connection->setSoTimeout(kFailOverConnectSeconds);
    connection->connect();
    // Tells only that an attempt has begun, not that it succeeded.
    return true;
}

engine::RefPtr<NetDelegate> makeConnection(NetListener& listener, const InetAddress& address) {
    auto* connection = engine::make<NetDelegate>(CGlobalConfig::GetInstance()->GetSharedTables().frame, listener);
    connection->setInetAddress(address);
    return connection;
}
