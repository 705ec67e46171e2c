/*
 * Draws the bets as piles of chips and keeps the amounts behind them in the round's book, which it
 * holds by reference. AddJetton grows pile and book by one chip, restore lays an area out from its
 * amounts, and ClareJetton empties both. Neither of the first two refreshes the digits, so
 * showTotals has to follow them; restore leaves the bar to UpdateJettonPool as well. Marks started
 * by showMarks blink until ClareJetton stops them.
 */
#include "Betting/ChipAreas.h"

#include "Core/Helpers.h"
#include "base/Random.h"
#include "base/Saturating.h"
#include "engine/Layout.h"

using namespace engine;
using betting::szJettonGold;

namespace {

constexpr int kTotalZOrder = 999;
constexpr float kChipScale = 0.8f;
constexpr float kThrowSeconds = 0.2f;
constexpr float kBlinkSeconds = 0.5f;

void blink(Node* mark) {
    mark->setVisible(true);
    // Without this, a second call would leave two fades running on the same mark.
    mark->stopAllActions();
    mark->runAction(act::repeatForever(act::sequence({act::fadeIn(kBlinkSeconds), act::fadeOut(kBlinkSeconds)})));
}

} // namespace

ChipAreas::ChipAreas(Node* root, const BettingVariant& variant, BettingRound& round,
                     const std::function<void(std::size_t)>& onTouched)
    : m_variant(variant), m_round(round) {
    const std::string marks = variant.style.markHolder;
    for (std::size_t area = 0; area <= variant.rules.areas.size(); ++area) {
        // Panels are numbered from 1 with the banker's place first, so area 1 is Panel_Jetton2.
        auto* panel = findChild<Widget>(root, fmt::format("Panel_Jetton{}", area + 1));
        const auto total = [panel](const char* digitsName, const char* plateName) {
            auto* digits = findChild<AtlasLabel>(panel, digitsName);
            // Chips join the panel later; the high order keeps the digits above them.
            digits->setLocalZOrder(kTotalZOrder);
            return Total{digits, findChild(panel, plateName)};
        };
        m_areas.push_back({panel, total("Text_TotalGold", "Image1"), total("Text_MeGold", "Image2"),
                           findChild(panel, marks + "Image_BankWin"), findChild(panel, marks + "Image_BankLose")});
        if (area > 0)
            panel->onClick([onTouched, area] { onTouched(area); });
    }
    if (variant.style.hasJettonPool) {
        Node* pool = findChild(root, "Panel_JettonPool");
        m_pool = {findChild<AtlasLabel>(pool, "AtlasLabel1"), findChild<AtlasLabel>(pool, "AtlasLabel2"),
                  findChild<ProgressBar>(pool, "LoadingBar")};
    }
}

// The area must be 1 or more: the chip fields have no entry for the banker's place, and `area - 1`
// would wrap at 0.
Node* ChipAreas::dropChip(std::size_t area, std::size_t chip) {
    std::deque<Node*>& pile = m_areas[area].chips;
    if (pile.size() == kMostChips) {
        pile.front()->removeFromParent();
        pile.pop_front();
    }
    const Rect field = m_variant.style.chipFields[area - 1];
    const Vec2 spot{base::randomBelow(static_cast<int>(field.size.width)),
                    base::randomBelow(static_cast<int>(field.size.height))};
    Node* picture = m_areas[area].panel->add(Sprite::create(fmt::format("JETTOM_VIEW_{}", chip)), field.origin + spot);
    picture->setScale(kChipScale);
    return pile.emplace_back(picture);
}

// A starting point marks the chip as the user's own, which then counts in both books, everybody's
// and the user's.
void ChipAreas::AddJetton(std::size_t area, std::size_t chip, std::optional<Vec2> thrownFrom) {
    const auto book = [=](betting::AreaScores& scores) {
        scores[area] = base::saturatingAdd(scores[area], szJettonGold[chip]);
    };
    Node* picture = dropChip(area, chip);
    book(m_round.bets.m_lAllJettonScore);
    if (thrownFrom) {
        const Vec2 spot = picture->getPosition();
        // The point is in the root's space, the chip in the panel's: thrown from (400, 100) to a
        // panel at (300, 250), it starts at (100, -150).
        picture->setPosition(*thrownFrom - m_areas[area].panel->getPosition());
        picture->runAction(act::moveTo(kThrowSeconds, spot));
        book(m_round.bets.m_lUserJettonScore);
    }
    UpdateJettonPool();
}

void ChipAreas::restore(std::size_t area, std::int64_t all, std::int64_t mine) {
    const std::int64_t amount = std::max<std::int64_t>(all, 0);
    std::int64_t rest = amount;
    // Works down from the dearest chip. If the chips were only 1000 and 100, an amount of 2350
    // would give two and three of them and leave 50, which is not booked. The cap limits the
    // pictures alone, since the remainder is taken from the full amount.
    for (std::size_t chip = szJettonGold.size(); chip-- > 0; rest %= szJettonGold[chip])
        for (auto count = std::min<std::int64_t>(rest / szJettonGold[chip], kMostChips); count > 0; --count)
            dropChip(area, chip);
    m_round.bets.m_lAllJettonScore[area] = amount - rest;
    m_round.bets.m_lUserJettonScore[area] = mine;
}

void ChipAreas::ClareJetton() {
    m_round.bets.m_lAllJettonScore = {};
    m_round.bets.m_lUserJettonScore = {};
    for (Area& area : m_areas) {
        for (Node* chip : std::exchange(area.chips, {}))
            chip->removeFromParent();
        for (Node* mark : {area.bankerWon, area.bankerLost}) {
            mark->stopAllActions();
            mark->setVisible(false);
        }
    }
    showTotals();
    // UpdateJettonPool would show the whole score as open here, because the book is already empty.
    if (m_pool)
        m_pool->show(0, 0);
}

void ChipAreas::Total::show(std::int64_t amount) const {
    digits->setString(amount > 0 ? MakeString3(amount) : "");
    plate->setVisible(amount > 0);
}

void ChipAreas::showTotals() {
    for (std::size_t area = 0; area < m_areas.size(); ++area) {
        m_areas[area].all.show(m_round.bets.m_lAllJettonScore[area]);
        m_areas[area].mine.show(m_round.bets.m_lUserJettonScore[area]);
    }
}

void ChipAreas::showMarks(betting::HandSet winners) {
    for (std::size_t area = 1; area < m_areas.size(); ++area) {
        const betting::HandSet backed = m_variant.rules.areas[area - 1];
        // An area wins only if every hand it backs has won. One that backs hands 0 and 1 loses
        // when only 0 wins, and without marksEveryLoss it then gets no mark, because some hand did
        // win.
        if ((winners & backed) == backed)
            blink(m_areas[area].bankerLost);
        else if (m_variant.style.marksEveryLoss || winners.none())
            blink(m_areas[area].bankerWon);
    }
}

void ChipAreas::Pool::show(std::int64_t open, std::int64_t whole) const {
    openDigits->setString(MakeString3(open));
    wholeDigits->setString(MakeString3(whole));
    bar->setPercent(whole > 0 ? static_cast<float>(open) / static_cast<float>(whole) * 100 : 0);
}

void ChipAreas::UpdateJettonPool() {
    constexpr std::int64_t kHouseScore = 99'999'999'999;
    constexpr std::int64_t kLeastShown = 1000;
    if (!m_pool)
        return;
    // A score of 0 is replaced by the house's figure. With a score of 50,000 and bets of 49,500,
    // the 500 left is under the least shown, so the bar reads 0.
    const std::int64_t whole = m_round.m_lBankerScore != 0 ? m_round.m_lBankerScore : kHouseScore;
    const std::int64_t open = base::saturatingSubtract(whole, betting::sumOf(m_round.bets.m_lAllJettonScore));
    m_pool->show(open < kLeastShown ? 0 : open, whole);
}
