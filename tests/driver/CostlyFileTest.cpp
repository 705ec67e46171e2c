// An operator's file that would cost far more than its size to read is refused by name, and costs what a damaged
// file of its kind costs, with the rest of the program as it was.
#include "driver/Driver.h"
#include "engine/Files.h"
#include "engine/Layout.h"
#include "engine/Value.h"
#include "support/LogWatch.h"
#include "support/Stage.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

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

struct Costly {
    std::string file;
    std::string content;
    std::string seen; ///< in the line of the log that names the file
};

TEST(CostlyFiles, AreRefusedByNameAndCostWhatADamagedFileOfTheirKindCosts) {
    const Costly files[] = {
        {"Option.plist", nestedXmlList(50'000), "damaged"},
        {"Chinese.plist", nestedBinaryList(100'000), "damaged"},
        {"GameRule.plist", doublyNamedBinaryList(22), "damaged"},
        {"Land/pic_CallScore.plist", nestedXmlList(300'000, false), "damaged"},
        {"HttpNotice.plist",
         "<plist>" + repeated("<dict><key>k</key><!-- </dict> -->", 50'000) + "<string>x</string>" +
             repeated("</dict>", 50'000) + "</plist>",
         "damaged"},
        {"res/Bank/BankLayer.csb", nestedLayout(100'000), "nested too deeply"},
        {"loading/LoadingBk.png", pngHeader(20'000, 20'000),
         "20000 x 20000 pixels, larger than the 4096 x 4096 that can be drawn"},
        {"qisk/scene/bg1.jpg", jpegHeader(30'000, 16), "30000 x 16 pixels"},
    };
    for (const auto& [file, content, seen] : files) {
        LogWatch log;
        TempFolder overlay;
        overlay.write(file, content);
        bool started = true;
        try {
            Driver driver({.overlay = overlay.path(), .data = overlay / "data"});
            driver.step(2);
            if (file.ends_with(".csb"))
                loadLayout(file); // as the bank does when it opens
            EXPECT_THAT(driver.stats().missing, ElementsAre(file));
        } catch (const std::runtime_error& refused) {
            started = false;
            EXPECT_THAT(refused.what(), HasSubstr("Option.plist"));
        }
        // Without its options no server can be spoken to, so the program ends at the start.
        EXPECT_EQ(started, file != "Option.plist") << file;
        EXPECT_THAT(log.linesWith(fmt::format("Resource {}: ", file)), ElementsAre(HasSubstr(seen))) << file;
    }
}

using NestedFiles = Stage;

TEST_F(NestedFiles, AreReadInFullWithinTheBound) {
    folder.write("deep.csb", nestedLayout(32));
    scene->add(loadLayout("deep.csb"));
    EXPECT_THAT(texts(), ElementsAre("底"));

    // The binary dictionaries share one key, as a writer of that form makes them.
    for (const std::string& list : {nestedXmlList(29), nestedBinaryList(29)}) {
        const auto read = Value::parsePropertyList(list);
        ASSERT_TRUE(read);
        const Value* entry = &*read;
        for (int level = 0; level < 30; ++level)
            entry = &(*entry)["k"];
        EXPECT_EQ(entry->asString(), "x");
    }
}

} // namespace
