/*
 * Runs the windowed client: parses the options, starts the trace, builds the host, and launches
 * only if the host finds no problem.
 */
#include "base/Log.h"
#include "desktop/DesktopBridge.h"
#include "desktop/Host.h"
#include "desktop/TraceLog.h"
#include "engine/Audio.h"

int main(int argc, char** argv) {
    const Options options = Options::parse(Options::Program::Window, "The Game Hall client.", argc, argv);
    // Declared before the host and so destroyed after it, which lets lines logged during the
    // host's teardown still reach the trace.
    const TraceLog trace(options.data, options.traceOnConsole);
    Host host(options, engine::openSoundDevice(), std::make_unique<DesktopBridge>(options.data));
    if (const auto problem = host.findProblem()) {
        base::logError("{}", *problem);
        return EXIT_FAILURE;
    }
    return host.application().run();
}
