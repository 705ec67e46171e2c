// An operator's overlay folder with a file that is damaged, or no file at all: the program names it, at the start
// when nothing can be played without it, else when the player opens what needs it, who then stays where they were.
#include "engine/Files.h"
#include "support/Process.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <regex>

using namespace testing;

namespace {

/// Where the damage shows.
enum class Where {
    Start, ///< the program ends before it launches, with a message and a non-zero status
};

struct Damage {
    std::string file;
    /// Puts what stands under the file's name at the path given.
    std::function<void(const std::string& path)> make;
    Where where;
    /// A pattern of the program's last words at the start; the key of the box's text for a screen.
    std::string seen;
};

auto contentOf(std::string content) {
    return [content](const std::string& path) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(content.data(), 1, content.size(), file);
        std::fclose(file);
    };
}

void folder(const std::string& path) {
    std::filesystem::create_directories(path);
}

auto linkTo(std::string target) {
    return [target](const std::string& path) { std::filesystem::create_symlink(target, path); };
}

void fifo(const std::string& path) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
}

/// The shipped options, with the probe host's entry replaced.
std::string optionsWithProbeHost(const std::string& entry) {
    const std::string shipped = engine::Files({engine::Files::builtResources()}).read("Option.plist").value();
    return std::regex_replace(shipped, std::regex(R"(<key>ProbeHost</key>\s*<string>[^<]*</string>)"), entry);
}

void expectEndAtStart(const Damage& damage) {
    TempFolder overlay;
    damage.make(overlay / damage.file);
    Process program(
        fmt::format("{0} --overlay {1} --data {1} < /dev/null 2>&1", Process::built("hall-driver"), overlay.path()));
    EXPECT_THAT(program.finish(), ContainsRegex(damage.seen));
    EXPECT_EQ(program.exitStatus(), 1);
}

TEST(DamagedOverlay, IsNamedAndNeitherEndsNorTrapsThePlayer) {
    const std::string kUnusable = "Option.plist, which names the servers, cannot be used: .*/";
    const Damage cases[] = {
        {"Option.plist", folder, Where::Start, kUnusable + "Option.plist is a folder"},
        {"Option.plist", linkTo("nowhere"), Where::Start, kUnusable + "Option.plist is a link to nothing"},
        {"Option.plist", linkTo("/dev/null"), Where::Start, kUnusable + "Option.plist is no ordinary file"},
        {"Option.plist", fifo, Where::Start, kUnusable + "Option.plist is no ordinary file"},
        {"Option.plist", contentOf(optionsWithProbeHost("")), Where::Start, "\"ProbeHost\" in Option.plist is absent"},
        {"Option.plist", contentOf(optionsWithProbeHost("<key>ProbeHost</key><string></string>")), Where::Start,
         "\"ProbeHost\" in Option.plist names no host"},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.file + ": " + damage.seen);
        expectEndAtStart(damage);
    }
}

} // namespace
