// The commands of `hall-driver`, and what the program does about bad settings.
#include "driver/Driver.h"
#include "Core/JavaBridge.h"
#include "Core/Widgets.h"
#include "base/Clock.h"
#include "base/FileIo.h"
#include "driver/Commands.h"
#include "engine/Files.h"
#include "support/Process.h"
#include "support/Stage.h"

#include <fmt/core.h>

using namespace engine;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

// The whole reply to a command that has nothing to report. The tests compare it by equality, so an
// extra field in the reply fails them.
constexpr const char* kOk = R"({"ok":true})";

/// The application, with a form of the test's own over whatever it starts on.
class Commands : public testing::Test {
protected:
    Commands() {
        driver.step(5);
        Scene* form = Scene::create();
        // The edit box holds at most three characters, which the typing test relies on to see
        // longer text cut.
        addEditBox(form, {{200, 40}, kBlack, 3}, {400, 400})->setName("name");
        addButton(form, "common/bt_DlgOk", {100, 50}, [] { AliPay_Jni({"a", "b", "c", "d"}); })->setScale(0.5f);
        // Only the parent node is hidden, not the label itself, so leaving "unseen" out of the
        // `nodes` reply takes a check of the ancestors as well.
        addLabel(hidden(form->add(Node::create())), "unseen", 20, kWhite, {});
        director().pushScene(form);
        driver.step();
        // Discards the events raised while starting up, so that a test's first `events` reply
        // holds only what its own commands caused.
        driver.takeEvents();
    }
    std::string run(const std::string& line) { return runCommand(driver, line); }

    // Declared before the driver because members are built in order and destroyed in reverse: the
    // log watch and the folder exist before the program starts and outlast it.
    LogWatch log;
    TempFolder data;
    Driver driver{{.data = data.path()}};
};

TEST_F(Commands, TouchTypeAndReportWhatIsShown) {
    // Nothing has been tapped yet, so no edit box is there to take the text.
    EXPECT_THAT(run("type early"), StartsWith(R"({"ok":false)"));
    EXPECT_EQ(run("tap 400 400"), kOk);
    EXPECT_EQ(run("type old"), kOk);
    // Everything after the first space is the text, inner space included. It replaces "old" and is
    // cut by characters, not bytes: of the four in "张 三丰" the first three stay.
    EXPECT_EQ(run("type 张 三丰"), kOk);
    const std::string nodes = run("nodes");
    EXPECT_THAT(nodes, HasSubstr(R"({"kind":"edit","name":"name","picture":"common/pic_EditBack.png","text":"张 三",)"
                                 R"("enabled":true,"x":400.0,"y":400.0,"w":200.0,"h":40.0},{"kind":"button")"));
    EXPECT_THAT(nodes, HasSubstr(R"("x":100.0,"y":50.0,"w":60.0,"h":23.0})"));
    EXPECT_THAT(nodes, Not(HasSubstr("unseen")));

    for (const char* line : {"background", "tap 100 50", "foreground", "down 100 50", "move 101 50", "up 101 50"})
        EXPECT_EQ(run(line), kOk);
    // The click sound comes before the button's own call. Matching a prefix leaves open what
    // follows the alert.
    EXPECT_THAT(run("events"), StartsWith(R"({"ok":true,"events":[{"what":"sound","args":["sound/game/Click.mp3"]},)"
                                          R"({"what":"Alipay","args":["a","b","c","d"]},{"what":"alert")"));
    // Reading the events also empties them.
    EXPECT_EQ(run("events"), R"({"ok":true,"events":[]})");
}

TEST_F(Commands, MoveTheClockByWholeFramesAndDrawOnlyForAShot) {
    const auto start = base::clock::now();
    const int uploads = driver.stats().uploads;
    addLabel(director().getRunningScene(), "字", 20, kWhite, {50, 50});
    addSprite(director().getRunningScene(), "absent", {});
    // These add up to 2.98 seconds, yet the clock must have moved by exactly 3, since time passes
    // only in whole frames.
    for (const char* line : {"step 0", "step 0.98", "step 2"})
        EXPECT_EQ(run(line), kOk);
    EXPECT_EQ(base::clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(driver.stats().uploads, uploads);

    EXPECT_EQ(run("shot " + data / "a shot.png"), kOk);
    EXPECT_THAT(base::readFile(data / "a shot.png").value(), StartsWith("\x89PNG"));
    // The closing brace after the number keeps a count such as 5 from matching 51.
    EXPECT_THAT(run("stats"),
                testing::AllOf(HasSubstr(R"("absent")"), HasSubstr(fmt::format(R"("uploads":{}}})", uploads + 1))));
}

TEST_F(Commands, RefuseWhatIsWrong) {
    // Among these are a byte that is not valid UTF-8, a number far out of range, and a path whose
    // parent is a device and so cannot hold a file.
    for (const char* line : {"", "fly", "\xFF", "tap 1", "tap 1 2 3", "tap x y", "tap 1e99 0", "step -1", "step nan",
                             "back twice", "wechat token", "shot", "shot /dev/null/shot.png"})
        EXPECT_THAT(run(line), StartsWith(R"({"ok":false,"error":")")) << line;
}

TEST(DriverProgram, AnswersEachLineWithOneAndEndsWithItsInput) {
    TempFolder data;
    // The last line has no newline and must still be answered. The refused `fly` neither stops the
    // commands after it nor changes the exit status.
    data.write("input", "step 0.1\nfly\nback");
    Process program(fmt::format("{0} --data {1} < {1}/input", Process::built("hall-driver"), data.path()));
    EXPECT_EQ(program.finish(), R"({"ok":true}
{"ok":false,"error":"unknown command 'fly'"}
{"ok":true}
)");
    EXPECT_EQ(program.exitStatus(), 0);
}

TEST(DriverProgram, RefusesAFileForEitherFolder) {
    TempFolder data;
    const std::string file = data / "not-a-folder";
    data.write("not-a-folder", "");
    std::vector<std::optional<int>> statuses;
    // The overlay case also gets a usable data folder, so that the file is the only thing to
    // object to.
    const std::pair<std::string, std::string> cases[] = {{"--overlay", "--data " + data.path()}, {"--data", ""}};
    for (const auto& [option, others] : cases) {
        Process program(
            fmt::format("{} {} {} {} < /dev/null 2>&1", Process::built("hall-driver"), others, option, file));
        EXPECT_THAT(program.finish(), HasSubstr(fmt::format("{}: Directory is actually a file: {}", option, file)));
        statuses.push_back(program.exitStatus());
    }
    EXPECT_NE(statuses[0], 0);
    EXPECT_EQ(statuses[1], statuses[0]) << "the same status for both";
}

TEST(DriverProgram, EndsNamingTheKeyOfAnAbsentOrWrongTable) {
    // An edit of the shipped options: `length` characters from `at` on give way to `with`. A
    // length of 0 inserts.
    struct Damage {
        std::string key;
        std::size_t at;
        std::size_t length;
        std::string with;
    };
    const std::string shipped = Files({Files::builtResources()}).read("Option.plist").value();
    // Finds the key, then the next `<string>`, and skips that tag's eight characters to reach the
    // first one of the value.
    const auto inValue = [&](const std::string& key) { return shipped.find("<string>", shipped.find(key)) + 8; };
    // The first case spoils the key itself, leaving "_orMaskTable", so the table is absent. The
    // others keep the key and damage its value, for example by dropping eight characters or by
    // adding one.
    const Damage cases[] = {
        {"XorMaskTable", shipped.find("XorMaskTable"), 1, "_"}, {"XorMaskTable", inValue("XorMaskTable") + 1, 1, "G"},
        {"SendMapTable", inValue("SendMapTable"), 4, "0000"},   {"FishCheckTable", inValue("FishCheckTable"), 8, ""},
        {"FishKeySuffix", inValue("FishKeySuffix"), 0, "x"},    {"AddressCipher", inValue("AddressCipher"), 2, ""}};
    for (const auto& [key, at, length, with] : cases) {
        TempFolder overlay;
        // Edits a copy, so each case starts from the undamaged text.
        overlay.write("Option.plist", std::string(shipped).replace(at, length, with));
        Process program(fmt::format("{0} --overlay {1} --data {1} < /dev/null 2>&1", Process::built("hall-driver"),
                                    overlay.path()));
        EXPECT_THAT(program.finish(), HasSubstr('"' + key + '"'));
        EXPECT_EQ(program.exitStatus(), 1) << key;
    }
}

} // namespace
