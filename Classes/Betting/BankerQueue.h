// The players who wait for the banker's seat, as the server tells of them, and the panel with the buttons to join,
// leave and jump the queue.
#pragma once

#include "Betting/BettingRound.h"
#include "Betting/TableMission.h"
#include "Table/TableFrame.h"

class BankerQueue {
public:
    enum class State { Outside, Queued, Banker };

    BankerQueue(engine::Node* root, const TableFrame& table, const BettingRound& round, const MissionSink& request);
    BankerQueue(const BankerQueue&) = delete;

    /// The own user's, as of the last change to the queue.
    State state() const { return m_cbApplyState; }

    void OnSubUserApplyBanker(std::uint16_t chair);
    /// The server names the leaver by nickname, so namesakes go too.
    void OnSubUserCancelBanker(std::string_view nickname);
    /// The whole queue, which the server sends again whenever it changes, with the player who has grabbed the seat.
    /// True when that is the own user and the list before named someone else or nobody: the moment to pay for it.
    bool replace(std::span<const wire::U16> chairs, std::uint16_t grabber);
    void onBankerChanged();

private:
    struct tagApplyUser {
        std::string szNickName; ///< GBK
        std::int64_t lScore;
        std::uint8_t cbGender;
    };

    void OpenApplyBank();
    void append(std::uint16_t chair);
    void remove(std::string_view nickname);
    void ApplyBankFlash();
    void showRows();

    const TableFrame& m_table;
    const BettingRound& m_round;
    engine::Node* m_root;
    engine::Node* m_panel;
    std::vector<tagApplyUser> m_ApplyUserArray;
    State m_cbApplyState = State::Outside;
    /// The last list named the own user as the grabber.
    bool m_bGrabbedByMe = false;
};
