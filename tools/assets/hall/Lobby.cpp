// The lobby: its ground, the left column, the menu and the music.
#include "hall/Scenery.h"

#include <tuple>

using namespace art;

namespace {
constexpr double kColumnWidth = 270;

void drawMenuShelf(Canvas& c) {
    // Starting at the column's edge with the full screen width, the shelf runs off the right of
    // the canvas, so no border shows at that end.
    const Shape shelf = rect(kColumnWidth, 426, kScreenWidth, 60);
    c.shadow(shelf, 5, -2).edged(shelf, vertical({kTeal.darker(0.15), kDeepTeal, kNight}), kGold, 1.5);
    // Four small stars, at 376, 479, 582 and 685.
    for (double x = 376; x < 700; x += 103)
        c.fill(star(x, 452, 5, 2, 4), kGold.alpha(0.6));
}

// The face and the three lines of text are laid over it.
void drawPlayerColumn(Canvas& c) {
    const Box column(0, 0, kColumnWidth, kScreenHeight);
    // The shadow is cast from a box 3 further right, and the backdrop then covers all of it but
    // the part beyond the column's edge.
    c.shadow(rect(column.moved(3, 0)), 6, 0)
        .draw(backdrop(column.w, column.h, kTeal.darker(0.15)), column)
        .fill(rect(kColumnWidth - 2, 0, 2.5, kScreenHeight), vertical({kDeepGold, kPaleGold, kDeepGold}))
        .glow(rect(around(59, 60, 78, 78), 8), kGold.alpha(0.5), 5);
    // The three wells are centred on about the same heights as the person, the "ID" and the coin
    // drawn next, so the two lists of heights must change together.
    for (double y : {29, 56, 83})
        drawWell(c, {103, y - 12, 157, 25}, 12);
    c.draw(icon(Icon::Person, 15), 116, 29).text("ID", 116, 56, bold(13, kGold)).draw(coin(18), 116, 83.5);
}

Canvas lobbyBackground() {
    Canvas c = lakeByNight(538);
    // The veil darkens the lake alone; the lanterns, shelf and column are drawn after it and keep
    // their full brightness.
    c.fill(kNight.alpha(0.25));
    // The lanterns hang 243 to either side of x 538, the number given to lakeByNight.
    hangLantern(c, 295, 52, 32);
    hangLantern(c, 781, 52, 30);
    drawMenuShelf(c);
    // The column goes on after the shelf, so that its shadow falls across the shelf's left end.
    drawPlayerColumn(c);
    return c;
}

Canvas promotion(const std::string& headline, const std::string& lines, Color color, void (*paint)(Canvas&)) {
    Canvas scene(226, 120);
    // The light's centre, 0.78 of 226 or about x 176, lies near the sunburst's 172. The painters
    // group their objects around there too, which keeps the left side free for the words.
    scene.fill(radial({color.lighter(0.15), color.darker(0.25), color.darker(0.65)}, 0.78, 0.5, 0.9))
        .draw(sunburst(200).fade(0.6), 172, 62);
    paint(scene);
    drawSparkle(scene, {206, 22}, 9);
    // The words are written after the painter has run, so an object that reaches too far left ends
    // up under them.
    scene.text(headline, 13, 34, gilded(26).left()).text(lines, 14, 80, outlined(kSmall).left());
    // The card is inset by 2 at the left, top and right and by 4 at the bottom, which leaves room
    // for its shadow.
    const Shape shape = rect(2, 2, 222, 114, 10);
    return Canvas(226, 120).shadow(shape, 2, 2).clip(shape).draw(scene).unclip().stroke(shape, gilt(), 1.8);
}

void paintCards(Canvas& c) {
    drawFan(c, {0x2C, 0x3D, 0x21}, {177, 58}, 42, 13);
    drawRaised(c, chipStack(38, 3, kRed), {177, 94});
}

void paintTrophy(Canvas& c) {
    drawRaised(c, icon(Icon::Trophy, 76), {176, 54});
    drawRaised(c, goldfish(66, kOrange), {150, 90}, 14);
}

void paintSavings(Canvas& c) {
    drawCoinHeap(c, {172, 104}, 5, 26);
    drawRaised(c, ingot(78), {172, 54}, 8);
}

void paintMascot(Canvas& c) {
    drawRaised(c, oxHead(96, kOrange, OxLook::Lady), {172, 60}, 6);
}

// Both dots are centred on a canvas of the same 24 by 24, so exchanging one picture for the other
// changes the radius, 4.5 or 6, without moving the dot.
Canvas pageDot(const Paint& paint, double radius) {
    return Canvas(24, 24).edged(circle(12, 12, radius), paint, kGold.alpha(0.8)).dropShadow();
}
} // namespace

ASSET_FAMILY(Lobby) {
    lobbyBackground().save("login/bg_Lobby.png");
    promotion("经典棋牌", "牛牛 牌九 炸金花\n随时入座", kFelt, paintCards).save("login/pic_LeftAdd1.png");
    promotion("捕鱼大赛", "同场竞技\n争夺排行榜首", kBlue, paintTrophy).save("login/pic_LeftAdd2.png");
    promotion("金币银行", "随存随取\n密码守护更安心", kRed.darker(0.1), paintSavings).save("login/pic_LeftAdd3.png");
    promotion("健康游戏", "合理安排时间\n享受健康生活", kPurple, paintMascot).save("login/pic_LeftAdd4.png");

    Canvas(6, 6).save("gameres/pic_WhiteImage.png");
    faceFrame(80).save("room/bt_LoginChangeYZ.png");
    pageDot(kNight.alpha(0.7), 4.5).save("room/pic_PageIndexN.png");
    pageDot(gilt(), 6).save("room/pic_PageIndexS.png");

    button(Icon::Phone, "绑定微信", 228, 44, Tone::Green).save("login/bt_WxBind");
    button(Icon::Help, "帮助", 112, 48, Tone::Teal).save("login/bt_Help");
    button(Icon::Exit, "退出", 112, 48, Tone::Red).save("login/bt_ExitRoom");
    // The first entry becomes the end of the file name, as in login/bt_Home; the third is the
    // caption on the button.
    const std::tuple<const char*, Icon, const char*, Tone> menu[] = {
        {"Home", Icon::Home, "主页", Tone::Teal},    {"Activity", Icon::Gift, "活动", Tone::Red},
        {"Pay", Icon::Ingot, "充值", Tone::Gold},    {"Bank", Icon::Bank, "银行", Tone::Teal},
        {"Service", Icon::Chat, "客服", Tone::Teal}, {"Option", Icon::Gear, "设置", Tone::Teal}};
    for (const auto& [name, symbol, caption, tone] : menu)
        toolButton(symbol, caption, 84, 76, tone).save(std::string("login/bt_") + name);
}

// Sixteen pentatonic bars: a zither states the tune and a flute answers it.
ASSET_FAMILY(LobbyMusic) {
    // Eight bars of eight steps, all rests. It fills the half of the piece in which one of the two
    // melody parts is silent.
    std::string tacet;
    for (int step = 0; step < 64; ++step)
        tacet += " . ";
    // Every bar holds eight entries, and each of the four strings has eight bars, 64 steps in all.
    // A note added or dropped in one part would shift the rest of it against the others.
    const std::string call =
        "E5 - G5 A5 G5 - E5 D5 | C5 - D5 E5 A4 - - . | A4 - C5 D5 E5 - G5 E5 | D5 - - C5 D5 - - . |"
        " E5 - G5 A5 C6 - A5 G5 | A5 - G5 E5 C5 - - . | D5 - E5 G5 D5 - A4 G4 | C5 - - - - - . .";
    const std::string answer = "G5 - - - C6 - D6 - | C6 - A5 - E5 - - . | A5 - - G5 A5 - C6 - | G5 - - - - - . . |"
                               " E5 - G5 - C6 - - D6 | C6 - A5 G5 E5 - - . | D5 - E5 - G5 - E5 D5 | C5 - - - - - . .";
    const std::string ripple =
        "C4 G4 E4 G4 C4 G4 E4 G4 | A3 E4 C4 E4 A3 E4 C4 E4 | F3 C4 A3 C4 F3 C4 A3 C4 | G3 D4 G4 D4 G3 D4 G4 D4 |"
        " C4 G4 E4 G4 C4 G4 E4 G4 | A3 E4 C4 E4 A3 E4 C4 E4 | G3 D4 A4 D4 G3 D4 G4 D4 | C4 G4 E4 G4 C4 . . .";
    const std::string roots = "C3 - - - G2 - - - | A2 - - - E2 - - - | F2 - - - C3 - - - | G2 - - - D3 - - - |"
                              " C3 - - - G2 - - - | A2 - - - E2 - - - | G2 - - - D3 - - - | C3 - - - - - . .";
    // Zither and flute are each 128 steps long: the first plays and then rests, the second rests
    // and then plays. The spaces around each dot in tacet keep the entries apart where the strings
    // are joined.
    musicLoop(0.29, {{call + tacet}, {tacet + answer, flute, 0.55}, {ripple, marimba, 0.3}, {roots, bass, 0.45}})
        .save("sound/lobby_music.mp3", 0.3);
}
