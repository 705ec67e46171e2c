// The server's records of the two games with four hands of two cards and six areas. They differ only in two unused
// bytes of the end message.
#pragma once

#include "protocol/Betting.h"

namespace NsTwoCard {

using CMD_S_GameFree105 = NsBetting::LongGameFree;

using CMD_S_GameEnd105 = NsBetting::GameEnd<8, wire::Unread<2>>;
// The 8 card bytes are four hands of two. The second template argument adds 2 bytes to the 55 of
// `NsRedNine100`.
WIRE_SIZE(CMD_S_GameEnd105, 57);
WIRE_OFFSET(CMD_S_GameEnd105, cbCutCard, 10);
// The cut card ends at 11 and the two unread bytes follow it, which gives 13.
WIRE_OFFSET(CMD_S_GameEnd105, lBankerCurGameScore, 13);
WIRE_OFFSET(CMD_S_GameEnd105, wBankerTime, 29);
WIRE_OFFSET(CMD_S_GameEnd105, lMeCurGameScore, 33);

using CMD_S_StatusFree105 = NsBetting::StatusFree<32>;
WIRE_SIZE(CMD_S_StatusFree105, 78);

using CMD_S_StatusPlay105 = NsBetting::StatusPlay<6, 8, 32>;
WIRE_SIZE(CMD_S_StatusPlay105, 231);
// 32 more than in `NsOxBattle`, where it is 96: two more areas at 16 bytes each.
WIRE_OFFSET(CMD_S_StatusPlay105, lLimitScore, 128);
WIRE_OFFSET(CMD_S_StatusPlay105, lBankerCurGameScore, 165);
// 34 bytes remain from here to the end, against 42 in `NsOxBattle`, which matches the last
// template argument of 32 instead of 40.
WIRE_OFFSET(CMD_S_StatusPlay105, cbTimeLeave, 197);

using tagServerGameRecord105 = NsBetting::GameRecord<3>;
WIRE_SIZE(tagServerGameRecord105, 3);

using Records = NsBetting::RecordSet<CMD_S_GameFree105, CMD_S_GameEnd105, CMD_S_StatusFree105, CMD_S_StatusPlay105,
                                     NsBetting::LongApplyBanker, tagServerGameRecord105>;

} // namespace NsTwoCard

namespace NsRedNine100 {

using CMD_S_GameEnd9 = NsBetting::GameEnd<8>;
WIRE_SIZE(CMD_S_GameEnd9, 55);
// Without the unread bytes everything behind the cut card lies 2 lower than in `NsTwoCard`: 11 for
// 13, 27 for 29 and 31 for 33. The end message therefore needs its own type, while the other
// records are shared.
WIRE_OFFSET(CMD_S_GameEnd9, lBankerCurGameScore, 11);
WIRE_OFFSET(CMD_S_GameEnd9, wBankerTime, 27);
WIRE_OFFSET(CMD_S_GameEnd9, lMeCurGameScore, 31);

using CMD_S_GameFree9 = NsTwoCard::CMD_S_GameFree105;
using CMD_S_StatusFree9 = NsTwoCard::CMD_S_StatusFree105;
using CMD_S_StatusPlay9 = NsTwoCard::CMD_S_StatusPlay105;
using tagServerGameRecord9 = NsTwoCard::tagServerGameRecord105;

using Records = NsBetting::RecordSet<CMD_S_GameFree9, CMD_S_GameEnd9, CMD_S_StatusFree9, CMD_S_StatusPlay9,
                                     NsBetting::LongApplyBanker, tagServerGameRecord9>;

} // namespace NsRedNine100
