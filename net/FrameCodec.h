// Turns messages into frames and a stream of bytes back into messages. The coding hides bytes from a casual look;
// it is not encryption.
#pragma once

#include "net/NetBuffer.h"
#include "protocol/Frame.h"

/// Both ends of a connection have the same tables.
struct CodingTables {
    using Table = std::array<std::uint8_t, 256>;

    Table SendMapTable{};
    Table RecvMapTable{}; ///< the inverse of `SendMapTable`
    Table XorMaskTable{};
};

/// Nothing when the payload is too large for a frame.
std::optional<std::vector<std::uint8_t>> encodeFrame(const CodingTables& tables, TCP_Command command,
                                                     wire::Bytes payload);

class FrameDecoder {
public:
    struct Message {
        TCP_Command command;
        wire::Payload payload; ///< valid until the next call of `next`
    };

    explicit FrameDecoder(const CodingTables& tables) : m_tables(tables) {}

    void feed(wire::Bytes received);
    /// The next whole message. Frames of another kind and oversized ones are passed over.
    std::optional<Message> next();
    /// A head has announced less than a frame can be, so the stream cannot be followed further.
    bool isBroken() const { return m_broken; }
    /// Forgets the stream, for a new connection.
    void reset();

private:
    Message decode(const TCP_FrameHead& head);

    CodingTables m_tables;
    NetBuffer m_RecvBuffer;
    std::size_t m_bytesToSkip = 0;
    bool m_broken = false;
    std::array<std::uint8_t, kLargestFrame> m_frame{};
};
