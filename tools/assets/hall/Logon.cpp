// The loader's screen, the log-on screen and the registration page.
#include "hall/Scenery.h"

#include <tuple>

using namespace art;

namespace {
// A check box whose caption can be touched too. The mark lies over the unmarked picture, so it repeats no text.
void saveCheck(const std::string& stem, const std::string& caption, double width, double size) {
    const Button box = checkBox(30);
    // The caption's box starts at 34, just past the check box, which is 30 wide and centred at 15.
    // At a width of 112 that leaves 78 for the text.
    Canvas(width, 36)
        .draw(box.normal, 15, 18)
        .text(caption, Box(34, 0, width - 34, 36), bold(size).left())
        .save(stem + "Off.png");
    // The same canvas size and the same position as in the unmarked picture put the mark exactly
    // over its box.
    Canvas(width, 36).draw(box.pressed, 15, 18).save(stem + "On.png");
}

// Only two states are written, 1 for normal and 2 for pressed; the button's disabled picture is
// not saved.
void saveNumbered(const Button& button, const std::string& stem) {
    button.normal.save(stem + "1.png");
    button.pressed.save(stem + "2.png");
}

// The strip behind an edit box, which covers its right 200.
Canvas fieldCaption(Icon symbol, const std::string& caption) {
    // Of the 284, the first 84 stay visible beside the edit box. The icon at 18 and the caption
    // from 31 have to fit in there.
    return Canvas(284, 48)
        .draw(glass(284, 48, 10))
        .draw(icon(symbol, 18), 18, 24)
        .text(caption, 31, 24, bold(19, kPaleGold).left());
}

Canvas logonBackground() {
    Canvas c = lakeByNight(598);
    hangLantern(c, 24, 66, 40);
    hangLantern(c, 404, 44, 30);
    hangLantern(c, 778, 150, 36);
    const Box form(54, 28, 332, 416);
    const Shape shape = rect(form, 18);
    // The teal heading fades out 78 below the form's top. It is a plain rectangle, so the clip is
    // needed to trim it to the rounded corners; the strokes wait for the unclip, or their outer
    // halves would be lost.
    c.shadow(shape, 10, 5, kBlack.alpha(0.7))
        .fill(shape, vertical({kDeepTeal.alpha(0.93), kNight.alpha(0.9)}))
        .clip(shape)
        .fill(rect(form.x, form.y, form.w, 78), vertical({kTeal, kTeal.alpha(0)}))
        .unclip()
        .stroke(shape, kBrown.darker(0.4), 4.5)
        .stroke(shape, vertical({kPaleGold, kGold, kDeepGold}), 2.6)
        .stroke(rect(form.inset(6), 13), kGold.alpha(0.3));
    // Both are centred at x 594, clear of the form, whose right edge is at 54 + 332 = 386.
    return c.draw(showpiece(), 594, 308).draw(wordmark(), 594, 84);
}

Canvas genderChoice(Sex sex, const std::string& caption) {
    return Canvas(64, 36).draw(face(sex, 0, 32, 16), 18, 18).text(caption, 51, 18, bold(20));
}
} // namespace

ASSET_FAMILY(Loader) {
    Canvas lake = lakeByNight(400);
    // The pairs mirror each other about x 400: the large outer lanterns hang at 55 and 745, the
    // smaller inner ones at 132 and 668.
    for (double side : {-1.0, 1.0}) {
        hangLantern(lake, 400 + side * 345, 84, 58);
        hangLantern(lake, 400 + side * 268, 44, 38);
    }
    lake.save("loading/LoadingBk.png");
    // This picture is 420 wide and its two parts are centred at 210, so it is independent of the
    // lake behind it.
    Canvas(420, kScreenHeight)
        .draw(showpiece(), 210, 244, 0.86)
        .draw(wordmark(), 210, 66, 0.9)
        .save("loading/pic_loadaddress.png");
    // The track is 4 larger than its filling each way, which leaves a margin of 2 all round when
    // the filling is centred on it.
    track(520, 22).stroke(rect(1, 1, 518, 20, 10), gilt(), 1.5).save("loading/bg_Progress.png");
    trackFill(516, 18).save("loading/pic_Progress.png");
}

ASSET_FAMILY(Logon) {
    logonBackground().save("login/bg_login.png");
    wordmark().save("login/pic_login.png");
    // Its centre lies within the form; its one line stands below the form, beside the version.
    Canvas(328, 330)
        .text("适度游戏益脑　沉迷游戏伤身", 316, 320, plain(kSmall, kMist).right())
        .save("login/pic_loginaddress.png");
    // The two rules are 92 long, begin 6 from either end of the 300, and fade away from the
    // caption between them.
    Canvas(300, 20)
        .fill(rect(6, 10, 92, 1), horizontal({kGold.alpha(0), kGold}))
        .fill(rect(202, 10, 92, 1), horizontal({kGold, kGold.alpha(0)}))
        .text("还没有账号？", 153, 10, plain(kSmall, kMist))
        .save("login/m_fengexian.png");
    button(Icon::Plus, "注册账号", 180, 46, Tone::Teal).save("login/bt_Register");

    cloudTitle("游戏登录", 34).save("login/m_YXDL.png");
    button(Icon::Star, "游客登录", 260, 62).save("login/bt_YkLogin");
    button(Icon::Person, "账号登录", 260, 62, Tone::Blue).save("login/bt_Login");
    button(Icon::Phone, "微信登录", 260, 62, Tone::Green).save("login/bt_WxLogin");

    cloudTitle("账号登录", 34).save("login/m_ZHDL.png");
    fieldCaption(Icon::Person, "账号").save("login/pic_edtAccount.png");
    fieldCaption(Icon::Lock, "密码").save("login/pic_edtPass.png");
    saveCheck("login/chk_Remenber", "记住密码", 112, kBody);
    saveCheck("login/chk_AutoLogin", "自动登录", 112, kBody);
    saveNumbered(button("登录", 136, 54), "login/m_loginOK");
    saveNumbered(button("取消", 136, 54, Tone::Teal), "login/m_loginCancel");
}

ASSET_FAMILY(AccountList) {
    roundButton(Icon::Down, 38).save("login/bt_Down");
    roundButton(Icon::Up, 38).save("login/bt_Up");
    roundButton(Icon::Check, 32, Tone::Green).save("login/bt_IsUsed");
    // A bare well serves as the list row's picture, with no text drawn on it here.
    Button(well(200, 38)).save("login/bt_ListItem");
    closeButton(32).save("login/bt_ListItemDelete");
}

ASSET_FAMILY(Registration) {
    Canvas page = pageBackground("注册账号", {120, 62, 560, 388});
    // The page's panel ends at 62 + 388 = 450, so this line at 462 stands below it.
    page.text("账号为 6 至 16 个字符；账号和昵称不能含有空格", 400, 462, plain(kSmall, kMist));
    const std::tuple<Icon, const char*, double> rows[] = {
        {Icon::Person, "账号", 114}, {Icon::Chat, "昵称", 172}, {Icon::Lock, "密码", 229}, {Icon::Star, "性别", 289}};
    for (const auto& [symbol, caption, y] : rows)
        page.draw(icon(symbol, 22), 196, y).text(caption, 266, y, bold(kLarge, kPaleGold).right());
    // These are the heights of the first three rows. The fourth, at 289, gets no well, because the
    // sex is picked and not typed. A row that moves must be changed in both lists.
    for (double y : {114, 172, 229})
        drawWell(page, around(448, y, 338, 44), 9);
    page.save("login/bg_Register.png");

    radioButton().normal.save("login/chk_SexOff.png");
    radioButton().pressed.save("login/chk_SexOn.png");
    genderChoice(Sex::Male, "男").save("login/pic_Boy.png");
    genderChoice(Sex::Female, "女").save("login/pic_Girl.png");
    saveCheck("login/chk_Agreement", "我已阅读并同意", 190, 21);
    // The gold line is an underline, 128 wide from x 22, so its middle is at 86 like that of the
    // text above it.
    Button(Canvas(186, 36).text("《游戏服务协议》", 86, 17, bold(21, kGold)).fill(rect(22, 31, 128, 1), kGold))
        .save("login/bt_AgreementWeb");
    button("立即注册", 220, 58).save("login/bt_RegOk");
}
