// What every wire record is made of. The field types have no alignment, so a struct of them is packed by its
// nature and a reference to any of its fields is safe. Records start out as zeros.
#pragma once

#include "base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#define WIRE_SIZE(Record, size) static_assert(wire::IsRecord<Record> && sizeof(Record) == (size))
#define WIRE_OFFSET(Record, field, offset) static_assert(offsetof(Record, field) == (offset))

namespace wire {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they are");

/// A little-endian number that converts to and from `T`.
template <class T>
class Number {
public:
    constexpr Number() = default;
    constexpr Number(T value) : m_bytes(std::bit_cast<decltype(m_bytes)>(value)) {}

    constexpr T get() const { return std::bit_cast<T>(m_bytes); }
    constexpr operator T() const { return get(); }

private:
    std::array<std::uint8_t, sizeof(T)> m_bytes{};
};

using U16 = Number<std::uint16_t>;
using U32 = Number<std::uint32_t>;
using I32 = Number<std::int32_t>;
using I64 = Number<std::int64_t>;
using F32 = Number<float>;

/// Bytes that the client neither reads nor fills.
template <std::size_t N>
using Unread = std::array<std::uint8_t, N>;

/// A zero-padded text field.
template <std::size_t N>
class Text {
public:
    constexpr Text() = default;
    /// Takes as much as leaves room for a terminating zero.
    constexpr Text(std::convertible_to<std::string_view> auto const& text) {
        fill(std::string_view(text).substr(0, N - 1));
    }

    /// Takes up to all N bytes; a full field has no terminator.
    constexpr void fill(std::string_view text) {
        m_bytes = {};
        std::copy_n(text.begin(), std::min(N, text.size()), m_bytes.begin());
    }
    /// Up to the first zero or the field's end.
    constexpr std::string_view view() const { return {m_bytes.begin(), std::ranges::find(m_bytes, '\0')}; }
    constexpr bool empty() const { return m_bytes[0] == '\0'; }

private:
    std::array<char, N> m_bytes{};
};

/// 32 upper-case hexadecimal digits and a zero.
using Md5Text = Text<33>;

template <class T>
concept IsRecord = std::is_trivially_copyable_v<T> && std::is_class_v<T> && alignof(T) == 1;

using Bytes = std::span<const std::uint8_t>;

template <IsRecord Record>
Bytes bytesOf(const Record& record) {
    return {reinterpret_cast<const std::uint8_t*>(&record), sizeof record};
}

inline Bytes bytesOfText(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// Puts a message with a variable tail together.
class Writer {
public:
    template <IsRecord Record>
    Writer& add(const Record& record) {
        return add(bytesOf(record));
    }
    Writer& add(Bytes bytes) {
        for (const std::uint8_t byte : bytes)
            m_bytes.push_back(byte);
        return *this;
    }
    Bytes bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

/// The one way to read a received message: it yields a record or nothing, and never reads beyond the message.
/// It only looks at the bytes, which live no longer than the call that delivers them.
class Payload {
public:
    Payload(Bytes bytes = {}) : m_bytes(bytes) {}

    std::size_t size() const { return m_bytes.size(); }
    Bytes bytes() const { return m_bytes; }

    /// The record, when the message is exactly as long. Any other size leaves an assertion line.
    template <IsRecord Record>
    std::optional<Record> exact(std::source_location where = std::source_location::current()) const {
        return checked<Record>(size() == sizeof(Record), where);
    }
    /// The record at the start of a message that is at least as long. A shorter one leaves an assertion line.
    template <IsRecord Record>
    std::optional<Record> head(std::source_location where = std::source_location::current()) const {
        return checked<Record>(size() >= sizeof(Record), where);
    }
    /// The records of a message that is a whole number of them. Any other size leaves an assertion line.
    template <IsRecord Record>
    std::optional<std::vector<Record>> list(std::source_location where = std::source_location::current()) const {
        if (!base::verify(size() % sizeof(Record) == 0, "msg size not equal!", where))
            return std::nullopt;
        std::vector<Record> records;
        for (std::size_t offset = 0; offset < size(); offset += sizeof(Record))
            records.push_back(from(offset).padded<Record>());
        return records;
    }
    /// The record, with zeros for whatever the message is too short to hold.
    template <IsRecord Record>
    Record padded() const {
        Record record{};
        std::copy_n(m_bytes.begin(), std::min(size(), sizeof record), reinterpret_cast<std::uint8_t*>(&record));
        return record;
    }

    /// The bytes from `offset` on, at most `length` of them.
    Payload from(std::size_t offset, std::size_t length = std::dynamic_extent) const {
        const Bytes rest = m_bytes.subspan(std::min(offset, size()));
        return rest.first(std::min(length, rest.size()));
    }
    /// The bytes up to the first zero.
    std::string_view text() const {
        const std::string_view all(reinterpret_cast<const char*>(m_bytes.data()), size());
        return all.substr(0, all.find('\0'));
    }

private:
    template <class Record>
    std::optional<Record> checked(bool fits, std::source_location where) const {
        return base::verify(fits, "msg size not equal!", where) ? std::optional(padded<Record>()) : std::nullopt;
    }

    Bytes m_bytes;
};

} // namespace wire

template <class T>
struct fmt::formatter<wire::Number<T>> : fmt::formatter<T> {
    auto format(wire::Number<T> number, fmt::format_context& context) const {
        return fmt::formatter<T>::format(number.get(), context);
    }
};
