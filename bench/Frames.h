// Times a screen's frames, and their floor: bare SDL drawing the same sprites. Register both with `UseManualTime()`
// and one number of iterations, so that they see the same frames. Only their ratio means anything.
#pragma once

#include "driver/Driver.h"

#include <benchmark/benchmark.h>

namespace bench {

/// The application with all its pictures loaded, and a data folder of its own.
class App {
public:
    App();
    ~App();

    Driver& driver() { return *m_driver; }

private:
    std::string m_data;
    std::unique_ptr<Driver> m_driver;
};

/// `update` moves the running scene on by one frame, without drawing it.
void timeFrames(benchmark::State& state, const std::function<void()>& update);
void timeFloor(benchmark::State& state, const std::function<void()>& update);

} // namespace bench
