/*
 * Builds the result panel from one score record. The shade is made once, while the outcome, the
 * bomb row and the three scores hang under `m_content`, which is emptied before each result so
 * that nothing of the last round shows through. Scores are indexed by view, but the player who
 * fled is given by chair and has to be converted.
 */
#include "Land/ResultLayer.h"

#include "Core/Widgets.h"
#include "Table/PictureNumber.h"
#include "net/NetUtil.h"

using namespace engine;
using namespace NsLand;

namespace {

// Indexed by view; view 1, the lower middle, is the own seat.
constexpr Vec2 kSeatScores[kChairs] = {{200, 330}, {400, 140}, {600, 330}};
constexpr Vec2 kOutcomeOffset{0, 20};
constexpr const char* kNumberHolder = "Land/pic_WhiteImage.png";

} // namespace

ResultLayer::ResultLayer() {
    addSprite(this, "common/pic_Shade.png", visibleCentre());
    // Added after the shade, so that it is drawn above it.
    m_content = add(Node::create());
    CloseControl();
}

void ResultLayer::SetScoreInfo(const tagScoreInfo& info) {
    m_content->removeAllChildren();
    showOutcome(info);
    showBombRow(info);
    for (std::size_t view = 0; view < kChairs; ++view) {
        // A score of zero takes the losing digits.
        const std::int64_t score = info.lGameScore[view];
        showNumber(numberChangeToImageSign(score, 0, score > 0 ? "pic_WinNum_" : "pic_LoseNum_", NumberAlign::Centre),
                   kSeatScores[view]);
    }
    setVisible(true);
}

// A flight takes the place of the banker's win or loss. With neither a fled player nor a banker no
// picture is shown.
void ResultLayer::showOutcome(const tagScoreInfo& info) {
    const Vec2 centre = visibleCentre();
    if (info.wFleeChairID != INVALID_CHAIR) {
        const std::string name = NetUtil::ansi2utf8(info.szNickName[info.wFleeChairID].view());
        // Chair to view, with the own chair at view 1. For own chair 2 and fled chair 0 this is (0
        // + 3 + 1 - 2) % 3 = 2; adding `kChairs` keeps the sum from going negative.
        const std::int64_t score = info.lGameScore[(info.wFleeChairID + kChairs + 1 - info.wMeChairID) % kChairs];
        addSprite(m_content, "Land/pic_PlayerFlee.png", centre + kOutcomeOffset);
        addLabel(m_content, fmt::format("{}  {}", name, score), 23, {255, 226, 125}, centre - Vec2{0, 48}, 1);
    } else if (info.wBankerViewID != INVALID_CHAIR) {
        const bool won = info.lGameScore[info.wBankerViewID] >= 0;
        addSprite(m_content, won ? "Land/pic_BankWin.png" : "Land/pic_BankLose.png", centre + kOutcomeOffset);
    }
}

void ResultLayer::showBombRow(const tagScoreInfo& info) {
    const bool marked = info.cbSpring == 1 || info.cbAntiSpring == 1;
    // Without a mark the row needs both fields at 0 and nobody fled; with a mark it shows even
    // after a flight.
    if (!marked && (info.cbSpring != 0 || info.cbAntiSpring != 0 || info.wFleeChairID != INVALID_CHAIR))
        return;
    // Keeps the row centred on x = 393: it spans 293 to 493 with a mark and 333 to 453 without.
    const Vec2 start{marked ? 293 : 333, 190};
    addSprite(m_content, "Land/pic_Bomb.png", start);
    addSprite(m_content, "Land/pic_Missile.png", start + Vec2{100, 0});
    showNumber(makePictureNumber(fmt::format("+{}", info.cbBombCount), 0, "pic_ResultNum_", NumberAlign::Left),
               start + Vec2{20, 0});
    // The server does not count rockets apart from bombs, so their holder stays empty.
    addSprite(m_content, kNumberHolder, start + Vec2{120, 0});
    if (info.cbSpring == 1)
        addSprite(m_content, "pic_ChunTian_0", start + Vec2{200, 0});
    if (info.cbAntiSpring == 1)
        addSprite(m_content, "pic_ChunTian_1", start + Vec2{200, 0});
}

void ResultLayer::showNumber(Sprite* number, Vec2 position) {
    addSprite(m_content, kNumberHolder, position)->addChild(number);
}
