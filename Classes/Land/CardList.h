// Short lists that live on the stack, so that the rules and the hint search never allocate.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace NsLand {

/// The landlord's hand; no list of cards is longer.
inline constexpr std::size_t kMostCards = 20;

/// What is added to a full list is left out.
template <class T, std::size_t Capacity>
class FixedList {
public:
    using value_type = T;

    FixedList() = default;
    explicit FixedList(std::span<const T> items) { append(items); }

    void push_back(const T& item) {
        if (m_size < Capacity)
            m_items[m_size++] = item;
    }
    void append(std::span<const T> items) {
        for (const T& item : items)
            push_back(item);
    }
    /// Keeps at most the first `count`.
    void truncate(std::size_t count) { m_size = std::min(m_size, count); }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T* begin() { return m_items.data(); }
    T* end() { return begin() + m_size; }
    const T* begin() const { return m_items.data(); }
    const T* end() const { return begin() + m_size; }
    const T& operator[](std::size_t index) const { return m_items[index]; }

private:
    std::array<T, Capacity> m_items{};
    std::size_t m_size = 0;
};

using Cards = std::span<const std::uint8_t>;
using CardList = FixedList<std::uint8_t, kMostCards>;

} // namespace NsLand
