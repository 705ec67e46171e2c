// The cloth, areas, plaques, dialogs and buttons that the betting tables' layouts name.
#include "kit/Kit.h"

namespace {
using namespace art;

// Draws the large pictures of the betting tables: cloths, areas, plaques, dialogs and buttons. The
// helpers above the families return finished canvases, built on one another where they can be, as
// both cloths are on one table function. The families then pair each canvas with its file name,
// mostly through a save helper that adds the folder and the extension. Positions are fixed
// numbers, so changing a picture's size means checking what is drawn on it.
const std::string kFolder = "res/Bank/Betting/";

void save(const Canvas& picture, const std::string& name) {
    picture.save(kFolder + name + ".png");
}

// The ink is less than half opaque, so the cloth shows through and the words look printed on it.
TextStyle printed(double size) {
    return bold(size, kPaleGold.alpha(0.42)).in(Font::Serif);
}

// A rail at the top and one at the foot carry the controls. Each hand's place is pressed into the cloth.
Canvas table(Color cloth, const std::vector<Box>& hands) {
    Canvas screen = felt(kScreenWidth, kScreenHeight, cloth);
    // The rails start at -4, so that their left edges, and the top edge of the upper one, are
    // stroked outside the picture.
    const Shape head = rect(-4, -4, 808, 86);
    const Shape foot = rect(-4, 405, 808, 80);
    for (const Shape& rail : {head, foot})
        screen.shadow(rail, 8, 0, kBlack.alpha(0.8))
            .fill(rail, vertical({kWood.darker(0.25), kWood.darker(0.5)}))
            .stroke(rail, kDeepGold, 2);
    for (const Box place : hands)
        screen.fill(rect(place, 10), cloth.darker(0.35))
            .innerShadow(rect(place, 10))
            .stroke(rect(place, 10), kGold.alpha(0.45), 1.2);
    // The first hand is the banker's, so the list must not be empty and its order matters.
    return screen.text("庄", hands[0].cx(), hands[0].cy(), printed(kBanner));
}

Canvas oxTable() {
    std::vector<Box> hands = {{332, 2, 144, 111}};
    // The four places start at x = 76, 244, 412 and 580, with gaps of 24. The last ends at 724, as
    // far from 800 as the first is from 0.
    for (int area = 0; area < 4; ++area)
        hands.push_back({76.0 + 168 * area, 287, 144, 109});
    return table(kFelt, hands)
        .text("百人牛牛", 190, 108, printed(kLarge).spaced(8))
        .text("最高十倍", 610, 108, printed(kLarge).spaced(8));
}

Canvas twoCardTable(const std::string& name, Color cloth) {
    return table(cloth, {around(400, 47, 124, 82), around(97, 167, 116, 84), around(400, 366, 124, 76),
                         around(697, 167, 116, 84)})
        .text(name, 244, 366, printed(36).spaced(12));
}

Canvas area(const std::string& name, double h, Color color, const std::string& note = "") {
    // The inset of 2 keeps the whole gilt border within the picture.
    const Shape field = rect(Box(0, 0, 150, h).inset(2), 14);
    Canvas picture(150, h);
    picture.fill(field, radial({color.darker(0.25), color.darker(0.62)}, 0.5, 0.5, 0.75))
        .stroke(field, gilt(), 2)
        .stroke(rect(Box(0, 0, 150, h).inset(7), 10), kPaleGold.alpha(0.2), 1);
    // size() counts bytes, and a Chinese character takes three in UTF-8: 天 (3) is set at 60, 顺门
    // (6) at 40.
    if (note.empty())
        return picture.text(name, 75, h / 2, printed(name.size() > 3 ? 40 : 60));
    // With a note the name moves up and shrinks: at h = 80 the name is centred at 30 and the note
    // at 60.
    return picture.text(name, 75, h / 2 - 10, printed(30)).text(note, 75, h / 2 + 20, printed(kSmall));
}

Canvas plaque(const std::string& caption) {
    return glass(194, 70, 10)
        .edged(rect(around(36, 35, 56, 56), 6), kNight, gilt(), 2)
        .draw(coin(16), 78, 35)
        .text(caption, 71, 56, plain(kSmall, kMist).left());
}

Canvas trendBoard(const std::vector<std::string>& names, double pitch) {
    Canvas board = panel(228, 404);
    // Column centres start at 39 and should end as far from the right edge of the 228 wide board.
    // Four names at a pitch of 50 and three at 75 both end at 189.
    for (std::size_t column = 0; column < names.size(); ++column)
        board.text(names[column], 39 + pitch * static_cast<double>(column), 21, bold(17, kGold));
    return board.fill(rect(12, 35, 204, 1), kGold.alpha(0.5));
}

Canvas listDialog(double w, double h, const std::string& title, double listHeight) {
    Canvas board = dialog(w, h, title);
    // The well starts at 60, below the title, and is 4 higher than the list. For the queue, 300
    // gives a well from 60 to 364, which leaves 66 of the 430 below it; for the players, 356
    // leaves only 12 of 432.
    return drawWell(board, {12, 60, w - 24, listHeight + 4});
}

Canvas coinBank() {
    const TextStyle caption = bold(kBody, kMist).left();
    return dialog(490, 270, "银行")
        .text("银行存款", 28, 90, caption)
        .draw(coin(20), 114, 90)
        .text("金额", 28, 136, caption)
        .text("银行密码（取款时填写）", 263, 136, caption);
}

Canvas resultBoard() {
    return panel(506, 72, kWine.darker(0.3))
        .text("本家", 42, 35, gilded(kLarge))
        .fill(rect(253, 16, 1, 38), kGold.alpha(0.5))
        .text("庄家", 288, 35, gilded(kLarge));
}
} // namespace

ASSET_FAMILY(BettingCloths) {
    save(oxTable(), "bg_OxBattle");
    save(twoCardTable("牌九", Color(0x177C80)), "bg_TwoCard");
    save(twoCardTable("小九", Color(0x3F4A96)), "bg_RedNine");

    save(area("天", 150, kBlue), "pic_AreaOx1");
    save(area("地", 150, kRed), "pic_AreaOx2");
    save(area("玄", 150, kPurple), "pic_AreaOx3");
    save(area("黄", 150, kDeepGold), "pic_AreaOx4");
    save(area("顺门", 150, kBlue), "pic_Area1");
    // The low areas each cover two of the high ones, named in the note. 角 occurs twice, so only
    // the note tells pic_Area2 from pic_Area6.
    save(area("角", 80, kTeal, "顺门 + 天门"), "pic_Area2");
    save(area("桥", 80, kTeal, "顺门 + 地门"), "pic_Area3");
    save(area("天门", 150, kRed), "pic_Area4");
    save(area("地门", 150, kDeepGold), "pic_Area5");
    save(area("角", 80, kTeal, "天门 + 地门"), "pic_Area6");

    // A radius of 9 is half the plate's height of 18, so its ends are half circles.
    const Shape plate = rect(1, 1, 126, 18, 9);
    save(Canvas(128, 20).fill(plate, kNight.alpha(0.8)), "pic_PlateAll");
    save(Canvas(128, 20).edged(plate, kWine.alpha(0.92), kGold), "pic_PlateMine");
}

ASSET_FAMILY(BettingPlaques) {
    // Centred at 182, 12, the badge of 22 reaches 193 and 1, just inside the plaque's top right
    // corner.
    save(plaque("局数").draw(badge("庄", 22, 22), 182, 12), "pic_BankerPlaque");
    save(plaque("成绩"), "pic_MyPlaque");
    save(well(500, 70, 35), "pic_ChipTray");
    // The circle sits 1 above the middle, which leaves 4 over it and 6 under it, where the shadow
    // falls.
    save(Canvas(54, 54).edged(circle(27, 26, 22), radial({kDeepTeal, kNight}), gilt(), 3).dropShadow(), "pic_Dial");
    // These three belong in res/Bank itself, so they go round the save helper, which would put
    // kFolder in front.
    badge("休息一下", 100, 26, kTeal).save("res/Bank/m_picStateOxBattleFree.png");
    badge("请下注", 100, 26, kGreen).save("res/Bank/m_picStateOxBattleJetton.png");
    badge("开牌中", 100, 26, kRed).save("res/Bank/m_picStateOxBattleEnd.png");

    const TextStyle caption = plain(kSmall, kMist).left();
    save(glass(242, 60)
             .text("还可下注", 10, 14, caption)
             .text("庄家金币", 10, 32, caption)
             .draw(track(224, 12), 121, 48),
         "bg_Pool");
    // Has the same size as the track drawn into bg_Pool, so at full length it covers that track
    // exactly.
    save(trackFill(224, 12), "pic_PoolFill");

    save(ribbon("无人坐庄", 260, 60, kTeal), "pic_NoBank");
    save(ribbon("轮到您坐庄", 260, 60), "pic_MeBank");
    save(ribbon("轮换庄家", 260, 60, kBlue), "pic_ChangeBank");
    // The words are centred at 136, not at 160, which keeps the right end of the panel free.
    save(panel(320, 80, kWine).text("下注已满，提前开牌", 136, 39, gilded(24)), "bg_OpenEarly");
    save(resultBoard(), "bg_Result");
}

ASSET_FAMILY(BettingDialogs) {
    save(panel(220, 130), "bg_BankerInfo");
    save(listDialog(300, 430, "上庄列表", 300), "bg_Queue");
    save(listDialog(274, 432, "玩家列表", 356), "bg_Players");
    save(dialog(300, 396, "游戏规则"), "bg_Rule");
    save(coinBank(), "bg_CoinBank");
    save(trendBoard({"天", "地", "玄", "黄"}, 50), "bg_TrendOx");
    save(trendBoard({"顺门", "天门", "地门"}, 75), "bg_TrendTwoCard");
    // The check box's pressed picture serves as the ticked state; its disabled one is not saved.
    save(checkBox(28).normal, "pic_Unticked");
    save(checkBox(28).pressed, "pic_Ticked");
}

ASSET_FAMILY(BettingButtons) {
    const std::pair<const char*, Button> buttons[] = {
        {"Return", toolButton(Icon::Back, "返回", 50, 60)},
        {"Players", toolButton(Icon::Person, "玩家", 50, 60)},
        {"Bank", toolButton(Icon::Bank, "银行", 50, 60)},
        {"Rule", toolButton(Icon::Help, "规则", 50, 60)},
        {"Sound", toolButton(Icon::Speaker, "声音", 50, 60)},
        {"ShowRecord", toolButton(Icon::Chart, "走势", 64, 66)},
        {"HideRecord", toolButton(Icon::Down, "收起", 64, 66)},
        {"UpBank", button("上庄", 76, 38)},
        {"DownBank", button("下庄", 76, 38, Tone::Red)},
        {"Close", closeButton(40)},
        {"Apply", button("申请上庄", 150, 46)},
        {"Resign", button("我要下庄", 124, 46, Tone::Red)},
        {"Cancel", button("取消", 124, 46, Tone::Teal)},
        {"Grab", button("抢庄", 124, 46)},
        {"Save", button("存入")},
        {"Take", button("取出")},
        {"Refresh", button("刷新", 120, 48, Tone::Teal)},
        {"SelectAll", Button(Canvas(96, 36).text("全部", 38, 18, bold(kBody, kGold).left()))},
    };
    // The first of each pair becomes part of the file name, so "Return" is saved under bt_Return.
    // No extension is given here, unlike in the save helper.
    for (const auto& [name, pictures] : buttons)
        pictures.save(kFolder + "bt_" + name);
}
