/*
 * Shows the betting side of the table on nodes looked up by name in the layout, and reports button
 * presses by number. It keeps no figures of its own: the table passes in the bets, the own chair
 * and the card count at each update. The operation buttons and the history panel start hidden, and
 * the history's two buttons are handled here without telling the table.
 */
#include "Gangwu/GangwuPanels.h"

#include "Core/Helpers.h"
#include "Core/Widgets.h"
#include "base/Saturating.h"
#include "engine/Layout.h"

using namespace engine;
using NsGangwu::kRaises;

namespace {

constexpr std::int64_t kLargestAtFullSize = 999'999;
constexpr std::size_t kCardsBeforeShowHand = 2;

Button* numberedButton(Node* panel, std::size_t number) {
    return findChild<Button>(panel, fmt::format("Button_{}", number));
}

AtlasLabel* numberedAtlas(Node* panel, std::size_t number) {
    return findChild<AtlasLabel>(panel, fmt::format("AtlasLabel_{}", number));
}

} // namespace

GangwuPanels::GangwuPanels(Node* screen, const std::function<void(int)>& onPressed)
    : m_operations(hidden(findChild(screen, "Panel_Jetton"))), m_bets(findChild(screen, "Panel_TableScore")),
      m_limits(findChild(screen, "Panel_CurSS")), m_history(hidden(findChild(screen, "Panel_His"))),
      m_showHandMark(hidden(findChild(screen, "Image_Suoha"))) {
    // The tag is also the number in the node's name, so the enumerators from Follow to GiveUp must
    // match the layout's Button_ numbers.
    for (int tag = Follow; tag <= GiveUp; ++tag)
        numberedButton(m_operations, tag)->onClick([onPressed, tag] { onPressed(tag); });
    findChild<Button>(screen, "Button_His")->onClick([this] { SHHisPanel(true); });
    findChild<Button>(m_history, "Button_2")->onClick([this] { SHHisPanel(false); });
    clearBets();
}

void GangwuPanels::updateButtons(const GangwuBets& bets, std::uint16_t ownChair, std::size_t ownCards) {
    for (std::size_t raise = 0; raise < kRaises.size(); ++raise)
        numberedButton(m_operations, FirstRaise + raise)->setEnabled(bets.mayRaise(ownChair, kRaises[raise]));
    // The count is of cards already drawn, so the button opens once the third card is on the
    // table, not when it is queued.
    numberedButton(m_operations, ShowHand)->setEnabled(!bets.m_bShowHand && ownCards > kCardsBeforeShowHand);
    m_showHandMark->setVisible(bets.m_bShowHand);
}

void GangwuPanels::showBets(const GangwuBets& bets, std::uint16_t ownChair) {
    const int other = 1 - ownChair;
    std::size_t number = 0;
    // The order here decides what lands in AtlasLabel_1 to AtlasLabel_4: the own stakes first,
    // then the other chair's, mirrored.
    for (const std::int64_t amount : {bets.m_lTableScore[ownChair], bets.m_lCurrentScore[ownChair],
                                      bets.m_lCurrentScore[other], bets.m_lTableScore[other]}) {
        AtlasLabel* label = numberedAtlas(m_bets, ++number);
        label->setString(MakeString3(amount));
        // Set on every update, so that a label shrunk for 1,000,000 grows back for 999,999.
        label->setScale(amount > kLargestAtFullSize ? 0.8f : 1);
    }
    findChild<AtlasLabel>(m_bets, "AtlasLabel")->setString(MakeString3(bets.pool()));
    findChild<Label>(m_limits, "Text_3")->setString(MakeString(bets.m_lCellScore));
    findChild<Label>(m_limits, "Text_4")->setString(MakeString(bets.m_lShowHandScore));
    // The label shows the raise alone: 3 cells of 100 read 300, while betToRaise puts them on top
    // of the follow score.
    for (std::size_t raise = 0; raise < kRaises.size(); ++raise)
        numberedAtlas(m_operations, raise + 1)
            ->setString(std::to_string(base::saturatingMultiply(kRaises[raise], bets.m_lCellScore)));
}

void GangwuPanels::clearBets() {
    for (const char* name : {"AtlasLabel_1", "AtlasLabel_2", "AtlasLabel_3", "AtlasLabel_4", "AtlasLabel"})
        findChild<AtlasLabel>(m_bets, name)->setString({});
    for (const char* name : {"Text_3", "Text_4"})
        findChild<Label>(m_limits, name)->setString("0");
}

// Chair 0 fills the labels whose names end in 1, chair 1 those in 2. An empty seat gets blanks, so
// that the figures of a player who has left do not linger.
void GangwuPanels::showHistory(std::uint16_t chair, const tagUserInfo* user, std::int64_t last, std::int64_t sum) {
    const auto write = [&](const char* column, const std::string& text) {
        findChild<Label>(m_history, column + std::to_string(chair + 1))->setString(text);
    };
    write("Text_Name", user ? omitString(user->szNickName.view(), 4, 4) : "");
    write("Text_Last", user ? MakeString(last) : "");
    write("Text_Tatol", user ? MakeString(sum) : "");
}
