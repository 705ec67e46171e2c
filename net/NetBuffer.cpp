/*
 * Keeps bytes in one block, appending at the writer index and consuming at the reader index until
 * `moveLeft` reclaims the front.
 */
#include "net/NetBuffer.h"

void NetBuffer::writeData(wire::Bytes data) {
    // Writing 40000 bytes to an empty first block doubles 16384 to 65536. Growth may move the
    // block, which ends earlier `unread` views.
    while (m_writerIndex + data.size() > capacity())
        m_block.resize(2 * capacity());
    std::ranges::copy(data, m_block.data() + m_writerIndex);
    m_writerIndex += data.size();
    m_length = std::max(m_length, m_writerIndex);
}

std::size_t NetBuffer::readData(std::span<std::uint8_t> destination) {
    const std::uint8_t* start = unread().data();
    const std::size_t count = skip(destination.size());
    std::copy_n(start, count, destination.data());
    return count;
}

std::size_t NetBuffer::skip(std::size_t count) {
    count = std::min(count, unread().size());
    m_readerIndex += count;
    return count;
}

void NetBuffer::moveLeft(std::size_t count) {
    count = std::min(count, m_length);
    // The ranges may overlap, hence memmove.
    std::memmove(m_block.data(), m_block.data() + count, m_length - count);
    m_length -= count;
    m_readerIndex -= std::min(count, m_readerIndex);
    m_writerIndex -= std::min(count, m_writerIndex);
}
