// The room list and its match ranking.
#include "hall/Scenery.h"

using namespace art;

namespace {
TextStyle heading() {
    return bold(kBody, kGold).spaced(1);
}

Canvas roomRow() {
    const Shape shape = rect(1, 2, 645, 56, 10);
    // The light band and the gilt strip are plain rectangles that start at x 0, while the plate
    // starts at 1 and has round corners, so the clip cuts them to the plate. It comes after the
    // edge, which lies outside the shape and would be lost to the clip.
    return Canvas(647, 60)
        .edged(shape, vertical({kTeal.darker(0.08), kTeal.mix(kDeepTeal, 0.65)}), kGold.alpha(0.55))
        .clip(shape)
        .fill(rect(0, 2, 647, 26), kWhite.alpha(0.05))
        .fill(rect(0, 0, 8, 60), gilt())
        .unclip();
}

// A row of three people, of whom `level` are lit.
Canvas fillLevel(int level, const std::string& word, Color color) {
    Canvas c = glass(112, 32, 16);
    // Places count from 0, so level 2 lights places 0 and 1 and leaves place 2 dark. The figures
    // are centred at 20, 36 and 52.
    for (int place = 0; place < 3; ++place)
        c.draw(icon(Icon::Person, 16, place < level ? color : kTeal.darker(0.15)), 20 + place * 16, 16);
    return c.text(word, 84, 16, bold(17, color));
}
} // namespace

ASSET_FAMILY(RoomList) {
    pageBackground("", {52, 60, 696, 404}).text("房间名称", 99, 88, heading().left()).save("room/bg_Room.png");
    Canvas(360, 30)
        .text("入场金币", 57, 15, heading())
        .text("房间状态", 179, 15, heading())
        .text("进入房间", 302, 15, heading())
        .save("room/pic_RoomState.png");
    // The number becomes part of the file name, as in pic_RoomName_101.png, so two entries with
    // one number would write to the same file.
    const std::pair<int, const char*> games[] = {{1, "二人牛牛"}, {101, "四人牛牛"}, {58, "捕鱼"},
                                                 {200, "斗地主"}, {104, "百人牛牛"}, {105, "牌九"},
                                                 {9, "小九"},     {6, "炸金花"},     {10, "港式五张"}};
    for (const auto& [kind, name] : games)
        cloudTitle(name, 32).save(fmt::format("room/pic_RoomName_{}.png", kind));

    button(Icon::Back, "返回", 108, 46, Tone::Teal).save("common/bt_Back");
    button(Icon::Help, "比赛规则", 146, 46).save("room/bt_MatchRule");
    roomRow().save("room/bt_RoomN.png");
    fillLevel(1, "空闲", kGreen.lighter(0.4)).save("room/pic_RoomType1.png");
    fillLevel(2, "热闹", kGold).save("room/pic_RoomType2.png");
    fillLevel(3, "爆满", kRed.lighter(0.35)).save("room/pic_RoomType3.png");
    button(Icon::Trophy, "排名", 112, 46, Tone::Blue).save("room/bt_RoomMatch");
    button("进入", 112, 46).save("room/bt_RoomEnter");

    Sheet figures;
    for (int figure = 0; figure < 10; ++figure)
        figures.add(fmt::format("pic_RoomNum_{}", figure), digit(std::to_string(figure), 18, 26));
    figures.save("room/pic_RoomNum");
}

ASSET_FAMILY(MatchRanking) {
    Canvas page = pageBackground("比赛排名", {64, 66, 672, 380});
    const std::pair<const char*, double> columns[] = {
        {"名次", 122}, {"昵称", 205}, {"游戏ID", 347}, {"比赛得分", 465}, {"奖励金币", 601}};
    for (const auto& [caption, x] : columns)
        page.text(caption, x, 102, heading().left());
    constexpr Color kMedals[] = {kGold, kSilver, Color(0xD08A4E)};
    for (int row = 0; row < 10; ++row) {
        // Row 0 is centred at 138 and row 9 at 399. The stripes are 27 high at a step of 29, which
        // leaves a gap of 2. A larger step must still keep row 9 inside the panel, which ends at
        // 446.
        const double y = 138 + 29 * row;
        page.fill(rect(86, y - 13, 628, 27, 6), kNight.alpha(row % 2 ? 0.45 : 0.85));
        // The medals have three entries, so this test also keeps the index in range.
        if (row < 3)
            page.draw(icon(Icon::Trophy, 18, lit(kMedals[row])), 104, y);
    }
    page.save("room/bg_MatchResult.png");
}
