// From launch to the log-on screen. The floor decodes the loader's pictures on one thread.
#include "Frames.h"
#include "Hall/LoadList.h"
#include "engine/Files.h"
#include "engine/Sdl.h"

#define SDL_MAIN_HANDLED
#include <SDL_image.h>

namespace {

constexpr int kLaunches = 10;

void Startup(benchmark::State& state) {
    for (auto _ : state) {
        // The optional lets the application be destroyed while the clock is paused; a plain local
        // would be torn down inside the timed part.
        std::optional<bench::App> app(std::in_place);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(Startup)->UseRealTime()->Iterations(kLaunches)->Unit(benchmark::kMillisecond);

// The names are gathered before the loop, so only reading and decoding are timed. Each surface is
// freed before the next file is read.
void StartupFloor(benchmark::State& state) {
    std::vector<std::string> files = picturesToLoad();
    for (const std::string& sheet : sheetsToLoad())
        files.push_back(sheet + ".png");
    const std::string folder = engine::Files::builtResources() + "/";
    for (auto _ : state)
        for (const std::string& file : files)
            if (!engine::SdlPtr<SDL_Surface>(IMG_Load((folder + file).c_str())))
                return state.SkipWithError("a picture is missing");
}
// Real time also counts waiting, which the processor time of one thread would leave out.
BENCHMARK(StartupFloor)->UseRealTime()->Iterations(kLaunches)->Unit(benchmark::kMillisecond);

} // namespace
