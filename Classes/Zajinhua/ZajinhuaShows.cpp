/*
 * Runs three timed animations on the nodes that the table hands in; each start calls its own stop
 * first, so a new show replaces a running one. The duel is a chain of timers: the cards travel in,
 * a stroke counts up on the loser, the cards travel back, and then the callback fires. The flash
 * and the bonus each repeat one tick and count it themselves to know when they are over.
 */
#include "Zajinhua/ZajinhuaShows.h"

#include "Core/Widgets.h"
#include "base/Random.h"
#include "engine/Layout.h"

using namespace engine;

namespace {

/// By view, in the compare panel.
constexpr std::array<Vec2, 4> kSeatAnchors = {{{-27, 75}, {-310, -77}, {0, -185}, {300, -77}}};
// By position in the pair of duellists, not by view.
constexpr std::array<Vec2, 2> kDuelPlaces = {{{-200, 0}, {100, 0}}};
constexpr float kDuelPitch = 58;
constexpr float kMoveSeconds = 0.6f;
constexpr int kLightSteps = 3;
constexpr int kFlashTicks = 22;
constexpr int kFlashBacks = 4;
constexpr int kXijinFrames = 10;

} // namespace

CompareShow::Side::Side(Node* panel)
    : cards(panel, kDuelPitch),
      light(findChild<AtlasLabel>(panel, "AtlasLight")), crosses{findChild(panel, "Image_x1"),
                                                                 findChild(panel, "Image_x2")} {}

// Step 0 shows the light and the first cross, step 1 adds the second, and step 2 changes only the
// light's text.
void CompareShow::Side::showStroke(int step) {
    light->setVisible(step >= 0);
    light->setString(std::to_string(step));
    crosses[0]->setVisible(step >= 0);
    crosses[1]->setVisible(step >= 1);
}

CompareShow::CompareShow(Node* panel, std::function<void()> onFinished)
    : m_panel(hidden(panel)), m_sides{Side(findChild(panel, "Panel_Card1")), Side(findChild(panel, "Panel_Card2"))},
      m_onFinished(std::move(onFinished)) {}

// Both duellists need a hand, which is dereferenced here, and a view below 4, since `at` throws on
// a larger one.
void CompareShow::PerformCompareCard(const std::array<Duellist, 2>& duellists) {
    // Must come before the sides are overwritten, or the hands of a running duel would stay
    // hidden.
    stop();
    m_panel->setVisible(true);
    for (std::size_t index = 0; index < m_sides.size(); ++index) {
        Side& side = m_sides[index];
        side.duellist = duellists[index];
        side.duellist.hand->panel()->setVisible(false);
        side.showStroke(-1);
        side.cards.setBacks(CardBack::FaceDown);
        side.cards.panel()->setPosition(kSeatAnchors.at(side.duellist.view));
        side.cards.panel()->runAction(act::moveTo(kMoveSeconds, kDuelPlaces[index]));
    }
    m_panel->scheduleOnce(
        "arrival", [this] { CardMoveToComp(); }, kMoveSeconds);
}

void CompareShow::CardMoveToComp() {
    // One below the first step, because ShowCompLight counts before it draws.
    m_lightStep = -1;
    m_panel->schedule(
        "light", [this](float) { ShowCompLight(); }, 0.2f, kLightSteps);
}

void CompareShow::ShowCompLight() {
    // Steps 0, 1 and 2 draw the stroke; the fourth tick reaches 3, hides it and sends the cards
    // home.
    const bool over = ++m_lightStep == kLightSteps;
    for (Side& side : m_sides)
        if (side.duellist.loses)
            side.showStroke(over ? -1 : m_lightStep);
    if (!over)
        return;
    for (Side& side : m_sides) {
        if (side.duellist.loses)
            side.cards.setBacks(CardBack::Lost);
        side.cards.panel()->runAction(act::moveTo(kMoveSeconds, kSeatAnchors.at(side.duellist.view)));
    }
    m_panel->scheduleOnce(
        "return", [this] { CardMoveToHand(); }, kMoveSeconds);
}

void CompareShow::CardMoveToHand() {
    // The hands are back and the loser is marked before the callback runs, so the callback may
    // start another duel without this stop ending it.
    stop();
    m_onFinished();
}

void CompareShow::stop() {
    m_panel->setVisible(false);
    m_panel->unscheduleAll();
    for (Side& side : m_sides) {
        side.cards.panel()->stopAllActions();
        // Emptying the side as it is read lets stop run again: the next call finds no hand to show
        // or mark.
        const Duellist duellist = std::exchange(side.duellist, {});
        if (duellist.hand)
            duellist.hand->panel()->setVisible(true);
        if (duellist.loses)
            duellist.hand->setLost();
    }
}

void FlashShow::PlayFlashCard(std::function<void()> onFinished) {
    stop();
    m_onFinished = std::move(onFinished);
    m_ticks = 0;
    m_host->schedule(
        "flash", [this](float) { FlashCardTime(); }, 0.1f, kFlashTicks - 1);
}

void FlashShow::FlashCardTime() {
    const bool over = ++m_ticks == kFlashTicks;
    // The hands are asked for on each tick, so one that leaves the round is not touched from then
    // on.
    for (ZajinhuaHand* hand : m_playing())
        hand->setBacks(over ? CardBack::FaceDown : CardBack{kBackPicture + base::randomBelow(kFlashBacks)});
    if (over)
        m_onFinished();
}

void FlashShow::stop() {
    // By name, so that other timers on the host keep running.
    m_host->unschedule("flash");
}

XijinShow::XijinShow(AtlasLabel* atlas) : m_atlas(hidden(atlas)) {}

void XijinShow::PlayXijinAction() {
    stop();
    m_count = 0;
    m_atlas->setString({});
    m_atlas->setVisible(true);
    m_atlas->schedule(
        "xijin", [this](float) { XijinTime(); }, 0.2f);
}

void XijinShow::XijinTime() {
    // Ten ticks show 0 to 9 and the eleventh hides the label, so the last digit also gets its full
    // 0.2 seconds.
    if (m_count == kXijinFrames)
        stop();
    else
        m_atlas->setString(std::to_string(m_count++));
}

void XijinShow::stop() {
    m_atlas->setVisible(false);
    m_atlas->unscheduleAll();
}
