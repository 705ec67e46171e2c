/*
 * Takes the own hand from picking to opening. `begin` lays out the big cards, and each change of
 * the selection refreshes the sums and the hint. The open button and the timer lead to
 * `OnOpenCard`, or the button to `OnNoOx` when there is no ox; from there the hand is sent and
 * shown small. `m_cards` holds the hand, reordered whenever an ox is searched for, and
 * `m_specialType` is set only while a special hand waits to be opened. `end` returns everything to
 * the idle state and also starts each new hand.
 */
#include "OxTable/OxArranger.h"

#include "Core/Helpers.h"
#include "Table/PictureNumber.h"

using namespace engine;

namespace {

constexpr std::size_t kOxCards = 3;
constexpr float kCardSlots[kOxCards] = {-138, -53, 32};
constexpr float kSumSlot = 138;

// A pair of 4 and 6 gives 10, not 0, because 0 stands for a hand without an ox.
int pointsOf(std::span<const std::uint8_t> pair) {
    const int points = CGameLogic::SumLogicValues(pair) % 10;
    return points == 0 ? CGameLogic::kOxOx : points;
}

} // namespace

OxArranger::OxArranger(const OxVariant& variant, OxPlace& ownPlace, Sender send)
    : m_variant(variant), m_place(ownPlace), m_send(std::move(send)) {
    const Vec2 centre = visibleCentre();
    m_panel = add(Node::create(), centre + Vec2{0, -80});
    addSprite(m_panel, "gameres/pic_OxCount.png", {});
    m_counts = m_panel->add(Node::create());
    m_hint = addSprite(m_panel, {}, {201, -1});
    m_prompt = addButton(this, "gameres/bt_Prompt", centre + Vec2{323, -140}, [this] { menuPrompt(); });
    m_open = addButton(this, "gameres/bt_Open", centre + Vec2{323, -205}, [this] { menuOpen(); });
    m_place.bigHand().onSelectionChanged([this] { OnMessageLeftHitCard(); });
    // Touches the nodes made above, so it has to come last.
    end();
}

void OxArranger::begin(const Hand& cards, std::optional<std::uint8_t> specialType) {
    // Drops the last hand's timer and special type, so it must run before the new type is stored.
    end();
    m_cards = cards;
    m_specialType = specialType;
    m_place.hideSmallHands();
    m_place.showBigHand(cards);
    m_panel->setVisible(true);
    showButtons(true);
}

// Call this after `begin`, which would cancel the timer.
void OxArranger::openAfter(float seconds) {
    scheduleOnce(&OxArranger::onTimeOpenCard, seconds);
}

void OxArranger::openSpecial(const Hand& cards, std::uint8_t type) {
    // Leaves `m_cards` as it is, which matters because `OnOpenCard` passes that very hand in by
    // reference.
    end();
    m_send({NsOxTable::OPENED_WITH_OX, cards});
    m_place.showUngrouped(cards);
    m_place.SetUserOxValue(type);
}

void OxArranger::onOpenNotice(bool withOx) {
    // A visible prompt button means that the hand has not been opened here yet. After an opening
    // by the player the value already shown is kept.
    if (m_prompt->isVisible()) {
        m_place.groupHand().SetOX(withOx);
        if (!withOx)
            m_place.SetUserOxValue(CGameLogic::kNoOx);
    }
    end();
}

void OxArranger::end() {
    m_specialType.reset();
    unschedule(&OxArranger::onTimeOpenCard);
    showButtons(false);
    m_panel->setVisible(false);
    showCounts({});
    showHint(std::nullopt);
    m_place.hideBigHand();
}

void OxArranger::OnMessageLeftHitCard() {
    CardRow::Cards selected = m_place.bigHand().GetShootCard();
    CGameLogic::SortCardList(selected);
    // There are only three card slots, so with four or five cards selected the earlier figures
    // stay.
    if (selected.size() <= kOxCards)
        showCounts(selected);
    const auto grouped = groupedBySelection();
    showHint(grouped ? std::optional(pointsOf(std::span(*grouped).last(2))) : std::nullopt);
}

void OxArranger::menuPrompt() {
    if (OnHintOx())
        return;
    m_place.bigHand().SetShootCard({});
    showCounts({});
    showHint(CGameLogic::kNoOx);
}

void OxArranger::menuOpen() {
    // The order matters: the search for an ox runs only when there is neither a special hand nor a
    // valid choice of the player, as it replaces the selection. An ox it finds is then what
    // `OnOpenCard` reads back.
    if (m_specialType || groupedBySelection() || OnHintOx())
        OnOpenCard();
    else
        OnNoOx();
}

void OxArranger::onTimeOpenCard(float) {
    OnHintOx();
    OnOpenCard();
}

bool OxArranger::OnHintOx() {
    // Success also puts the ox in the first three places of `m_cards`, which the selection below
    // relies on.
    if (!CGameLogic::GetOxCard(m_cards))
        return false;
    m_place.bigHand().SetShootCard(std::span(m_cards).first(kOxCards));
    OnMessageLeftHitCard();
    return true;
}

std::optional<OxArranger::Hand> OxArranger::groupedBySelection() const {
    CardRow::Cards ox = m_place.bigHand().GetShootCard();
    CardRow::Cards pair = m_place.bigHand().GetNoShootCard();
    // Two selected cards stand for the three left over. From 10, 8, 2, 7, 6, picking 7 and 6 makes
    // 10, 8, 2 the ox. With no, one, four or five cards selected neither side has three, and there
    // is no grouping.
    if (ox.size() != kOxCards)
        std::swap(ox, pair);
    if (ox.size() != kOxCards || CGameLogic::SumLogicValues(ox) % 10 != 0)
        return std::nullopt;
    CGameLogic::SortCardList(ox);
    CGameLogic::SortCardList(pair);
    Hand grouped{};
    // The pair follows the ox, the order that `typeAsGrouped` and `showGrouped` expect.
    std::ranges::copy(pair, std::ranges::copy(ox, grouped.begin()).out);
    return grouped;
}

void OxArranger::OnOpenCard() {
    // Grouped as an ox, a special hand could count for less than it is.
    if (const auto special = m_specialType)
        return openSpecial(m_cards, *special);
    const auto grouped = groupedBySelection();
    const std::size_t selected = m_place.bigHand().GetShootCount();
    // Two or three cards that make no ox are a choice half made, not a hand without one.
    if (!grouped && (selected == 2 || selected == kOxCards))
        return;
    // This copy is taken before `open` empties the big hand and with it the selection.
    const Hand cards = grouped.value_or(m_cards);
    open(cards, grouped.has_value(), m_variant.typeAsGrouped(cards));
    showButtons(false);
    m_panel->setVisible(false);
}

void OxArranger::OnNoOx() {
    open(m_cards, false, CGameLogic::kNoOx);
    // A second press would send a second opening.
    showButtons(false);
}

void OxArranger::open(const Hand& cards, bool withOx, std::uint8_t type) {
    // Stops the timer, so that it cannot open the same hand again.
    unschedule(&OxArranger::onTimeOpenCard);
    m_send({withOx, cards});
    m_place.hideBigHand();
    withOx ? m_place.showGrouped(cards) : m_place.showUngrouped(cards);
    m_place.SetUserOxValue(type);
    PlaySound("sound/game/OPEN_CARD.wav");
}

// Takes at most three cards. K, 7, 3 shows 10, 7, 3 and the sum 20; an empty selection just clears
// the figures.
void OxArranger::showCounts(std::span<const std::uint8_t> selected) {
    const auto addCount = [this](int count, float x) {
        m_counts->add(numberChangeToImage(count, 0, "pic_OxCountNum", NumberAlign::Centre), {x, 0});
    };
    m_counts->removeAllChildren();
    for (std::size_t slot = 0; slot < selected.size(); ++slot)
        addCount(CGameLogic::GetCardLogicValue(selected[slot]), kCardSlots[slot]);
    if (!selected.empty())
        addCount(CGameLogic::SumLogicValues(selected), kSumSlot);
}

void OxArranger::showHint(std::optional<int> points) {
    m_hint->setVisible(points.has_value());
    if (points)
        m_hint->setPicture(fmt::format("pic_OxPromt_{}", *points));
}

// `onOpenNotice` reads the prompt button's visibility as a state, so hiding the buttons also marks
// the hand as opened.
void OxArranger::showButtons(bool shown) {
    m_prompt->setVisible(shown);
    m_open->setVisible(shown);
}
