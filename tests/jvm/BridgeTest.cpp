#include "Jvm.h"
#include "jni/JniBridge.h"
#include "support/LogWatch.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

using namespace std::string_literals;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* kApp = "com/kavo5/lobby";
constexpr std::size_t kCallCount = 9;

class Bridge : public JvmTest {
protected:
    ~Bridge() override { JavaBridge::install(nullptr); }

    void connectTo(const std::string& package) { JavaBridge::install(std::make_unique<JniBridge>(env, package)); }

    /// Answers the results, between spaces.
    static std::string makeEveryCall() {
        setScreenBrightness(0.25f);
        setClipboard("copied");
        AliPay_Jni({"a", "b", "", "d"});
        WxPay_Jni({"w", "x", "y", "z"});
        const bool started = WX_login();
        return fmt::format("{} {} {} {} {}", getMachineId(), getAndroidInfo(), getPhoneNum(), getScreenBrightness(),
                           started);
    }

    static constexpr const char* kNoResults = "   0 false";

    LogWatch log;
};

TEST_F(Bridge, EveryCallReachesItsJavaMethod) {
    connectTo(kApp);
    EXPECT_EQ(makeEveryCall(), "860000000000017 android|device|sim|wlan|bluetooth|phone|9 13800138000 0.25 true");
    EXPECT_EQ(script("calls"), "setClipboard[copied] Alipay[a, b, , d] Wxpay[w, x, y, z] WXlogin[]");
    EXPECT_THAT(log.linesWith("Java"), IsEmpty());
}

TEST_F(Bridge, TextsCrossAsTrueUtf8) {
    connectTo(kApp);
    setClipboard("厅😀\0é\xFF"s);
    EXPECT_EQ(script("calls"), "setClipboard[<5385><d83d><de00><0><e9><fffd>]");

    script("setPhoneUnits", {"5385", "d83d", "de00", "0", "e9", "de00", "d83d", "41", "d83d"});
    EXPECT_EQ(getPhoneNum(), "厅😀\0é\uFFFD\uFFFDA\uFFFD"s);
}

TEST_F(Bridge, WhatJavaLacksOrThrowsGivesEmptyResults) {
    for (const char* package : {"absent", "bare", "throwing"}) {
        SCOPED_TRACE(package);
        log.clear();
        connectTo(package);
        EXPECT_EQ(makeEveryCall(), kNoResults);
        EXPECT_THAT(log.linesWith("Java method"), SizeIs(kCallCount));
        EXPECT_EQ(script("calls"), "");
    }
}

TEST_F(Bridge, NothingIsCalledWithoutAnActivity) {
    connectTo(kApp);
    for (const char* fault : {"null", "stranger", "throw"}) {
        SCOPED_TRACE(fault);
        script("spoilActivity", {fault});
        setClipboard("copied");
        EXPECT_FALSE(WX_login());
        EXPECT_EQ(script("calls"), "");
    }
}

TEST_F(Bridge, ANullTextIsEmpty) {
    connectTo(kApp);
    script("dropPhone");
    EXPECT_EQ(getPhoneNum(), "");
}

TEST_F(Bridge, AThreadUnknownToJavaGetsEmptyResults) {
    connectTo(kApp);
    std::jthread([] { EXPECT_EQ(makeEveryCall(), kNoResults); }).join();
}

// This thread never returns to Java, so a local reference that is not released keeps its object alive for good.
TEST_F(Bridge, NoCallKeepsAJavaObjectAlive) {
    connectTo(kApp);
    makeEveryCall();
    EXPECT_EQ(script("survivors"), "0 of 16"); // three results, nine arguments, four activities

    connectTo("throwing");
    makeEveryCall();
    EXPECT_EQ(script("survivors"), "0 of 22"); // nine exceptions, nine arguments, four activities
}

} // namespace
