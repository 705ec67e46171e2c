/*
 * Codes a message by substituting each body byte through a table and then masking the start of the
 * body; decoding undoes the two in reverse order. `feed` only stores bytes, and `next` takes
 * frames off the front until a whole one decodes or more bytes are needed. A skip that is not
 * finished, or a broken stream, is remembered between calls until `reset`.
 */
#include "net/FrameCodec.h"

namespace {

// The decoder passes over a frame that does not carry exactly these flags.
constexpr std::uint8_t kFrameKind = FRAME_SUBSTITUTED | FRAME_MASKED;

// The mask covers only the start of a frame's body.
void applyMask(const CodingTables& tables, std::span<std::uint8_t> body) {
    // The table has 256 entries, so byte 256 of a body and those after it go unmasked. `decode`
    // must stop at the same place.
    const std::size_t count = std::min(body.size(), tables.XorMaskTable.size());
    for (std::size_t index = 0; index < count; ++index)
        body[index] ^= tables.XorMaskTable[index];
}

} // namespace

std::optional<std::vector<std::uint8_t>> encodeFrame(const CodingTables& tables, TCP_Command command,
                                                     wire::Bytes payload) {
    if (payload.size() > kLargestPayload) {
        base::logError("Data too big");
        return std::nullopt;
    }
    std::vector<std::uint8_t> frame(kSmallestFrame + payload.size());
    const auto body = std::span(frame).subspan(sizeof(TCP_FrameHead));
    std::ranges::copy(payload, std::ranges::copy(wire::bytesOf(command), body.begin()).out);

    TCP_FrameHead head{.cbKind = kFrameKind, .wPacketSize = static_cast<std::uint16_t>(frame.size())};
    for (std::uint8_t& byte : body) {
        // Summed before substitution, because the receiver adds up decoded bytes. Plain bytes 1, 2
        // and 3 give the code 250, and 250 + 6 wraps to 0 in eight bits.
        head.cbCheckCode -= byte;
        byte = tables.SendMapTable[byte];
    }
    applyMask(tables, body);
    // The head is written last, since its check code is complete only after the loop.
    std::ranges::copy(wire::bytesOf(head), frame.begin());
    return frame;
}

void FrameDecoder::feed(wire::Bytes received) {
    // Drops what has been consumed, so the buffer grows only with bytes still waiting.
    m_RecvBuffer.moveLeft(m_RecvBuffer.readerIndex());
    m_RecvBuffer.writeData(received);
}

std::optional<FrameDecoder::Message> FrameDecoder::next() {
    while (!m_broken) {
        // A skip may span several reads: with 5000 bytes to pass over and 2000 buffered, 3000
        // remain for the next call.
        m_bytesToSkip -= m_RecvBuffer.skip(m_bytesToSkip);
        if (!m_RecvBuffer.isReadable(kSmallestFrame))
            break;
        const auto head = wire::Payload(m_RecvBuffer.unread()).padded<TCP_FrameHead>();
        // Tested before the size is used for a skip, so each skip is longer than zero and the loop
        // moves on.
        if (head.wPacketSize < kSmallestFrame) {
            base::logError("A frame announces only {} bytes", head.wPacketSize);
            m_broken = true;
        } else if (head.cbKind != kFrameKind) {
            m_bytesToSkip = head.wPacketSize;
        } else if (head.wPacketSize > kLargestFrame) {
            base::logError("PACKET TOO BIG.");
            m_bytesToSkip = head.wPacketSize;
        } else if (m_RecvBuffer.isReadable(head.wPacketSize)) {
            return decode(head);
        } else {
            // The head stays unread and is looked at again after the next `feed`.
            break;
        }
    }
    return std::nullopt;
}

FrameDecoder::Message FrameDecoder::decode(const TCP_FrameHead& head) {
    const wire::Bytes coded = m_RecvBuffer.unread().subspan(sizeof head, head.wPacketSize - sizeof head);
    const auto body = std::span(m_frame).first(coded.size());
    // Only the reader index moves, so `coded` still points at valid bytes until the next `feed`.
    m_RecvBuffer.skip(head.wPacketSize);

    // Each byte is unmasked, unmapped, stored and summed in one visit.
    std::uint8_t sum = head.cbCheckCode;
    const std::size_t masked = std::min(coded.size(), m_tables.XorMaskTable.size());
    for (std::size_t index = 0; index < masked; ++index)
        sum += body[index] = m_tables.RecvMapTable[coded[index] ^ m_tables.XorMaskTable[index]];
    for (std::size_t index = masked; index < coded.size(); ++index)
        sum += body[index] = m_tables.RecvMapTable[coded[index]];
    // TCP has already checked the bytes, so a wrong code is only worth a line in the log.
    if (sum != 0)
        base::logError("Packet CheckCode Error");
    const wire::Payload plain(body);
    return {plain.padded<TCP_Command>(), plain.from(sizeof(TCP_Command))};
}

void FrameDecoder::reset() {
    // Removing the whole length brings both indexes back to 0 and keeps the capacity.
    m_RecvBuffer.moveLeft(m_RecvBuffer.length());
    m_bytesToSkip = 0;
    m_broken = false;
}
