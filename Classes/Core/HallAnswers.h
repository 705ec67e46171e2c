// Which replies of the hall server answer which request of a screen. Each screen that makes hall requests keeps one
// table of them, so that a new request is added in one place. A reply that answers nothing under way, and one of the
// right command whose size cannot be read, is no answer: it changes nothing, and the request waits on until it is
// answered or ends as silence does.
#pragma once

#include "base/Log.h"
#include "protocol/Frame.h"
#include "protocol/Hall.h"

#include <limits>
#include <span>

/// A reply, by its command and the sizes at which its handler can read it.
struct HallReply {
    static constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();

    std::uint16_t main = 0;
    std::uint16_t sub = 0;
    std::size_t leastSize = 0;
    std::size_t mostSize = kAnySize;

    constexpr bool fits(TCP_Command command, std::size_t size) const {
        return command.wMainCmdID == main && command.wSubCmdID == sub && size >= leastSize && size <= mostSize;
    }
};

/// The results that many requests share: a code and, from byte 4, a text.
inline constexpr HallReply kOperateSuccess{MAIN_HALL_USER, SUB_HALL_OPERATE_SUCCESS, 4};
inline constexpr HallReply kOperateFailure{MAIN_HALL_USER, SUB_HALL_OPERATE_FAILURE, 4};
/// A match's ranking, which the room list and the fishing match's lobby ask for: rows of one size, then its end.
inline constexpr HallReply kMatchRankItem{MAIN_HALL_USER, SUB_HALL_MATCH_RANK_ITEM, sizeof(tagMatchRankItem),
                                          sizeof(tagMatchRankItem)};
inline constexpr HallReply kMatchRankFinish{MAIN_HALL_USER, SUB_HALL_MATCH_RANK_FINISH};

/// One row of a screen's table: a reply that answers, or is one of the parts of the answer to, a request.
struct HallAnswer {
    /// No row has it: while nothing is under way, nothing is an answer.
    static constexpr int kNoMission = 0;

    int mission = kNoMission;
    HallReply reply;
};

using HallAnswers = std::span<const HallAnswer>;

/// Whether the message answers `mission`. One that does not is logged, and is to be dropped.
inline bool isAnswer(HallAnswers table, int mission, TCP_Command command, std::size_t size) {
    for (const HallAnswer& row : table)
        if (row.mission == mission && row.reply.fits(command, size))
            return true;
    base::log("{}/{} of {} bytes answers no request", command.wMainCmdID.get(), command.wSubCmdID.get(), size);
    return false;
}
