/*
 * Keeps the 48-bit state of nrand48 inside each generator, and puts one shared generator behind a
 * mutex for the free functions. It starts from random_device until seedRandom makes its draws
 * repeatable.
 */
#include "base/Random.h"

#include <cstdlib>
#include <mutex>
#include <random>

namespace base {
namespace {

std::mutex sharedMutex;
Random shared{std::random_device{}()};

} // namespace

// Only the low 32 bits of the seed enter the state, so 1 and 1 + 2^32 give the same numbers.
Random::Random(std::int64_t seed)
    : m_state{0x330E, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)} {}

Random::result_type Random::operator()() {
    return static_cast<result_type>(nrand48(m_state.data()));
}

int Random::below(int count) {
    // Without a positive count nothing is drawn, so the sequence does not advance.
    return count > 0 ? static_cast<int>((*this)() % static_cast<result_type>(count)) : 0;
}

float Random::between(float low, float high) {
    return low + (high - low) * static_cast<float>(static_cast<double>((*this)()) / max());
}

void seedRandom(std::int64_t seed) {
    const std::lock_guard lock(sharedMutex);
    shared = Random(seed);
}

std::uint32_t randomNumber() {
    const std::lock_guard lock(sharedMutex);
    return shared();
}

int randomBelow(int count) {
    const std::lock_guard lock(sharedMutex);
    return shared.below(count);
}

float randomBetween(float low, float high) {
    const std::lock_guard lock(sharedMutex);
    return shared.between(low, high);
}

} // namespace base
