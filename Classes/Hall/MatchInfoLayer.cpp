#include "Hall/MatchInfoLayer.h"

#include "Core/Helpers.h"
#include "Core/Widgets.h"

using namespace engine;

namespace {

constexpr const char* kPlaces[MatchInfoLayer::kRows] = {"第一名", "第二名", "第三名", "第四名", "第五名",
                                                        "第六名", "第七名", "第八名", "第九名", "第十名"};

} // namespace

MatchInfoLayer* MatchInfoLayer::create(Room* room) {
    return engine::create<MatchInfoLayer>(&MatchInfoLayer::initWithRoom, room);
}

bool MatchInfoLayer::initWithRoom(Room*) {
    if (!ShadeLayer::init())
        return false;
    addBackground("room/bg_MatchResult.png");
    for (std::size_t row = 0; row < kRows; ++row) {
        const auto addCell = [&](int x, std::string_view text = {}) {
            return addLabel(this, text, 16, {17, 185, 221}, {x, 330 - 29 * row}, 1, anchor::BottomLeft);
        };
        addCell(122, kPlaces[row]);
        m_rows[row] = {addCell(205), {addCell(347), addCell(465), addCell(601)}};
    }
    addButton(
        this, "common/bt_Back", visibleCentre() + Vec2{328, 213}, [this] { close(); }, 5);
    return true;
}

void MatchInfoLayer::show(std::span<const tagMatchRankItem, kRows> ranking) {
    for (std::size_t row = 0; row < kRows; ++row) {
        const tagMatchRankItem& item = ranking[row];
        m_rows[row].name->setString(omitString(item.szNickName.view(), 12, 12));
        m_rows[row].values[0]->setString(std::to_string(item.dwValue1));
        m_rows[row].values[1]->setString(std::to_string(item.dwValue2));
        m_rows[row].values[2]->setString(std::to_string(item.dwValue3));
    }
    setVisible(true);
}
