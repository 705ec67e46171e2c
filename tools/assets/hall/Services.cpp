// The shop, and the lobby's notice, activity, options and service dialogs.
#include "hall/Scenery.h"

using namespace art;

namespace {
// A dearer package has a higher heap.
Button package(int price, int rank) {
    Canvas c = panel(180, 206, kTeal.darker(0.25));
    c.draw(sunburst(150).fade(0.5), 90, 82);
    // The division is between integers, so ranks 0 to 5 give 2, 2, 3, 3, 4 and 5 as the size of
    // the heap.
    drawCoinHeap(c, {90, 122}, 2 + rank * 3 / 5, 28);
    // Odd ranks get an ingot as well, of size 48, 56 and 64 for ranks 1, 3 and 5, which sets apart
    // neighbours whose heaps are equal.
    if (rank % 2 == 1)
        drawRaised(c, ingot(44 + rank * 4), {118, 112}, 8);
    drawSparkle(c, {134, 42}, 7 + rank);
    // Just the resting picture of the price button is drawn in. The Button made from the whole
    // panel then derives its own pressed and disabled pictures, so panel and price sink together.
    return Button(c.draw(button(fmt::format("{} 元", price), 136, 46).normal, 90, 166));
}
} // namespace

ASSET_FAMILY(Shop) {
    Canvas back = backdrop(kScreenWidth, kScreenHeight, kTeal.darker(0.2));
    back.draw(bar(kScreenWidth, 53), 400, 26.5).text("充值中心", 400, 25, gilded().spaced(3));
    drawWell(back, {8, 62, 198, 276}, 10).text("充值方式", 108, 80, bold(16, kMist));
    drawWell(back, {8, 344, 198, 128}, 10).save("room/bg_ReCharge.png");
    // The first entry is spelled out as a pair because the element type is deduced from it; the
    // bare braces after it could not supply one.
    for (const auto& [stem, title] : {std::pair("Alipay", "支付宝"),
                                      {"WxPay", "微信支付"},
                                      {"Taobao", "网上商城"},
                                      {"CardPay", "点卡充值"},
                                      {"IapPay", "应用内购买"}})
        tab(title, 176, 52).save(fmt::format("room/pay/bt_{}", stem));
    // Each pair holds the ordinary price and the in-app price of one package. The rank comes from
    // the position, so the list has to stay in rising order for the heaps to grow with the price.
    const std::pair<int, int> prices[] = {{10, 12}, {20, 30}, {50, 50}, {100, 108}, {300, 298}, {500, 518}};
    // Both pictures of a pair must show the same rank, so it is raised in the second call and not
    // in the first.
    for (int rank = 0; const auto& [price, inAppPrice] : prices) {
        package(price, rank).save(fmt::format("room/pay/bt_Coin{}", price));
        package(inAppPrice, rank++).save(fmt::format("room/pay/bt_IapCoin{}", inAppPrice));
    }
    button(Icon::Ingot, "元宝兑换", 176, 52, Tone::Red).save("room/pay/bt_Exchange");

    const TextStyle caption = bold(18, kPaleGold).right();
    dialog(436, 240, "元宝兑换")
        .text("1 元宝 = 13000 金币", 218, 75, plain(16, kMist))
        .text("兑换元宝", 178, 112, caption)
        .text("可得金币", 178, 146, caption)
        .stroke(rect(around(273, 112, 168, 32), 7), kGold, 2)
        .draw(ingot(64), 58, 124)
        .save("room/bg_ChangeYB.png");
    button("兑换", 130, 46).save("room/bt_ChangeYB");
    button("取消", 130, 46, Tone::Teal).save("room/bt_CancelChange");
}

ASSET_FAMILY(Notices) {
    dialog(556, 424, "游戏公告").save("room/bg_Notice.png");
    well(96, 96, 10).save("room/pic_Notice2.png");
    Canvas(96, 50)
        .edged(rect(2, 3, 92, 44, 9), vertical({kTeal, kTeal.darker(0.35)}), kGold.alpha(0.45))
        .save("room/bt_Notice.png");
    button("上页", 68, 40, Tone::Teal).save("room/bt_Pre");
    button("下页", 68, 40, Tone::Teal).save("room/bt_Next");
    button(Icon::Help, "游戏规则", 150, 46, Tone::Teal).save("room/bt_HelpRule");
    button(Icon::Chat, "联系客服", 150, 46, Tone::Teal).save("room/bt_HelpService");

    dialog(560, 400, "精彩活动").save("room/bg_Activity.png");
    Canvas poster(510, 290);
    // The clip stays on until the poster is saved, so the mascots and the words are cut to the
    // round corners too. At 0.8 the showpiece is 336 by 240 and, centred at 170, ends exactly at
    // the lower edge, 290.
    poster.clip(rect(poster.box(), 10)).fill(radial({kRed, kWine})).draw(showpiece(), 255, 170, 0.8);
    poster.text("天天有赛事 场场都精彩", 255, 34, gilded()).save("room/pic_Activity.png");
}

ASSET_FAMILY(Options) {
    const TextStyle caption = bold(20, kPaleGold).right();
    dialog(460, 280, "游戏设置")
        .text("音量", 92, 123, caption)
        .text("亮度", 92, 201, caption)
        .save("room/bg_Option.png");
    // The empty and the filled bar share one size, so that one can lie exactly over the other.
    // Change both together.
    track(280, 18).save("room/pic_SlideBk.png");
    trackFill(280, 18).save("room/pic_Slide.png");
    knob(36).save("room/pic_SlideBt.png");
}

ASSET_FAMILY(Service) {
    Canvas back = dialog(540, 320, "联系客服");
    // The well runs from 138 to 202, so its middle is 170, the height at which the number is
    // written.
    drawWell(back, {140, 138, 366, 64}, 10);
    drawRaised(back, oxHead(104, kOrange, OxLook::Lady), {78, 160}, -6);
    back.text("遇到问题？请添加客服QQ", 144, 104, bold(kLarge).left())
        .text("561038274", 160, 170, bold(28, kGold).left())
        .text("客服不会以任何理由向您索要密码", 144, 230, plain(16, kMist).left())
        .save("room/bg_Service.png");
    button("复制号码", 136, 46).save("room/bt_ServiceCopy");
}
