/*
 * Keeps the applicants for the bank and works out from them which buttons the own user gets.
 * Clicks only send requests through the mission sink; the list itself changes when the table hands
 * over a server message. Each such change ends in ApplyBankFlash(), which derives the own state,
 * sets the buttons and redraws the rows of an open panel.
 */
#include "Betting/BankerQueue.h"

#include "Betting/InfoPanels.h"
#include "Core/PopupLayer.h"
#include "engine/Layout.h"
#include "engine/Widget.h"
#include "net/NetUtil.h"

using namespace engine;

namespace {

constexpr const char* kApplyButton = "Panel_ApplyBank/Button_up";
constexpr const char* kLeaveButton = "Panel_ApplyBank/Button_down";
constexpr const char* kOuterLeaveButton = "Button_DownBank";
constexpr const char* kCancelButton = "Panel_ApplyBank/Button_cancel";
constexpr const char* kGrabButton = "Panel_ApplyBank/Button_Qiang";

enum class ApplyButton { Apply, Leave, Cancel, Grab };

constexpr std::pair<const char*, ApplyButton> kButtons[] = {{kApplyButton, ApplyButton::Apply},
                                                            {kLeaveButton, ApplyButton::Leave},
                                                            {kOuterLeaveButton, ApplyButton::Leave},
                                                            {kCancelButton, ApplyButton::Cancel},
                                                            {kGrabButton, ApplyButton::Grab}};

// Takes the popup's answer; anything but OK sends nothing.
void ApplyQiangBank(const MissionSink& request, int button) {
    if (button == POPUP_OK)
        request(TableMission::GrabBanker);
}

// The server decides whether the player may, and what it costs.
void OnBtnApplyBankEvent(const MissionSink& request, ApplyButton button) {
    switch (button) {
    case ApplyButton::Apply:
        return request(TableMission::ApplyBanker);
    case ApplyButton::Leave:
        return request(TableMission::CancelBanker);
    case ApplyButton::Cancel:
        return request(TableMission::None);
    case ApplyButton::Grab:
        // bind_front() stores its own copy of the request, so the callback does not depend on the
        // reference passed in here.
        PopupLayer::showPopup(" 花费2000000金币抢庄？ ", POPUP_OK | POPUP_CANCEL,
                              std::bind_front(ApplyQiangBank, request));
        return;
    }
}

} // namespace

BankerQueue::BankerQueue(Node* root, const TableFrame& table, const BettingRound& round, const MissionSink& request)
    : m_table(table), m_round(round), m_root(root), m_panel(findChild(root, "Panel_ApplyBank")) {
    for (const char* button : {"Button_UpBank", "Panel_ApplyBank/Button_hide"})
        bindClick(root, button, [this] { OpenApplyBank(); });
    // The request is captured by value, because the click handlers live on after the constructor's
    // caller may have dropped its argument.
    for (const auto& [name, button] : kButtons)
        bindClick(root, name, [request, button] { OnBtnApplyBankEvent(request, button); });
    // Hidden from the start, as nobody is queued yet; ApplyBankFlash() decides from then on.
    findChild(root, kOuterLeaveButton)->setVisible(false);
}

void BankerQueue::OpenApplyBank() {
    if (toggle(m_panel))
        ApplyBankFlash();
}

void BankerQueue::OnSubUserApplyBanker(std::uint16_t chair) {
    append(chair);
    ApplyBankFlash();
}

void BankerQueue::OnSubUserCancelBanker(std::string_view nickname) {
    remove(nickname);
    ApplyBankFlash();
}

// Rebuilds the list from nothing, so entries missing from the new one disappear. The result is
// true only on the step from another grabber to the own user: lists that name me, me, another, me
// give true, false, false, true.
bool BankerQueue::replace(std::span<const wire::U16> chairs, std::uint16_t grabber) {
    m_ApplyUserArray.clear();
    for (const std::uint16_t chair : chairs)
        append(chair);
    ApplyBankFlash();
    const bool grabbed = m_table.IsCurrentUser(grabber);
    const bool grabbedBefore = std::exchange(m_bGrabbedByMe, grabbed);
    return grabbed && !grabbedBefore;
}

// The new banker no longer waits, so his entry goes. With a vacant bank nobody is removed, but the
// buttons are still worked out anew.
void BankerQueue::onBankerChanged() {
    if (const tagUserInfo* banker = m_table.GetTableUserItem(m_round.m_wBankerUser))
        remove(banker->szNickName.view());
    ApplyBankFlash();
}

// The server's queue has no more places than this, however many applications it announces.
void BankerQueue::append(std::uint16_t chair) {
    constexpr std::size_t kMostApplicants = 100;
    if (m_ApplyUserArray.size() >= kMostApplicants)
        return;
    // A chair without a known user is skipped. The entry holds copies, so its row does not change
    // with the user's later score.
    if (const tagUserInfo* user = m_table.GetTableUserItem(chair))
        m_ApplyUserArray.push_back({std::string(user->szNickName.view()), user->lScore, user->cbGender});
}

void BankerQueue::remove(std::string_view nickname) {
    std::erase_if(m_ApplyUserArray, [nickname](const tagApplyUser& user) { return user.szNickName == nickname; });
}

void BankerQueue::ApplyBankFlash() {
    const bool hasUsers = !m_table.users().empty();
    // An entry holds no chair or user number, so the own application is found by nickname.
    const bool queued = std::ranges::count(m_ApplyUserArray, m_table.me().szNickName.view(), &tagApplyUser::szNickName);
    // While no users are known the previous state stands, and all the buttons below are hidden.
    // The banker is tested first, so the seat outranks an entry in the queue.
    if (hasUsers)
        m_cbApplyState = m_table.IsCurrentUser(m_round.m_wBankerUser) ? State::Banker
                         : queued                                     ? State::Queued
                                                                      : State::Outside;

    const bool outside = m_cbApplyState == State::Outside;
    findChild(m_root, kApplyButton)->setVisible(hasUsers && outside);
    for (const char* button : {kLeaveButton, kOuterLeaveButton, kGrabButton})
        findChild(m_root, button)->setVisible(hasUsers && !outside);
    findChild(m_root, kCancelButton)->setVisible(false);
    // The banker sees this button like a queued player does, but cannot press it.
    findChild<Widget>(m_root, kGrabButton)->setEnabled(m_cbApplyState != State::Banker);
    // A closed panel is not drawn; OpenApplyBank() comes through here when it opens and catches
    // up.
    if (m_panel->isVisible())
        showRows();
}

void BankerQueue::showRows() {
    // Names are converted only for display. The list keeps the server's bytes, which remove()
    // compares with the nicknames in later messages.
    std::vector<UserRow> rows;
    if (!m_table.users().empty())
        for (const tagApplyUser& user : m_ApplyUserArray)
            rows.push_back({NetUtil::ansi2utf8(user.szNickName), user.lScore, user.cbGender});
    showUserRows(findChild<ScrollView>(m_panel, "ScrollView"), rows, 300, 0);
}
