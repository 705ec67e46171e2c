// The real `gamehall` on an X server of its own, without a sound device.
#include "base/FileIo.h"
#include "support/Process.h"
#include "support/Stage.h"

#include <fmt/core.h>

#include <filesystem>
#include <functional>

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

// The loader asks for the address page at once, and no web server gives it here.
constexpr const char* kTraced = "GET immediate test1 completed";
constexpr const char* kWarned = "warning: No sound device, so the program is silent";

struct Ending {
    std::optional<int> status;
    std::string console;
};

class Window : public testing::Test {
protected:
    std::string gamehall(const std::string& environment) const {
        return fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
                           "SDL_AUDIODRIVER=absent {0} {1} --data {2} --overlay {2}",
                           environment, Process::built("gamehall"), data.path());
    }

    /// Presses Escape and clicks the OK of the log-on screen's close question, until the program has loaded far
    /// enough to obey. Answers its exit status and what it wrote to the console.
    Ending closeWindowOfSize(int width, int height, const std::string& options = {}) {
        Process server("Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 1280x800x24");
        const std::string display = "DISPLAY=:" + server.readLine().value();
        // The desktop's own libraries (D-Bus, the graphics driver) leak at exit.
        Process game(gamehall(display + " ASAN_OPTIONS=detect_leaks=0") + options + " 2>&1");

        // The button's right end, where the log-on screen itself has nothing to press.
        const engine::Vec2 ok{380, 203};
        const std::string steps =
            fmt::format("env {} xdotool search --onlyvisible --name '^Lobby$' windowmove 0 0 windowsize {} {} "
                        "windowfocus mousemove {:.0f} {:.0f} key --window 0 Escape click --window 0 1 2>&1",
                        display, width, height, ok.x / 800 * static_cast<float>(width),
                        (1 - ok.y / 480) * static_cast<float>(height));
        eventually([&] {
            Process(steps).finish();
            return game.exitStatus().has_value();
        });
        return {game.exitStatus(), game.finish()};
    }

    TempFolder data;
};

TEST_F(Window, EscapeAndAClickOnOkEndTheProgram) {
    EXPECT_EQ(closeWindowOfSize(800, 480).status, 0);
}

TEST_F(Window, ClicksFollowAResizedWindow) {
    EXPECT_EQ(closeWindowOfSize(1200, 600).status, 0);
}

TEST_F(Window, TheConsoleShowsWarningsAndThePrivateTraceFileHoldsEverything) {
    const Ending run = closeWindowOfSize(800, 480);
    EXPECT_THAT(run.console, HasSubstr(kWarned));
    EXPECT_THAT(run.console, Not(HasSubstr(kTraced)));

    const std::string trace = data / "trace.log";
    EXPECT_THAT(base::readFile(trace).value_or(""), AllOf(HasSubstr(kWarned), HasSubstr(kTraced)));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(trace).permissions() & perms::all, perms::owner_read | perms::owner_write);
}

TEST_F(Window, OnRequestTheConsoleShowsTheTraceToo) {
    EXPECT_THAT(closeWindowOfSize(800, 480, " --trace").console, AllOf(HasSubstr(kWarned), HasSubstr(kTraced)));
}

TEST_F(Window, WithoutADisplayTheProgramSaysSoAndFails) {
    Process game(gamehall("") + " 2>&1");
    EXPECT_THAT(game.finish(), HasSubstr("no display"));
    EXPECT_EQ(game.exitStatus(), 1);
}

// A program that ends at once, for lack of a display, has still written its trace.
TEST_F(Window, EachStartBeginsTheTraceAfresh) {
    std::string earlier;
    for (int line = 0; line < 20; ++line)
        earlier += "a line of an earlier run\n";
    data.write("trace.log", earlier);
    Process(gamehall("") + " 2>&1").finish();
    const std::string trace = base::readFile(data / "trace.log").value_or("");
    EXPECT_THAT(trace, HasSubstr("no display"));
    EXPECT_THAT(trace, Not(HasSubstr("earlier run")));
}

// Whatever stood in the trace's place, the trace is then a file of the owner's alone, and a link was not followed.
TEST_F(Window, TheTraceIsPrivateWhateverStoodInItsPlace) {
    using std::filesystem::perms;
    constexpr perms kReadableByAll = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
    TempFolder elsewhere;
    const std::string trace = data / "trace.log", other = elsewhere / "other.txt";
    elsewhere.write("other.txt", "another file");
    std::filesystem::permissions(other, kReadableByAll);
    const std::pair<const char*, std::function<void()>> places[] = {
        {"a trace that all could read",
         [&] {
             data.write("trace.log", "an earlier trace");
             std::filesystem::permissions(trace, kReadableByAll);
         }},
        {"a link to another file", [&] { std::filesystem::create_symlink(other, trace); }},
    };
    for (const auto& [what, make] : places) {
        SCOPED_TRACE(what);
        std::filesystem::remove(trace);
        make();
        Process(gamehall("") + " 2>&1").finish();
        const auto status = std::filesystem::symlink_status(trace);
        EXPECT_EQ(status.type(), std::filesystem::file_type::regular);
        EXPECT_EQ(status.permissions() & perms::all, perms::owner_read | perms::owner_write);
        EXPECT_THAT(base::readFile(trace).value_or(""), HasSubstr("no display"));
        EXPECT_EQ(base::readFile(other), "another file");
        EXPECT_EQ(std::filesystem::status(other).permissions() & perms::all, kReadableByAll);
    }
}

// A trace that cannot take its place goes to the console, and its draft does not stay behind in the data folder.
TEST_F(Window, ATraceThatCannotTakeItsPlaceLeavesNoDraft) {
    std::filesystem::create_directory(data / "trace.log");
    data.write("trace.log/kept.txt", "a folder in the trace's place");
    Process game(gamehall("") + " 2>&1");
    const std::string console = game.finish();
    EXPECT_THAT(console, AllOf(HasSubstr("The trace cannot be written"), HasSubstr("no display")));
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        EXPECT_THAT(entry.path().filename().string(), Not(testing::StartsWith("trace.log."))) << "a draft";
    EXPECT_EQ(base::readFile(data / "trace.log/kept.txt"), "a folder in the trace's place");
}

TEST_F(Window, WithoutTheSharedTablesTheProgramNamesAKeyAndFails) {
    data.write("Option.plist", "<plist><dict/></plist>");
    Process game(gamehall("") + " 2>&1");
    EXPECT_THAT(game.finish(), HasSubstr("\"SendMapTable\""));
    EXPECT_EQ(game.exitStatus(), 1);
}

} // namespace
