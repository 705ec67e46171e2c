/*
 * Plays the end of a round as a chain in which each animation's end starts the next step. After
 * the opening animation the seats are turned over one by one from `firstView`, up to the banker's.
 * Then comes the verdict on the own score, if the own chair played, and `finish` reports the end.
 * `m_result` feeds all steps and `m_seatsPassed` bounds the walk, so `start` stops what is running
 * before it replaces them.
 */
#include "OxTable/OxShowdown.h"

#include "Core/Helpers.h"
#include "Table/Animation.h"
#include "protocol/Common.h"

using namespace engine;

OxShowdown::OxShowdown(const OxVariant& variant, std::deque<OxPlace>& places, Callbacks callbacks)
    : m_variant(variant), m_places(places), m_callbacks(std::move(callbacks)),
      m_startCompare(hidden(addSprite(this, {}, visibleCentre() + Vec2{0, 10}))),
      m_verdict(hidden(addSprite(this, {}, visibleCentre() + Vec2{0, 45}))) {}

void OxShowdown::start(Result result) {
    stopAllAction();
    m_result = std::move(result);
    m_seatsPassed = 0;
    showAniStartComp();
}

void OxShowdown::stopAllAction() {
    stopAndHide(m_startCompare);
    stopAndHide(m_verdict);
    for (OxPlace& place : m_places)
        place.stopAnimations();
}

void OxShowdown::showAniStartComp() {
    playOnce(m_startCompare, {"ani_StartComp_", 4, 0.1f}, [this] { showReversal(m_result.firstView); });
}

void OxShowdown::showReversal(std::size_t view) {
    // The banker's seat ends the round of the table. When the banker has gone, coming full circle does.
    if (++m_seatsPassed > m_places.size())
        return finish();
    if (m_result.seats[view].hasCards())
        m_places[view].showReversal([this, view] { onReversed(view); });
    else
        showReversal((view + 1) % m_places.size());
}

void OxShowdown::onReversed(std::size_t view) {
    showCardControl(view);
    if (view != m_result.bankerView)
        showReversal((view + 1) % m_places.size());
    else if (!m_result.ownChairPlayed)
        finish();
    else if (m_result.seats[m_variant.ownView].score > 0)
        showAniWin();
    else
        showAniLost();
}

void OxShowdown::showCardControl(std::size_t view) {
    const Seat& seat = m_result.seats[view];
    OxPlace& place = m_places[view];
    // A copy, since the steps below reorder it and `m_result` should keep the cards as dealt.
    CGameLogic::Hand cards = seat.cards;
    // The type is that of the cards as dealt: grouping them could hide four of a kind.
    const std::uint8_t type = seat.openedWithOx ? m_variant.bestType(cards) : CGameLogic::kNoOx;
    if (seat.openedWithOx)
        CGameLogic::GetOxCard(cards);
    else
        CGameLogic::SortCardList(cards);

    if (seat.openedWithOx && type <= CGameLogic::kOxOx) {
        // Sorting the two parts apart keeps the ox in the first three places.
        CGameLogic::SortCardList(std::span(cards).first(3));
        CGameLogic::SortCardList(std::span(cards).last(2));
        place.showGrouped(cards);
    } else {
        place.showUngrouped(cards);
    }

    place.SetUserOxValue(type);
    if (type >= CGameLogic::kOxOx)
        place.showAniOx();
    // A seat with gender 0 stays silent, and types above the highest recorded voice use that one.
    if (seat.gender)
        PlaySound(fmt::format("sound/game/{}_OX{}.wav", seat.gender == GENDER_MALE ? "BOY" : "GIRL",
                              std::min(type, m_variant.highestVoice)));
}

void OxShowdown::showAniWin() {
    PlaySound("sound/game/GAME_WIN.mp3");
    playOnce(m_verdict, {"ani_Win_", 10, 0.2f}, [this] { finish(); });
    showScores();
}

void OxShowdown::showAniLost() {
    playOnce(m_verdict, {"ani_Lost_", 10, 0.2f}, [this] { finish(); });
    showScores();
}

void OxShowdown::showScores() {
    // Runs with the verdict and again from `finish`, so a round with a verdict calls `scoresKnown`
    // twice. Rounds without one get their scores only from `finish`.
    for (std::size_t view = 0; view < m_places.size(); ++view)
        if (m_result.seats[view].hasCards())
            m_places[view].showGameEndScore(m_result.seats[view].score);
    m_callbacks.scoresKnown();
}

void OxShowdown::finish() {
    showScores();
    m_callbacks.finished();
}
