// The session: what one screen learns and a later one needs. It is made on first use, released by the application
// object, and used on the main thread only. Texts are GBK, as the servers sent them, unless noted.
#pragma once

#include "net/NetDelegate.h"
#include "protocol/Common.h"

#include <atomic>
#include <memory>
#include <string>

namespace engine {
class Scene;
}

struct tagUserData {
    std::uint32_t dwUserID = 0;
    std::uint32_t dwGameID = 0; ///< the number that the player sees
    std::uint32_t dwExtraID1 = 0;
    std::uint32_t dwExtraID2 = 0;
    wire::Text<32> szAccounts;
    wire::Text<32> szNickName;
    wire::Md5Text szPassword;
    wire::Md5Text szInsurePass;
    std::int64_t lScore = 0;
    std::int64_t lInsure = 0;
    std::uint32_t dwExtraValue1 = 0;
    std::uint8_t cbGender = 0;
    std::uint8_t cbMemberLevel = 0;
    wire::Text<128> szSignature; ///< UTF-8
    std::uint32_t dwExtraValue2 = 0;
    wire::Text<32> szExtraText;
    std::uint8_t cbExtraKind = 0;
    wire::Text<16> szExtraData;
    std::uint16_t wFaceIndex = 0;
    std::uint32_t dwExtraValue3 = 0;
    std::uint8_t cbExtraFlag = 0;
    wire::Text<33> szLogonTicket;
};

struct tagPersonalInfo {
    std::uint32_t dwUserID = 0;
    wire::Text<256> szDescribe2;
    wire::Text<16> szRealName;
    wire::Text<33> szDescribe6;
    wire::Text<12> szMobilePhone;
    wire::Text<16> szDescribe4;
    wire::Text<33> szDescribe5;
    wire::Text<19> szPassPortID;
};

class CGlobalUnit {
public:
    static constexpr int kMostHallAddresses = 10;

    static CGlobalUnit* GetInstance();
    static void Release();

    CGlobalUnit();

    void ResetUserInfoData();
    void UpdateGlobalUserScore(std::int64_t score, std::int64_t insure);

    // The rooms. An entry keeps its address until the list is reset.
    void ResetGameServer();
    void AddGameServer(const tagGameServer& server);
    void SortGameServer();
    /// Null beyond the end of the list.
    tagGameServer* GetGameServer(std::size_t index) const;
    std::size_t GetGameServerCount() const { return m_GameServerList.size(); }
    std::size_t GetGameServerCount(std::uint16_t kind) const;
    void SetCurrentGameServer(tagGameServer* server) { m_pCurrentGameServer = server; }
    tagGameServer* GetCurrentGameServer() const { return m_pCurrentGameServer; }

    // The hall's addresses after log-on.
    /// Takes the log-on reply's list, shuffled so that the players spread over the servers. A reply that lists none
    /// leaves `answeredBy`, the server that sent it, as the one address.
    void SetHallAddresses(std::span<const wire::U32, kMostHallAddresses> addresses, std::uint32_t count,
                          std::uint32_t answeredBy);
    /// The hall address in use at the hall's port, or at a room's.
    InetAddress GetHallAddress() const;
    InetAddress GetServerAddress(std::uint16_t port) const;
    /// Starts connecting to the next address. False, with the list rewound, when all have been tried.
    bool TryConnect(NetDelegate* connection);

    tagUserData m_UserData;
    tagPersonalInfo m_PersonalInfo;
    tagInsureInfo m_InsureInfo;
    wire::Text<64> m_szLocalArea;
    bool m_bLowCoin = false;     ///< a game server has refused the player for want of coins
    bool m_bSwitchTable = false; ///< the player was moved off a match table and waits for the next
    std::uint16_t m_wGameKindID = 0;
    std::uint8_t m_byLogonKind = 0;
    /// 1 while WeChat is asked to bind an account, 0 for a log-in. The WeChat callback reads it on its own thread.
    std::atomic<std::uint8_t> m_cbWxBind = 0;

    std::string m_strLogonServer;
    std::vector<std::string> m_vServerIP; ///< where the log-on fails over to
    std::uint32_t m_dwCurrentIP = 0;      ///< in network byte order; also the host of every game server
    int m_nTryIndex = 0;
    std::array<std::uint32_t, kMostHallAddresses> m_dwServerIP{};
    int m_nServerIPCount = 0;
    int m_nLogonPort = 0;
    bool m_bIPv6 = false;
    std::int64_t m_dwGetOnlineTime = 0;
    engine::Scene* m_pHallScene = nullptr; ///< the bottom of the scene stack

private:
    std::vector<std::unique_ptr<tagGameServer>> m_GameServerList;
    tagGameServer* m_pCurrentGameServer = nullptr;
};

inline CGlobalUnit& session() {
    return *CGlobalUnit::GetInstance();
}

/// How long a hall server has to accept a connection, or to answer a log-on.
inline constexpr float kHallTimeOutSeconds = 1.5f;
/// How long a hall server may stay silent once a request after log-on has been written to it. A game server that
/// leaves a player waiting gets no longer.
inline constexpr float kHallReplySeconds = 10;

/// A connection to `address` with the operator's coding tables, not connected yet.
engine::RefPtr<NetDelegate> makeConnection(NetListener& listener, const InetAddress& address);
