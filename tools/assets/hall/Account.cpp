// The bank, the personal centre and the form for personal details.
#include "hall/Props.h"

using namespace art;

namespace {
// Placed as on the screen: from the page's origin, with y up.
struct Caption {
    const char* words;
    // The words end at `right` instead of starting there: with -155 and 105 they end 155 left of
    // the origin, 105 above it.
    double right, y;
};

Canvas& drawCaptions(Canvas& c, std::initializer_list<Caption> captions) {
    // The canvas counts y downwards, so the sign is turned here. The caller must have set the
    // origin before, or the captions land relative to the wrong point.
    for (const Caption& caption : captions)
        c.text(caption.words, caption.right, -caption.y, bold(18, kPaleGold).right());
    return c;
}

Canvas formPage(double w, double h, double originY, std::initializer_list<Caption> captions) {
    Canvas c = well(w, h, 10);
    // On a bank page, 580 wide with its origin at 140, a caption at -155, 105 ends at x = 135 and
    // lies 35 below the top edge. The local canvas is copied out through the returned reference.
    return drawCaptions(c.origin(w / 2, originY), captions);
}

Canvas bankPage(std::initializer_list<Caption> captions) {
    return formPage(580, 310, 140, captions);
}
} // namespace

ASSET_FAMILY(Bank) {
    // Only adds the folder; single pictures bring their own ".png", while buttons pass a bare
    // stem.
    const auto name = [](std::string_view stem) { return fmt::format("res/Bank/hall/{}", stem); };
    dialog(620, 440, "金币银行").save(name("bg_Bank.png"));
    bankPage(
        {{"银行存款", -155, 105}, {"赠送方式", -155, 48}, {"按昵称", -38, 48}, {"按ID", 98, 48}, {"赠送金额", 88, -13}})
        .save(name("bg_Page1.png"));
    bankPage({{"查询日期", -180, 108}, {"对方昵称", -176, 62}, {"类型", -62, 62}, {"金额", 72, 62}, {"时间", 218, 62}})
        .save(name("bg_Page2.png"));
    bankPage({{"银行存款", -203, 114}, {"随身金币", 80, 114}, {"存取金额", -143, 69}}).save(name("bg_Page3.png"));
    // The moved origin still holds for the text added after the captions, but its y is not turned:
    // 74 lies below the origin, at 214 of 310.
    bankPage({{"原密码", -154, 97}, {"新密码", -154, 35}, {"确认密码", -154, -28}})
        .text("请勿把银行密码告诉任何人，客服不会向您索要密码", 0, 74, plain(kSmall, kMist))
        .save(name("bg_Page4.png"));
    label("对方昵称", 90, 30, bold(18, kPaleGold).right()).save(name("pic_Name.png"));
    label("对方ID", 90, 30, bold(18, kPaleGold).right()).save(name("pic_Id.png"));
    Canvas(552, 35).fill(rect(0, 0, 552, 35, 6), kTeal.alpha(0.45)).save(name("pic_Row.png"));

    // Raised before use, so the tabs are numbered 1 to 4, in the order of the pages bg_Page1 to
    // bg_Page4.
    int number = 0;
    for (const char* title : {"赠送金币", "赠送记录", "存款取款", "修改密码"})
        tab(title, 142, 44).save(name(fmt::format("bt_Tab{}", ++number)));
    button("", 92, 42, Tone::Teal).save(name("bt_Quick"));
    button(Icon::Gift, "赠送", 160, 50).save(name("bt_Send"));
    button(Icon::Down, "存入", 160, 50).save(name("bt_Save"));
    button(Icon::Up, "取出", 160, 50, Tone::Green).save(name("bt_Take"));
    button("查询", 110, 44).save(name("bt_Search"));
    button("确认修改", 160, 50).save(name("bt_Change"));
    roundButton(Icon::Down, 42).save(name("bt_Days"));
}

ASSET_FAMILY(UserCentre) {
    dialog(540, 410, "个人中心").save("usercenter/m_picUserInfoBack_0.png");
    // Fixes size and origin for the three pages, so that equal coordinates mean the same place on
    // each: y = -75 lies 156 below the top.
    const auto page = [](std::initializer_list<Caption> captions) { return formPage(500, 212, 81, captions); };
    page({{"账号", -160, 48},
          {"ID", 102, 48},
          {"昵称", -160, -10},
          {"性别", 64, -10},
          {"男", 128, -10},
          {"女", 219, -10},
          {"个性签名", -160, -89}})
        .save("usercenter/m_picUserInfoBack_1.png");
    page({{"真实姓名", -148, 50}, {"身份证号", -148, -12}, {"手机号码", -148, -75}, {"QQ号码", 85, -75}})
        .save("usercenter/m_picUserInfoBack_2.png");
    page({{"原密码", -148, 51}, {"新密码", -148, -12}, {"确认密码", -148, -75}})
        .save("usercenter/m_picUserInfoBack_3.png");
    // Only the first entry spells out std::pair; the others take their type from it.
    for (const auto& [stem, title] :
         {std::pair("BaseInfo", "基本资料"), {"DetailInfo", "详细资料"}, {"ChangePassWord", "修改密码"}}) {
        const Button states = tab(title, 122, 42);
        // The two states go to separate files, H for normal and S for pressed, and the disabled
        // one is left out.
        states.normal.save(fmt::format("usercenter/bt_{}H.png", stem));
        states.pressed.save(fmt::format("usercenter/bt_{}S.png", stem));
    }
    button("确定", 120, 46).save("usercenter/m_BaseInfoOkbtn");
    button("取消", 120, 46, Tone::Teal).save("usercenter/m_BaseInfoCancelbtn");
    radioButton().normal.save("usercenter/chk_SexOff.png");
    radioButton().pressed.save("usercenter/chk_SexOn.png");
}

ASSET_FAMILY(ModifyInfo) {
    Canvas back = dialog(520, 430, "完善资料");
    // The origin is the middle of the 520 by 430 dialog. Captions count y upwards from it, but the
    // note below them is plain text, so its 118 counts downwards, to 333.
    drawCaptions(back.origin(260, 215),
                 {{"真实姓名", -138, 124}, {"身份证号", -138, 60}, {"手机号码", -138, -4}, {"QQ号码", -138, -68}})
        .text("使用银行前请填写真实资料，QQ号码可以不填", 0, 118, plain(kSmall, kMist))
        .save("room/bg_ModifyInfo.png");
    button("提交", 120, 46).save("room/bt_ModifyInfo");
}
