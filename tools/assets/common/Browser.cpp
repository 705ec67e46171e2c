// The frame of the web dialog.
#include "kit/Kit.h"

ASSET_FAMILY(Browser) {
    bar(kScreenWidth, kTitleBarHeight).save("login/browser_top_bg.png");
    closeButton(46).save("login/bt_BrowserClose");
}
