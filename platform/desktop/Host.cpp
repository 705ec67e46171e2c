#include "desktop/Host.h"

#include "Core/GlobalConfig.h"
#include "Hall/Lobby.h"
#include "base/Random.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Fonts.h"
#include "engine/Scheduler.h"

#include <malloc.h>

using namespace engine;

namespace {

Director::Folders foldersOf(const Options& options) {
    Director::Folders folders{{Files::builtResources()}, options.data, options.data + "/storage"};
    if (!options.overlay.empty())
        folders.resources.insert(folders.resources.begin(), options.overlay);
    return folders;
}

// Without a probe host every refused connection would be blamed on the network.
std::optional<std::string> probeHostProblem(const CGlobalConfig& config) {
    const engine::Value& probe = config.GetOption("ProbeHost");
    if (probe.isNull())
        return "\"ProbeHost\" in Option.plist is absent.";
    if (probe.asString().empty())
        return "\"ProbeHost\" in Option.plist names no host.";
    return std::nullopt;
}

// Left to itself, glibc raises this threshold to the largest picture decoded, and then keeps the loader's freed
// pictures in the heaps of threads that never allocate again: some 50 MB at the peak.
void returnLargeBlocksWhenFreed() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

} // namespace

Host::Host(Director::Folders folders, std::unique_ptr<AudioOutput> audio, std::unique_ptr<JavaBridge> java)
    : m_director(std::move(folders), std::move(audio)) {
    returnLargeBlocksWhenFreed();
    JavaBridge::install(std::move(java));
}

Host::Host(const Options& options, std::unique_ptr<AudioOutput> audio, std::unique_ptr<JavaBridge> java)
    : Host(foldersOf(options), std::move(audio), std::move(java)) {
    if (options.seed)
        base::seedRandom(*options.seed);
    if (options.kind)
        openGameWhenLobbyShows(*options.kind);
}

// From outside, as the game's button would: the landlord table has none.
void Host::openGameWhenLobbyShows(std::uint16_t kind) {
    scheduler().addPoll(this, [this, kind](float) {
        Lobby* lobby = Lobby::GetInstance();
        if (!lobby || !lobby->isRunning() || !lobby->isVisible())
            return;
        scheduler().removePoll(this);
        lobby->chooseGame(kind);
    });
}

std::optional<std::string> Host::findProblem() const {
    const CGlobalConfig& config = *CGlobalConfig::GetInstance();
    if (const auto fault = files().fault("Option.plist"))
        return fmt::format("Option.plist, which names the servers, cannot be used: {}.", *fault);
    if (const std::string& problem = config.GetSharedTables().problem; !problem.empty())
        return problem;
    if (auto problem = probeHostProblem(config))
        return problem;
    if (!Fonts::locate())
        return "The font Noto Sans CJK is missing: install the package fonts-noto-cjk.";
    return std::nullopt;
}
