// The hall server answers most requests with a result code and a text for the player.
#pragma once

#include "Core/PopupLayer.h"
#include "protocol/Hall.h"

/// Shows the server's GBK text in a message box. An empty text shows nothing, and then `onOk` never runs.
void showServerText(std::string_view gbk, PopupLayer::Callback onOk = {});
/// The same for the text of a `CMD_HallOperateResult`, whatever its code.
void showResultText(wire::Payload payload, PopupLayer::Callback onOk = {});
