/*
 * Turns the command line into a seed and a list of resource folders, reads the options through
 * them, and drives the server from the main thread until a signal comes. Each pass sleeps,
 * measures the time gone by and hands it to `advance`. A runtime error on the way is logged and
 * ends in a failing exit code.
 */
#include "base/Log.h"
#include "engine/Files.h"
#include "practice-server/PracticeServer.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kTick = 10ms;
/// After the machine has slept, the games go on where they were.
constexpr double kLongestStep = 1;

// Atomic, because the signal handler sets it while the loop in `serve` reads it.
std::atomic<bool> stopping = false;

void serve(const practice::Config& config) {
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopping = true; });

    practice::PracticeServer server(config);
    // ./run waits for this line.
    fmt::print("The practice server listens on 127.0.0.1: hall port {}, web port {}.\n", server.hallPort(),
               server.webPort());
    // Output to a pipe is buffered, so without the flush a waiting script would not see the line.
    std::fflush(stdout);

    for (auto last = Clock::now(); !stopping;) {
        std::this_thread::sleep_for(kTick);
        const auto now = Clock::now();
        // Measured time rather than `kTick`, as a sleep may overrun: a pass of 13 ms advances the
        // games by 0.013.
        server.advance(std::min(std::chrono::duration<double>(now - last).count(), kLongestStep));
        last = now;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string overlay;
    std::int64_t seed = std::random_device()();
    CLI::App app("A stand-in for Game Hall's hall, game and web servers, on this machine and for play money.");
    app.add_option("--overlay", overlay, "Folder whose Option.plist replaces the built one")
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", seed, "Seed of the shuffles and the bots");
    CLI11_PARSE(app, argc, argv);

    std::vector folders{engine::Files::builtResources()};
    // The overlay goes in front of the built folder, so that its file is found first.
    if (!overlay.empty())
        folders.insert(folders.begin(), overlay);
    try {
        serve({engine::Files(folders).readPropertyList("Option.plist"), seed});
    } catch (const std::runtime_error& error) {
        base::logError("The practice server cannot run. {}", error.what());
        return EXIT_FAILURE;
    }
}
