// Fills the log-on scene's requests from the session and the device, and the session from the log-on reply.
#pragma once

#include "protocol/Hall.h"

#include <string>

/// `account` is UTF-8.
CMD_HallLogon makeLogonRequest(std::string_view account, std::string_view passwordHash, std::uint8_t logonKind);
/// `account` and `nickname` are UTF-8.
CMD_HallRegister makeRegisterRequest(std::string_view account, std::string_view nickname, std::string_view passwordHash,
                                     bool female, std::uint8_t logonKind);

/// `fields` are the descriptor records behind the head; `answeredBy` is the server that sent it, in network byte order.
void storeLogonSuccess(const CMD_HallLogonSuccess& head, wire::Payload fields, std::uint32_t answeredBy);
