// The message box, and what every dialog shares.
#include "kit/Kit.h"

ASSET_FAMILY(MessageBox) {
    panel(120, 120).save("common/pic_DlgBack.png");
    button("确定", 120, 46).save("common/bt_DlgOk");
    button("取消", 120, 46, Tone::Teal).save("common/bt_DlgCancel");
    button(Icon::Gift, "领取低保", 156, 46).save("common/bt_DlgLowGet");
    button(Icon::Bank, "银行", 120, 46).save("common/bt_DlgBank");
}

ASSET_FAMILY(DialogBasics) {
    // A panel may stand a little off the centre, and its shade must still reach every edge of the screen.
    constexpr double kShadeMargin = 10;
    Canvas(kScreenWidth + 2 * kShadeMargin, kScreenHeight + 2 * kShadeMargin)
        .fill(kNight.darker(0.5).alpha(0.6))
        .save("common/pic_Shade.png");
    const Shape field = rect(1, 1, 34, 28, 7);
    Canvas(36, 30)
        .fill(field, vertical({kIvory.darker(0.08), kIvory}))
        .stroke(field, kGold, 1.5)
        .save("common/pic_EditBack.png");
    sfx::click().save("sound/game/Click.mp3", 0.35);
}
