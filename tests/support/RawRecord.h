// A record written or read at plain offsets, so that a test does not lean on the structs that it checks.
#pragma once

#include "protocol/Wire.h"

#include <initializer_list>
#include <ostream>

// The setters return the record itself, so that a message can be written as one chain. The typed
// ones go through put and the text through bytesOfText, and both end in raw, the one place where
// the record grows.
class RawRecord {
public:
    explicit RawRecord(std::size_t size = 0) : m_bytes(size) {}
    explicit RawRecord(wire::Bytes bytes) : m_bytes(bytes.begin(), bytes.end()) {}

    // A write beyond the end makes the record longer.
    RawRecord& u8(std::size_t at, unsigned value) { return put(at, static_cast<std::uint8_t>(value)); }
    // The cast keeps the low 16 bits: 0x12345 is written as 0x2345.
    RawRecord& u16(std::size_t at, unsigned value) { return put(at, static_cast<std::uint16_t>(value)); }
    RawRecord& u32(std::size_t at, std::uint32_t value) { return put(at, value); }
    RawRecord& i64(std::size_t at, std::int64_t value) { return put(at, value); }
    RawRecord& f32(std::size_t at, float value) { return put(at, value); }
    RawRecord& raw(std::size_t at, std::initializer_list<std::uint8_t> values) { return raw(at, wire::Bytes(values)); }
    RawRecord& text(std::size_t at, std::string_view value) { return raw(at, wire::bytesOfText(value)); }
    // The record takes the larger of its old size and the end of the write, so it never shrinks
    // here, and a gap in front of the write is filled with zeros. Two bytes at 10 in an empty
    // record make 12 bytes, the first ten of them zero.
    RawRecord& raw(std::size_t at, wire::Bytes values) {
        m_bytes.resize(std::max(size(), at + values.size()));
        std::ranges::copy(values, m_bytes.data() + at);
        return *this;
    }
    /// Appends a descriptor record.
    RawRecord& field(unsigned type, std::string_view data) {
        // The size is taken once, before the writes below change it. On a record of 10 bytes, 3
        // bytes of data put the length at 10, the type at 12 and the data at 14, and the record
        // ends at 17.
        const std::size_t at = size();
        return u16(at, static_cast<unsigned>(data.size())).u16(at + 2, type).text(at + 4, data);
    }

    template <class T>
    T at(std::size_t offset) const {
        return wire::Payload(m_bytes).from(offset).padded<wire::Number<T>>();
    }
    std::string textAt(std::size_t offset, std::size_t length) const {
        return std::string(wire::Payload(m_bytes).from(offset, length).text());
    }

    std::size_t size() const { return m_bytes.size(); }
    wire::Bytes bytes() const { return m_bytes; }
    operator wire::Bytes() const { return m_bytes; }
    // The length counts too: a record with extra zeros at its end is a different one.
    bool operator==(const RawRecord&) const = default;

    // GoogleTest prints a record through this when a comparison fails, such as "2 bytes: 01 10"
    // for the bytes 1 and 16.
    friend std::ostream& operator<<(std::ostream& out, const RawRecord& record) {
        out << record.size() << " bytes:";
        for (const std::uint8_t byte : record.m_bytes)
            out << fmt::format(" {:02X}", byte);
        return out;
    }

private:
    // T decides how many bytes are written, which is why u8 and u16 cast before they call this.
    template <class T>
    RawRecord& put(std::size_t at, T value) {
        return raw(at, wire::bytesOf(wire::Number<T>(value)));
    }

    std::vector<std::uint8_t> m_bytes;
};
