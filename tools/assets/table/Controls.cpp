// The tables' buttons, and the panels that open over a table.
#include "kit/Kit.h"

namespace {
using namespace art;

// The kit's button is used for its face alone, without a caption, because the two characters must
// stand one above the other. The arrow is the only thing that differs between the two tabs, so
// they match in size.
Button historyTab(Icon arrow) {
    return Button(Canvas(44, 72)
                      .draw(button("", 44, 72, Tone::Teal).normal)
                      .text("战", 22, 17, bold(16))
                      .text("绩", 22, 35, bold(16))
                      .draw(icon(arrow, 13), 22, 54));
}

// Red, because the table writes the amount on it in white.
Button betButton() {
    return button("", 116, 50, Tone::Red);
}

// The row is set in from the edges of the canvas, so its outline is not cut off. Only the ground
// colour changes between the two pictures, so one can replace the other without a shift.
Canvas phraseRow(Color ground) {
    const Shape row = rect(1, 2, 360, 38, 8);
    return Canvas(362, 42).fill(row, vertical({ground.lighter(0.06), ground})).stroke(row, kMist.alpha(0.2));
}
} // namespace

ASSET_FAMILY(TableButtons) {
    const struct {
        const char* name;
        const char* words;
        Tone tone;
    } captioned[] = {{"CallBanker", "叫庄", Tone::Gold}, {"CallNoBanker", "不叫", Tone::Teal},
                     {"Start", "开始", Tone::Gold},      {"SwitchTable", "换桌", Tone::Blue},
                     {"Prompt", "提示", Tone::Blue},     {"Open", "摊牌", Tone::Gold},
                     {"NoOx", "没牛", Tone::Teal},       {"CancelTrustee", "取消托管", Tone::Gold}};
    // The table's first field becomes the end of the file name, so renaming an entry renames its
    // picture.
    for (const auto& each : captioned)
        button(each.words, 128, 54, each.tone).save(fmt::format("gameres/bt_{}", each.name));
    button("有牛", 128, 54).save("gameres/bt_HaveOx", "NSD");
    betButton().save("gameres/bt_ScoreJetton");

    roundButton(Icon::Exit, 54).save("gameres/bt_Back", "NSD");
    // This button and the mute one have the same size, so either can stand in the other's place.
    roundButton(Icon::Speaker, 54).save("gameres/bt_Sound");
    roundButton(Icon::Mute, 54).save("gameres/bt_NoSound");
    roundButton(Icon::Chat, 54).save("gameres/bt_Message");
    roundButton(Icon::Robot, 54).save("gameres/bt_Trustee");
    historyTab(Icon::Forward).save("gameres/bt_ShowHistory");
    historyTab(Icon::Back).save("gameres/bt_HideHistory");
}

ASSET_FAMILY(ChatPanel) {
    Canvas back = panel(404, 290);
    // The well is drawn onto `back` itself, so what is saved is panel and well together. It runs
    // from y = 69 to 271 and leaves the top of the panel free.
    drawWell(back, around(202, 170, 370, 202)).save("gameres/bg_Chat.png");
    button("发送", 92, 50).save("gameres/bt_SendChat");
    phraseRow(kDeepTeal).save("gameres/bt_ChatN.png");
    phraseRow(kTeal).save("gameres/bt_ChatS.png");
}

ASSET_FAMILY(TrusteeTip) {
    panel(320, 110)
        .draw(icon(Icon::Robot, 56), 58, 53)
        .text("托管中", 196, 39, gilded())
        .text("点击框外任意处取消托管", 196, 74, plain(16, kMist))
        .save("gameres/pic_TrusteeTip.png");
}

ASSET_FAMILY(SoundPanel) {
    // Each icon shares its y with its caption. The sliders are not drawn in, as their parts are
    // saved on their own below.
    dialog(420, 230, "声音设置")
        .draw(icon(Icon::Speaker, 28), 46, 105)
        .text("音效", 70, 105, bold(kLarge).left())
        .draw(icon(Icon::Music, 28), 46, 170)
        .text("音乐", 70, 170, bold(kLarge).left())
        .save("res/Bank/Audio/bg_Audio.png");
    closeButton().save("res/Bank/Audio/bt_Close");
    // The track and its fill have the same size, so the fill covers the track exactly when laid
    // over it. The knob is twice as high as both.
    track(240, 18).save("res/Bank/Audio/pic_Track.png");
    trackFill(240, 18).save("res/Bank/Audio/pic_Fill.png");
    knob(36).save("res/Bank/Audio/pic_Knob.png");
}
