// The result of a landlord round, on a shade over the table. It has no buttons and takes no touches; the table owns
// it and hides it.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "protocol/Land.h"

namespace NsLand {

struct tagScoreInfo {
    std::uint8_t cbBombCount = 0;
    std::array<std::uint8_t, kChairs> cbViewExtra{};
    std::int64_t lCellScore = 0;
    std::array<std::int64_t, kChairs> lGameScore{}; ///< by view
    std::uint16_t wMeChairID = 0;
    std::uint16_t wBankerViewID = INVALID_CHAIR;
    std::uint8_t cbRoundExtra = 0;
    std::uint16_t wFleeChairID = INVALID_CHAIR;
    std::uint8_t cbSpring = 0;
    std::uint8_t cbAntiSpring = 0;
    ByChair<wire::Text<32>> szNickName;
};

} // namespace NsLand

class ResultLayer : public engine::Layer {
public:
    ResultLayer();

    /// Fills the panel and shows it. The chairs are at the table, or nobody where the record allows that.
    void SetScoreInfo(const NsLand::tagScoreInfo& info);
    void CloseControl() { setVisible(false); }
    /// For an item that goes away when it is pressed.
    static void onMenuItemCallback(engine::Node* sender) { sender->setVisible(false); }

private:
    void showOutcome(const NsLand::tagScoreInfo& info);
    void showBombRow(const NsLand::tagScoreInfo& info);
    void showNumber(engine::Sprite* number, engine::Vec2 position);

    engine::Node* m_content; ///< everything but the shade; made anew for each result
};
