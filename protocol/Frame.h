// The frame that carries every message to and from the hall and game servers.
#pragma once

#include "protocol/Wire.h"

struct TCP_FrameHead {
    std::uint8_t cbKind = 0;
    std::uint8_t cbCheckCode = 0;
    wire::U16 wPacketSize; ///< of the whole frame
    wire::U32 dwReserved;
};
WIRE_SIZE(TCP_FrameHead, 8);

struct TCP_Command {
    wire::U16 wMainCmdID;
    wire::U16 wSubCmdID;
};
WIRE_SIZE(TCP_Command, 4);

/// The head of one descriptor record in a message's variable tail.
struct tagFieldDescriptor {
    wire::U16 wFieldSize;
    wire::U16 wFieldType; ///< 0 ends the list
};
WIRE_SIZE(tagFieldDescriptor, 4);

/// The flags of `cbKind`. Every frame has both.
inline constexpr std::uint8_t FRAME_SUBSTITUTED = 1;
inline constexpr std::uint8_t FRAME_MASKED = 2;

inline constexpr std::size_t kLargestPayload = 16384;
inline constexpr std::size_t kSmallestFrame = sizeof(TCP_FrameHead) + sizeof(TCP_Command);
inline constexpr std::size_t kLargestFrame = kSmallestFrame + kLargestPayload;

/// The connection's own commands. The server's heart-beat is sent back as it came.
inline constexpr std::uint16_t MAIN_KERNEL = 0;
inline constexpr std::uint16_t SUB_KERNEL_HEARTBEAT = 1;
