// The overlay shown while a connection is made.
#include "kit/Kit.h"

ASSET_FAMILY(Connecting) {
    // The ring turns 75 to the right of the centre; the count of attempts is written below the caption.
    panel(270, 112).text("正在连接…", 27, 42, bold(kLarge, gilt()).left()).save("loading/bg_Connect.png");

    // It turns anticlockwise, so the tail trails clockwise from the brightest bead.
    constexpr int kBeads = 10;
    Canvas ring(48, 48);
    for (int i = 0; i < kBeads; ++i) {
        const double age = static_cast<double>(i) / kBeads;
        const Point at = polar(24, 24, 17, 360 * age);
        ring.fill(circle(at.x, at.y, 4.4 - 2.4 * age), kPaleGold.mix(kDeepGold, age).alpha(1 - 0.75 * age));
    }
    ring.dropShadow(2, 0, kGold.alpha(0.6)).save("loading/pic_ConnectRang.png");
}
