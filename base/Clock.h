// The one wall clock of the program. It follows the system's until a host takes it over; from then on it moves
// only when told. Any thread may read it.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace base::clock {

/// Time since the Unix epoch.
std::chrono::microseconds now();
std::int64_t milliseconds();
std::time_t seconds();

/// Stops the clock at `time`.
void set(std::chrono::microseconds time);
void advance(std::chrono::microseconds step);

std::tm localTime(std::time_t time);

} // namespace base::clock
