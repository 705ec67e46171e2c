// The server's records of the many-player ox game: five hands of five cards, and four areas.
#pragma once

#include "protocol/Betting.h"

namespace NsOxBattle {

// Fits the shared betting templates to this game and bundles the results, with two small records
// defined here, into one `Records` type. The template arguments carry the game's card and area
// counts, and the checks pin the layouts they produce.
struct CMD_S_GameFree {
    std::uint8_t cbTimeLeave = 0;
};
WIRE_SIZE(CMD_S_GameFree, 1);

struct CMD_S_ApplyBanker {
    wire::U16 wApplyUser;
};
WIRE_SIZE(CMD_S_ApplyBanker, 2);

using CMD_S_GameEnd = NsBetting::GameEnd<25>;
WIRE_SIZE(CMD_S_GameEnd, 72);
WIRE_OFFSET(CMD_S_GameEnd, cbCutCard, 27);
WIRE_OFFSET(CMD_S_GameEnd, lBankerCurGameScore, 28);
WIRE_OFFSET(CMD_S_GameEnd, wBankerTime, 44);
WIRE_OFFSET(CMD_S_GameEnd, lMeCurGameScore, 48);

using CMD_S_StatusFree = NsBetting::StatusFree<40>;
WIRE_SIZE(CMD_S_StatusFree, 86);
WIRE_OFFSET(CMD_S_StatusFree, lLimitScore, 38);

using CMD_S_StatusPlay = NsBetting::StatusPlay<4, 25, 40>;
WIRE_SIZE(CMD_S_StatusPlay, 224);
WIRE_OFFSET(CMD_S_StatusPlay, lLimitScore, 96);
// 54 bytes behind `lLimitScore`, against 37 in the two-card games: the difference of 17 is 25 card
// bytes less 8.
WIRE_OFFSET(CMD_S_StatusPlay, lBankerCurGameScore, 150);
WIRE_OFFSET(CMD_S_StatusPlay, cbTimeLeave, 182);

using tagServerGameRecord = NsBetting::GameRecord<4>;
WIRE_SIZE(tagServerGameRecord, 4);

using Records = NsBetting::RecordSet<CMD_S_GameFree, CMD_S_GameEnd, CMD_S_StatusFree, CMD_S_StatusPlay,
                                     CMD_S_ApplyBanker, tagServerGameRecord>;

} // namespace NsOxBattle
