// The hall's small dialogs: WeChat binding, identity check, bank password and exit; and the web dialog's titles.
#include "hall/Props.h"

using namespace art;

namespace {
// Each character leans its own way and is crossed by a line. Neighbouring frames join into one strip.
Canvas captchaFrame(char character) {
    constexpr Color kInks[] = {kWine, kBlue.darker(0.35), kDeepFelt, kPurple.darker(0.3), kBrown};
    // The remainder runs from 0 to 4, so lean is -2 to 2 and the glyph turns by at most 14
    // degrees. For '1', code 49, 343 % 5 is 3: lean 1, a turn of 7 degrees, and 49 % 5 picks ink
    // 4, kBrown.
    const int lean = character * 7 % 5 - 2;
    const Shape mark = glyphs(std::string(1, character), bold(27).in(Font::Serif)).rotated(lean * 7).moved(16, 17);
    Canvas c(32, 38);
    c.fill(kIvory.mix(kGold, 0.15)).grain(0.1);
    // Whatever the lean, both ends lie at height 22 on the frame's side edges, which is what lets
    // the line run on into the next frame. Lean only bends the two control points between them.
    // The glyph is filled afterwards, so it stays on top.
    c.stroke(Shape().moveTo({0, 22}).curveTo({10, 22.0 + lean * 9}, {22, 14.0 - lean * 6}, {32, 22}),
             kTeal.alpha(0.45));
    return c.fill(mark, kInks[character % 5]);
}
} // namespace

ASSET_FAMILY(WxBind) {
    Canvas back = dialog(480, 444, "绑定微信");
    drawWell(back, {32, 88, 416, 56}, 10);
    drawWell(back, {32, 162, 416, 194}, 10).save("login/bg_WxBind.png");

    const TextStyle choice = bold(19, kPaleGold).left(), caption = bold(20).right();
    label("绑定本账号", 100, 30, choice).save("login/pic_WxBindT1.png");
    Canvas(340, 176)
        .text("绑定其他账号", 10, 17, choice)
        .text("账号", 78, 73, caption)
        .text("密码", 78, 141, caption)
        .save("login/pic_WxBindT2.png");

    // The selected picture is simply the button's pressed look; the three states go to separate
    // files.
    const Button radio = radioButton(34);
    radio.normal.save("login/m_picBtnNormal.png");
    radio.pressed.save("login/m_picBtnSelect.png");
    radio.disabled.save("login/m_picBtnDisable.png");
}

ASSET_FAMILY(Identity) {
    const TextStyle caption = bold(20, kPaleGold).right();
    dialog(530, 300, "身份验证")
        .text("身份证号", 120, 100, caption)
        .text("验证码", 120, 165, caption)
        .text("为保护账号安全，请输入账号登记的身份证号码", 265, 205, plain(kSmall, kMist))
        .save("room/bg_IDAuthentication.png");
    button("换一张", 100, 40, Tone::Teal).save("room/bt_ChangeIdentify");

    Sheet captcha;
    // The string_view leaves out the literal's closing null. Looping over the bare literal would
    // add a 37th frame for it.
    for (char character : std::string_view("1234567890abcdefghijklmnopqrstuvwxyz"))
        captcha.add(std::string("pic_VCode_") + character, captchaFrame(character));
    captcha.save("room/pic_VCode");
}

// The dialog is 216 high and centred at 108, so it fills the picture from the top down to 216 of
// 280 and leaves 64 below it.
ASSET_FAMILY(BankPassword) {
    // The controls sit above the picture's centre, so its lower part is left clear.
    Canvas(400, 280).draw(dialog(400, 216, "请输入银行密码"), 200, 108).save("room/bg_BankPass.png");
}

ASSET_FAMILY(Exit) {
    Canvas back = dialog(420, 230, "退出游戏");
    drawRaised(back, oxHead(70, kOrange, OxLook::Lady), {92, 96}, -8);
    back.text("这就要走了吗？", 146, 86, bold(kLarge).left())
        .text("牌友们还在等您再来一局", 146, 114, plain(16, kMist).left())
        .save("room/bg_ExitDlg.png");
    closeButton().save("room/bt_DialogClose");
    button(Icon::Refresh, "切换账号", 160, 52).save("room/bt_SwitchAccounts");
    button(Icon::Exit, "退出游戏", 160, 52, Tone::Red).save("room/bt_Exit");
}

ASSET_FAMILY(BrowserTitles) {
    const std::pair<const char*, const char*> titles[] = {
        {"home", "官方主页"},     {"agreement", "服务协议"}, {"auction", "拍卖行"},
        {"award", "奖品兑换"},    {"help", "游戏帮助"},      {"match", "比赛中心"},
        {"packsack", "我的背包"}, {"privacy", "隐私政策"},   {"matchrule", "比赛规则"}};
    // The first of each pair goes only into the file name and the second only onto the picture, so
    // "home" gives browser_title_home.png.
    for (const auto& [name, title] : titles)
        label(title, 200, 46, gilded().spaced(3)).save(fmt::format("login/browser_title_{}.png", name));
}
