// One user at a table. The texts are GBK.
#pragma once

#include "protocol/Table.h"

struct tagUserInfo {
    /// Reads a user-enter message; nothing when it is too short.
    static std::optional<tagUserInfo> read(wire::Payload payload);

    std::uint32_t dwUserID = 0;
    std::uint32_t dwGameID = 0;
    std::uint32_t dwGroupID = 0;
    wire::Text<32> szNickName;
    wire::Text<32> szGroup;
    wire::Text<128> szSignature;
    std::uint16_t wFaceIndex = 0;
    std::uint32_t dwHeadExtra = 0;
    std::uint8_t cbGender = 0;
    std::uint8_t cbMemberLevel = 0;
    std::uint16_t wTableID = INVALID_TABLE;
    std::uint16_t wChairID = INVALID_CHAIR;
    std::uint8_t cbUserStatus = USER_STATUS_NULL;
    std::int64_t lScore = 0;
    std::int64_t lExtraScore = 0;
    std::array<std::uint32_t, 7> dwStatistics{};
    std::uint8_t cbSignedUp = 0;
};
