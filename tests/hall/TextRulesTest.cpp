#include "Hall/AddressPage.h"
#include "Hall/PassPortID.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

TEST(AddressPage, YieldsTheDecodedListBetweenTwoMarkers) {
    using List = std::vector<std::string>;
    const std::pair<const char*, List> cases[] = {
        {"<p>[A*B]waqaqaesoaoaoao[A*B]</p></html>", {"1.0.0.2", "8.8.8.8"}},
        {"[A*B]wssw#ww[A*B]......", {"1", "", "1"}},
        {"[A*B]w[A*B].....", {}}, // the second marker is in the last ten bytes
        {"[A*B][A*B]..........", {}},
        {"[A*B]#w[A*B]..........", {}},
        {"[A*B]wawawaw..........", {}},
        {"", {}}};
    for (const auto& [page, addresses] : cases)
        EXPECT_EQ(readAddressPage(page, "q0w1e2r3t4y5u6i7o8p9a.s|"), addresses) << page;
}

TEST(PassPortID, ChecksFormDateAndCheckCharacter) {
    for (const char* valid : {"11010519491231002X", "11010519491231002x", "110105491231002", "11x10519491231002X"})
        EXPECT_EQ(EfficacyPassPortID(valid), std::nullopt) << valid;
    const std::pair<const char*, const char*> faults[] = {{"", "必填项"},
                                                          {"11010519491231002", "15 位或者 18 位"},
                                                          {"1101051949123100二", "15 位或者 18 位"},
                                                          {"110105194912310021", "不正确"},
                                                          {"110105189912310023", "不正确"},
                                                          {"110105491331002", "不正确"},
                                                          {"110105491200002", "不正确"}};
    for (const auto& [number, fault] : faults)
        EXPECT_THAT(std::string(EfficacyPassPortID(number).value_or("")), HasSubstr(fault)) << number;
}

} // namespace
