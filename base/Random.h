// Chance. `Random` gives the numbers of the C library's srand48 and lrand48 without their global state; the free
// functions draw from the one generator that the program shares, from any thread.
#pragma once

#include <array>
#include <cstdint>

namespace base {

class Random {
public:
    using result_type = std::uint32_t;

    explicit Random(std::int64_t seed);

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0x7FFFFFFF; }
    result_type operator()();

    /// From 0 to `count` - 1; 0 when there is nothing to choose from.
    int below(int count);
    /// From `low` to `high`.
    float between(float low, float high);

private:
    std::array<unsigned short, 3> m_state;
};

void seedRandom(std::int64_t seed);
std::uint32_t randomNumber();
int randomBelow(int count);
float randomBetween(float low, float high);

} // namespace base
