// The growing block in which received bytes wait until they make a whole frame.
#pragma once

#include "protocol/Wire.h"

class NetBuffer {
public:
    /// Doubles the capacity until the bytes fit.
    void writeData(wire::Bytes data);
    /// Copies what there is, up to the size of `destination`, and answers how much that was.
    std::size_t readData(std::span<std::uint8_t> destination);
    /// Passes over up to `count` bytes and answers how many there were.
    std::size_t skip(std::size_t count);
    /// Removes the first `count` bytes.
    void moveLeft(std::size_t count);

    bool isReadable(std::size_t count) const { return count != 0 && m_length >= m_readerIndex + count; }
    wire::Bytes unread() const { return {m_block.data() + m_readerIndex, m_length - m_readerIndex}; }
    std::size_t length() const { return m_length; }
    std::size_t capacity() const { return m_block.size(); }
    std::size_t readerIndex() const { return m_readerIndex; }
    void moveReaderIndexToFront() { m_readerIndex = 0; }
    void moveWriterIndexToBack() { m_writerIndex = m_length; }

private:
    static constexpr std::size_t kFirstCapacity = 16384;

    std::vector<std::uint8_t> m_block = std::vector<std::uint8_t>(kFirstCapacity);
    std::size_t m_length = 0;
    std::size_t m_readerIndex = 0;
    std::size_t m_writerIndex = 0;
};
