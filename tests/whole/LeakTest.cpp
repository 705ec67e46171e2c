#include "Regular.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace testing;

namespace {

/// What each open descriptor stands for, so that a failure names the one left behind.
std::multiset<std::string> openDescriptors() {
    std::multiset<std::string> targets;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        targets.insert(std::filesystem::read_symlink(entry));
    return targets;
}

using Visits = TestWithParam<TableManners>;

// LeakSanitizer has the last word, when the program ends.
TEST_P(Visits, FiftyOfThemLeaveNoNodeAndNoDescriptorBehind) {
    const TableManners& table = GetParam();
    Regular player(table.kind);
    player.logOnAsVisitor();
    player.wait(1);
    const int nodes = player.driver().stats().nodes;
    const auto descriptors = openDescriptors();

    for (int visit = 0; visit < 50; ++visit) {
        player.enterRoom();
        // Most visits are short; every tenth ends further into a round, with more on the move.
        for (int glance = visit % 10 == 0 ? visit : 0; glance > 0; --glance) {
            player.oblige(table);
            player.wait(Regular::kGlanceSeconds);
        }
        player.getUp(table);
    }
    player.wait(1);
    EXPECT_EQ(player.driver().stats().nodes, nodes);
    EXPECT_THAT(openDescriptors(), ContainerEq(descriptors));
}

INSTANTIATE_TEST_SUITE_P(Tables, Visits, ValuesIn(allTables().begin(), allTables().end()), PrintToStringParamName());

} // namespace
