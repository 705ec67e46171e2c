/*
 * Answers the time from the system's clock, or from one atomic count of microseconds once a time
 * is set. The coarser units derive from the same reading, so they stop with it.
 */
#include "base/Clock.h"

#include <atomic>

namespace base::clock {
namespace {

constexpr std::int64_t kFollowsSystem = -1;
std::atomic<std::int64_t> heldTime{kFollowsSystem};

} // namespace

std::chrono::microseconds now() {
    // Copied once, so that the test and the answer agree even if another thread sets the time in
    // between.
    if (const std::int64_t held = heldTime; held != kFollowsSystem)
        return std::chrono::microseconds(held);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
}

std::int64_t milliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(now()).count();
}

std::time_t seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(now()).count();
}

void set(std::chrono::microseconds time) {
    heldTime = time.count();
}

// Ends in set, so the first step also stops a clock that was still following the system.
void advance(std::chrono::microseconds step) {
    set(now() + step);
}

std::tm localTime(std::time_t time) {
    std::tm result{};
    localtime_r(&time, &result);
    return result;
}

} // namespace base::clock
