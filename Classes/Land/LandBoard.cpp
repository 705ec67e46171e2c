/*
 * Builds the rows, marks and labels of the landlord table and changes them as the round goes on.
 * Callers speak of chairs, while the rows are stored by view, so most calls first translate the
 * chair through the table. The own hand is known card by card and lives in OwnHand; for the other
 * two players a number stands in for the cards. A round runs from deal() through the updates of
 * hands and played rows to clear(), which empties the rows and leaves the stakes.
 */
#include "Land/LandBoard.h"

#include "Table/Animation.h"
#include "Table/SeatedTable.h"
#include "Table/UserLayer.h"

using namespace engine;
using namespace NsLand;

namespace {

using Mode = CCardControlLand::Mode;

/// By view; the points are offsets from the middle of the screen.
constexpr struct {
    enXCollocateMode edge;
    // Empty for the own view, as buildRows does not place that hand.
    Vec2 hand;
    Vec2 played;
    Vec2 dispatch;
} kPlaces[kChairs] = {{enXLeft, {-386, 56}, {-245, 115}, {-275, 68}},
                      {enXCenter, {}, {0, -34}, {0, -140}},
                      {enXRight, {386, 56}, {245, 115}, {375, 68}}};

// A fixed point, not an offset from the middle like the places above. Both spring animations use
// it.
constexpr Vec2 kSpringPoint{400, 280};

} // namespace

LandBoard::LandBoard(const SeatedTable& table) : m_table(table) {
    m_waitCall = hidden(addSprite(this, "Land/pic_WaitCallScore.png", visibleCentre() + Vec2{0, 60}));
    buildRows();
    m_cellLabel = addLabel(this, {}, 18, {182, 255, 199}, visibleCentre() + Vec2{0, 169});
    m_spring = hidden(addSprite(this, {}, kSpringPoint));
    m_antiSpring = hidden(addSprite(this, {}, kSpringPoint));
}

void LandBoard::buildRows() {
    const Vec2 centre = visibleCentre();
    m_ownHand = add(make<OwnHand>());
    // The own row joins the others, so that loops over `m_hands` reach it too. The view must then
    // be left out wherever a bare number would replace real cards.
    m_hands[kOwnView] = &m_ownHand->row();
    for (std::size_t view = 0; view < kChairs; ++view) {
        const auto& place = kPlaces[view];
        if (view != kOwnView) {
            m_hands[view] = add(make<CCardControlLand>(Mode::OtherHand));
            m_hands[view]->SetBenchmarkPos(centre + place.hand, place.edge, enYCenter);
            m_hands[view]->SetCardDistance(0, 13, 0);
        }
        m_played[view] = add(make<CCardControlLand>(Mode::Played));
        m_played[view]->SetBenchmarkPos(centre + place.played, place.edge, enYCenter);
        m_played[view]->SetDispatchPos(centre + place.dispatch);
        m_played[view]->SetCardDistance(22, 0, 0);
        m_played[view]->m_bShowFace = true;
    }
    m_bankerCards = add(make<CCardControlLand>(Mode::BankerCards));
    m_bankerCards->SetBenchmarkPos(centre + Vec2{0, 193}, enXCenter, enYBottom);
    m_bankerCards->SetCardDistance(43, 18, 20);
    m_bankerCards->m_bShowFace = true;
}

// The own number comes from the cards themselves, the others from the last number that was set.
// LandPlay measures an incoming play against it.
std::size_t LandBoard::handCount(std::uint16_t chair) const {
    const std::uint16_t view = m_table.SwitchViewChairID(chair);
    if (view == INVALID_CHAIR)
        return 0;
    return view == kOwnView ? m_ownHand->cards().size() : m_cbHandCardCount[view];
}

// The number is stored only when the row accepts it, so the two cannot drift apart. The own chair
// is passed over, which lets deal() call this for every chair.
void LandBoard::SetHandCardCount(std::uint16_t chair, std::size_t count) {
    const std::uint16_t view = m_table.SwitchViewChairID(chair);
    if (view != INVALID_CHAIR && view != kOwnView && m_hands[view]->SetCardData(count))
        m_cbHandCardCount[view] = count;
}

// Leaves `m_cbHandCardCount` alone, so handCount() still answers with the old number while the row
// is empty.
void LandBoard::hideHand(std::uint16_t chair) {
    const std::uint16_t view = m_table.SwitchViewChairID(chair);
    if (view != INVALID_CHAIR && view != kOwnView)
        m_hands[view]->SetCardData(0);
}

void LandBoard::deal(Cards ownCards) {
    m_ownHand->deal(ownCards);
    for (std::uint16_t chair = 0; chair < kChairs; ++chair)
        SetHandCardCount(chair, kDealtCards);
    // A number instead of cards: the faces are not known until showBankerCards.
    m_bankerCards->SetCardData(BankerCards().size());
    SetWaitCallScore(true);
}

// The chair must have a view. `at` throws for INVALID_CHAIR instead of reading past the array.
CCardControlLand& LandBoard::playedRow(std::uint16_t chair) const {
    return *m_played.at(m_table.SwitchViewChairID(chair));
}

void LandBoard::clearPlace(std::uint16_t chair) {
    SetUserPassState(chair, false);
    // playedRow would throw for nobody, so the seat is tested first.
    if (m_table.seatOf(chair))
        playedRow(chair).SetCardData(0);
}

// Walks the rows by view, so it needs no chair and works for the whole table at once.
void LandBoard::clearPlaces() {
    hidePassMarks();
    for (CCardControlLand* row : m_played)
        row->SetCardData(0);
}

void LandBoard::SetUserPassState(std::uint16_t chair, bool passed) {
    if (UserLayer* seat = m_table.seatOf(chair))
        seat->showPass(passed);
}

void LandBoard::hidePassMarks() {
    for (UserLayer* seat : m_table.seats())
        seat->showPass(false);
}

void LandBoard::SetUserCallScore(std::uint16_t chair, std::uint8_t call) {
    // The calls up to the highest and kNoCall go through, and any other byte becomes 0, which
    // shows nothing.
    if (UserLayer* seat = m_table.seatOf(chair))
        seat->showCallScore(call <= kHighestCall || call == kNoCall ? call : 0);
}

void LandBoard::hideCalls() {
    for (UserLayer* seat : m_table.seats())
        seat->showCallScore(0);
}

void LandBoard::hideCountWarnings() {
    for (UserLayer* seat : m_table.seats())
        seat->showAniCountWarn(false);
}

void LandBoard::SetCellScore(std::int32_t cell, int call) {
    m_cellLabel->setString(cell == 0 ? "" : fmt::format("底分：{} 叫分：{}", cell, call));
}

void LandBoard::showAniChunTian(std::function<void()> done) {
    playOnce(m_spring, {"ani_ChunTian_", 6, 0.12f}, std::move(done));
}

void LandBoard::showAniFanChunTian(std::function<void()> done) {
    playOnce(m_antiSpring, {"ani_FanChunTian_", 6, 0.12f}, std::move(done));
}

// Ends a round at any point. The counts are reset directly and not through SetHandCardCount, which
// would need chairs, and handCount() gives 0 for everybody afterwards.
void LandBoard::clear() {
    m_ownHand->clear();
    m_cbHandCardCount = {};
    for (CCardControlLand* row : m_hands)
        row->SetCardData(0);
    m_bankerCards->SetCardData(0);
    clearPlaces();
    hideCalls();
    hideCountWarnings();
    SetWaitCallScore(false);
    stopAndHide(m_spring);
    stopAndHide(m_antiSpring);
}
