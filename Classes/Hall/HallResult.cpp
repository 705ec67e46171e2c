#include "Hall/HallResult.h"

#include "net/NetUtil.h"

void showServerText(std::string_view gbk, PopupLayer::Callback onOk) {
    if (!gbk.empty())
        PopupLayer::showPopup(NetUtil::ansi2utf8(gbk), POPUP_OK, std::move(onOk));
}

void showResultText(wire::Payload payload, PopupLayer::Callback onOk) {
    if (const auto result = CMD_HallOperateResult::read(payload))
        showServerText(result->szDescribe.view(), std::move(onOk));
}
