// Arithmetic on amounts that come from outside: a result that does not fit stops at the nearest 64-bit limit.
#pragma once

#include <cstdint>
#include <limits>

namespace base {

inline constexpr std::int64_t kLargestAmount = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t kLowestAmount = std::numeric_limits<std::int64_t>::min();

constexpr std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? kLargestAmount : kLowestAmount) : sum;
}

constexpr std::int64_t saturatingSubtract(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    return __builtin_sub_overflow(a, b, &difference) ? (b < 0 ? kLargestAmount : kLowestAmount) : difference;
}

constexpr std::int64_t saturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? ((a < 0) == (b < 0) ? kLargestAmount : kLowestAmount) : product;
}

} // namespace base
