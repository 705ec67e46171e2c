// An operator's overlay folder with a file that is damaged, would cost far more than its size to read, or is no file
// at all: the program names it, at the start when nothing can be played without it, else when the player opens what
// needs it, who then stays where they were. Anything else costs what a missing file of its kind costs.
#include "Core/GlobalConfig.h"
#include "driver/Driver.h"
#include "engine/Files.h"
#include "engine/Layout.h"
#include "engine/Value.h"
#include "protocol/Common.h"
#include "support/LogWatch.h"
#include "support/PracticePlayer.h"
#include "support/Process.h"
#include "support/ScriptedHall.h"
#include "support/Stage.h"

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
    Loader,     ///< the loader passes over the file, which is the only one missing, and the program goes on
    Bank,       ///< opening the bank from the lobby tells the player in a message box
    RoomEntry,  ///< entering a room of a betting table tells the player in a message box
    MatchEntry, ///< entering a fishing match, which is played through its lobby, tells the player in a message box
};

struct Damage {
    std::string file;
    /// Puts what stands under the file's name at the path given.
    std::function<void(const std::string& path)> make;
    Where where;
    /// A pattern of the program's last words at the start; the line of the log that names the file for the loader;
    /// the key of the box's text for a screen.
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

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (; times > 0; --times)
        all += text;
    return all;
}

/// A dictionary that nests `depth` more, each the only value of the one above, around a text.
std::string nestedXmlList(int depth, bool closed = true) {
    return "<plist><dict><key>k</key>" + repeated("<dict><key>k</key>", depth) + "<string>x</string>" +
           (closed ? repeated("</dict>", depth + 1) + "</plist>" : "");
}

std::string bigEndian(std::uint64_t value, int bytes) {
    std::string digits;
    while (bytes-- > 0)
        digits += static_cast<char>(value >> (8 * bytes) & 0xFF);
    return digits;
}

/// A binary list of these objects, which name each other by their indexes in four bytes. The first is the top.
std::string binaryList(const std::vector<std::string>& objects) {
    std::string list = "bplist00", table;
    for (const std::string& object : objects) {
        table += bigEndian(list.size(), 4);
        list += object;
    }
    const std::size_t tableAt = list.size();
    return list + table + std::string(6, '\0') + "\x04\x04" + bigEndian(objects.size(), 8) + bigEndian(0, 8) +
           bigEndian(tableAt, 8);
}

/// As `nestedXmlList`: dictionaries, each the only value of the one above, around a text.
std::string nestedBinaryList(int depth) {
    std::vector<std::string> objects;
    for (int level = 0; level <= depth; ++level)
        objects.push_back("\xD1" + bigEndian(depth + 2, 4) + bigEndian(level + 1, 4));
    objects.push_back("\x51x");
    objects.push_back("\x51k");
    return binaryList(objects);
}

/// Arrays that name the one below twice: a few hundred bytes that would be read as 2^levels entries.
std::string doublyNamedBinaryList(int levels) {
    std::vector<std::string> objects;
    for (int level = 0; level < levels; ++level)
        objects.push_back("\xA2" + bigEndian(level + 1, 4) + bigEndian(level + 1, 4));
    objects.push_back("\x51x");
    return binaryList(objects);
}

/// Panels named "n", each the only child of the one above, around a text.
std::string nestedLayout(int depth) {
    return repeated(R"({"name": "n", "position": [1, 1], "children": [)", depth) +
           R"({"type": "Text", "text": "底", "position": [1, 1]})" + repeated("]}", depth);
}

/// The opening of a PNG: its signature and header chunk.
std::string pngHeader(int width, int height) {
    return "\x89PNG\r\n\x1A\n" + bigEndian(13, 4) + "IHDR" + bigEndian(width, 4) + bigEndian(height, 4) +
           std::string("\x08\x02\0\0\0", 5) + bigEndian(0, 4);
}

/// The opening of a JPEG: its start, an application segment, and the frame header that gives the size.
std::string jpegHeader(int width, int height) {
    return "\xFF\xD8\xFF\xE0" + bigEndian(16, 2) + std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14) + "\xFF\xC0" +
           bigEndian(11, 2) + "\x08" + bigEndian(height, 2) + bigEndian(width, 2) + std::string("\x01\x01\x11\x00", 4);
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

void expectPassedOver(const Damage& damage) {
    LogWatch log;
    TempFolder overlay;
    damage.make(overlay / damage.file);
    Driver driver({.overlay = overlay.path(), .data = overlay / "data"});
    driver.step(2);
    EXPECT_THAT(driver.stats().missing, ElementsAre(damage.file));
    EXPECT_THAT(log.linesWith(fmt::format("Resource {}: ", damage.file)), ElementsAre(HasSubstr(damage.seen)));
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
    const std::string kUnusable = "Option.plist, which names the servers, cannot be used: ";
    const Damage cases[] = {
        {"Option.plist", folder, Where::Start, kUnusable + ".*/Option.plist is a folder"},
        {"Option.plist", linkTo("nowhere"), Where::Start, kUnusable + ".*/Option.plist is a link to nothing"},
        {"Option.plist", linkTo("/dev/null"), Where::Start, kUnusable + ".*/Option.plist is no ordinary file"},
        {"Option.plist", fifo, Where::Start, kUnusable + ".*/Option.plist is no ordinary file"},
        {"Option.plist", contentOf(nestedXmlList(50'000)), Where::Start, kUnusable + "damaged"},
        {"Option.plist", contentOf(optionsWithProbeHost("")), Where::Start, "\"ProbeHost\" in Option.plist is absent"},
        {"Option.plist", contentOf(optionsWithProbeHost("<key>ProbeHost</key><string></string>")), Where::Start,
         "\"ProbeHost\" in Option.plist names no host"},
        {"Chinese.plist", contentOf(nestedBinaryList(100'000)), Where::Loader, "damaged"},
        {"GameRule.plist", contentOf(doublyNamedBinaryList(22)), Where::Loader, "damaged"},
        {"Land/pic_CallScore.plist", contentOf(nestedXmlList(300'000, false)), Where::Loader, "damaged"},
        {"HttpNotice.plist",
         contentOf("<plist>" + repeated("<dict><key>k</key><!-- </dict> -->", 50'000) + "<string>x</string>" +
                   repeated("</dict>", 50'000) + "</plist>"),
         Where::Loader, "damaged"},
        {"loading/LoadingBk.png", contentOf(pngHeader(20'000, 20'000)), Where::Loader,
         "20000 x 20000 pixels, larger than the 4096 x 4096 that can be drawn"},
        {"qisk/scene/bg1.jpg", contentOf(jpegHeader(30'000, 16)), Where::Loader, "30000 x 16 pixels"},
        {"res/Bank/BankLayer.csb", contentOf(""), Where::Bank, "ScreenUnreadable"},
        {"res/Bank/BankLayer.csb", contentOf(nestedLayout(100'000)), Where::Bank, "ScreenUnreadable"},
        {"res/Bank/Node/BettingTable.csb", contentOf(R"({"children": [)"), Where::RoomEntry, "ScreenUnreadable"},
        {"res/Bank/FishMatchLayer.csb", contentOf("{}{}"), Where::MatchEntry, "ScreenUnreadable"},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.file + ": " + damage.seen);
        switch (damage.where) {
        case Where::Start:
            expectEndAtStart(damage);
            break;
        case Where::Loader:
            expectPassedOver(damage);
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

using NestedFiles = Stage;

TEST_F(NestedFiles, AreReadInFullWithinTheBound) {
    folder.write("deep.csb", nestedLayout(32));
    scene->add(engine::loadLayout("deep.csb"));
    EXPECT_THAT(texts(), ElementsAre("底"));

    // The binary dictionaries share one key, as a writer of that form makes them.
    for (const std::string& list : {nestedXmlList(29), nestedBinaryList(29)}) {
        const auto read = engine::Value::parsePropertyList(list);
        ASSERT_TRUE(read);
        const engine::Value* entry = &*read;
        for (int level = 0; level < 30; ++level)
            entry = &(*entry)["k"];
        EXPECT_EQ(entry->asString(), "x");
    }

    // Written by hand, with single quotes, which quote nothing to the reader.
    const auto byHand = engine::Value::parsePropertyList(
        "<?xml version='1.0' encoding='UTF-8'?>\n<plist version='1.0'><dict><key>k</key><string>it's</string></dict>"
        "</plist>");
    ASSERT_TRUE(byHand);
    EXPECT_EQ((*byHand)["k"].asString(), "it's");
}

} // namespace
