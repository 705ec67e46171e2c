/*
 * Shows the questions and reports the answers through two callbacks. An offer of bets ends by a
 * button, by the timer or by `withdrawBets`; the first two share `OnAddScore`, so the automatic
 * bet takes the same path as a pressed one. `m_lTurnMaxScore` is the base for both the button
 * titles and the amounts sent.
 */
#include "OxTable/OxPrompts.h"

using namespace engine;

namespace {

constexpr std::int64_t kAutomaticDivisor = 8;

// In the order of `OxPrompts::Notice`.
constexpr std::pair<const char*, Vec2> kNotices[] = {{"gameres/pic_WaitCall.png", {0, 16}},
                                                     {"gameres/pic_WaitJetton.png", {0, 16}},
                                                     {"gameres/pic_WaitOpen.png", {0, 16}},
                                                     {"gameres/pic_SpecialCard.png", {180, -160}}};

} // namespace

OxPrompts::OxPrompts(const OxVariant& variant, Callbacks callbacks)
    : m_variant(variant), m_callbacks(std::move(callbacks)), m_callButtons(add(Node::create())) {
    addButton(m_callButtons, "gameres/bt_CallBanker", {-80, -90}, [this] { m_callbacks.banker(true); });
    addButton(m_callButtons, variant.declinePictures, {80, -90}, [this] { m_callbacks.banker(false); });
    // The index is signed because the first positions are negative: x runs -180, -60, 60, 180.
    for (int index = 0; index < std::ssize(m_betButtons); ++index)
        m_betButtons[index] = addButton(this, "gameres/bt_ScoreJetton", {-180 + 120 * index, -90},
                                        [this, index] { OnAddScore(m_variant.betDivisors[index]); });
    for (Button* button : m_betButtons)
        button->setTitleFontSize(20);
    for (std::size_t notice = 0; notice < m_notices.size(); ++notice)
        m_notices[notice] = addSprite(this, kNotices[notice].first, kNotices[notice].second);
    clear();
}

void OxPrompts::showCallButtons(bool shown) {
    m_callButtons->setVisible(shown);
}

std::int64_t OxPrompts::share(std::int64_t divisor) const {
    // Whole division, but at least 1: a highest bet of 1000 gives 125 for the divisor 8, and 5
    // gives 1 instead of 0. The divisor must not be 0.
    return std::max<std::int64_t>(1, m_lTurnMaxScore / divisor);
}

void OxPrompts::offerBets(std::int64_t highest, float seconds) {
    withdrawBets();
    // Has to be stored before the buttons are updated, since their titles are worked out from it.
    m_lTurnMaxScore = highest;
    UpdateScoreControl(true);
    scheduleOnce(&OxPrompts::onTimeAddScore, seconds);
}

void OxPrompts::withdrawBets() {
    unschedule(&OxPrompts::onTimeAddScore);
    UpdateScoreControl(false);
}

void OxPrompts::UpdateScoreControl(bool shown) {
    for (std::size_t index = 0; index < m_betButtons.size(); ++index) {
        m_betButtons[index]->setTitleText(std::to_string(share(m_variant.betDivisors[index])));
        m_betButtons[index]->setVisible(shown);
    }
}

void OxPrompts::OnAddScore(std::int64_t divisor) {
    // The timer and buttons go before the callback runs, so one offer cannot bring a second bet.
    withdrawBets();
    m_callbacks.bet(share(divisor));
}

void OxPrompts::onTimeAddScore(float) {
    OnAddScore(kAutomaticDivisor);
}

void OxPrompts::hideNotices() {
    for (Sprite* notice : m_notices)
        notice->setVisible(false);
}

void OxPrompts::clear() {
    showCallButtons(false);
    withdrawBets();
    hideNotices();
}
