// An operator's overlay folder with a file that is damaged, or no file at all: the program names it, at the start
// when nothing can be played without it, else when the player opens what needs it, who then stays where they were.
#include "Core/GlobalConfig.h"
#include "engine/Files.h"
#include "protocol/Common.h"
#include "support/PracticePlayer.h"
#include "support/Process.h"
#include "support/ScriptedHall.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <regex>

using namespace testing;

namespace {

/// Where the damage shows.
enum class Where {
    Start,      ///< the program ends before it launches, with a message and a non-zero status
    Bank,       ///< opening the bank from the lobby tells the player in a message box
    RoomEntry,  ///< entering a room of a betting table tells the player in a message box
    MatchEntry, ///< entering a fishing match, which is played through its lobby, tells the player in a message box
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

// The player is told, and once the box is answered, the screen under it is the one before.
void expectToldAndFree(Player& player, const Damage& damage, std::string_view shot) {
    ASSERT_TRUE(player.waitUntil([&] { return player.message().has_value(); }, 5));
    EXPECT_EQ(player.message(), chinese(damage.seen));
    player.snapshot(std::string(shot));
    EXPECT_THAT(player.log().linesWith(damage.file), SizeIs(1));
    player.pressOk();
    EXPECT_FALSE(player.message());
}

void expectBankNotShown(const Damage& damage) {
    PracticePlayer player;
    player.logOnAsVisitor();
    damage.make(player.overlay() / damage.file);
    player.press("login/bt_BankN.png");
    expectToldAndFree(player, damage, "damaged-bank");
    player.press("login/bt_OptionN.png");
    EXPECT_TRUE(player.sees("room/bt_DialogCloseN.png")) << "the lobby's buttons answer";
    EXPECT_THAT(player.driver().stats().missing, Contains(damage.file));
    player.abandon();
}

void expectRoomListKept(const Damage& damage) {
    PracticePlayer player(KIND_OXBATTLE);
    player.logOnAsVisitor();
    damage.make(player.overlay() / damage.file);
    player.press("room/bt_RoomEnterN.png");
    player.wait(0.5);
    expectToldAndFree(player, damage, "damaged-table");
    EXPECT_TRUE(player.sees("room/bg_Room.png"));
    player.press("common/bt_BackN.png");
    EXPECT_TRUE(player.waitFor("login/bg_Lobby.png", 1)) << "the room list's buttons answer";
    EXPECT_THAT(player.driver().stats().missing, Contains(damage.file));
    player.abandon();
}

void expectMatchNotEntered(const Damage& damage) {
    ScriptedHall player;
    ScriptedPeer game;
    player.serve(game);
    player.start({}, KIND_QISK);
    player.logOn({ScriptedHall::room(KIND_QISK, 1, "测试赛", game.port(), SERVER_TYPE_MATCH)});
    damage.make(player.overlay() / damage.file);
    player.press("room/bt_RoomEnterN.png");
    player.wait(0.5);
    expectToldAndFree(player, damage, "damaged-match");
    EXPECT_TRUE(player.sees("room/bg_Room.png"));
    EXPECT_FALSE(game.isConnected());
    player.abandon();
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
        {"res/Bank/BankLayer.csb", contentOf(""), Where::Bank, "ScreenUnreadable"},
        {"res/Bank/Node/BettingTable.csb", contentOf(R"({"children": [)"), Where::RoomEntry, "ScreenUnreadable"},
        {"res/Bank/FishMatchLayer.csb", contentOf("{}{}"), Where::MatchEntry, "ScreenUnreadable"},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.file + ": " + damage.seen);
        switch (damage.where) {
        case Where::Start:
            expectEndAtStart(damage);
            break;
        case Where::Bank:
            expectBankNotShown(damage);
            break;
        case Where::RoomEntry:
            expectRoomListKept(damage);
            break;
        case Where::MatchEntry:
            expectMatchNotEntered(damage);
            break;
        }
    }
}

} // namespace
