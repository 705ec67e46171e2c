// libgamehall.so as a Java app uses it. The library has its own copy of everything, so the tests see only what it
// does to Java, to the servers and to standard error.
#include "Jvm.h"
#include "engine/Files.h"
#include "support/Process.h"
#include "support/Stage.h"
#include "support/WeChatWeb.h"

#include <SDL_events.h>

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class Library : public JvmTest {
protected:
    Library() {
        overlay.write("Option.plist", optionsWith(web.options(hall)));
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EXPECT_EQ(script("load"), "done");
    }

    ~Library() override { script("end"); }

    std::string init() { return script("init", {data.path(), overlay.path(), engine::Files::builtResources()}); }

    /// SDL holds on to its display for the rest of the process, so there is one for all tests.
    static void provideDisplay() {
        static Process display("Xvfb -displayfd 1 -screen 0 800x480x24 -nolisten tcp -noreset");
        static const std::string name = ":" + display.readLine().value();
        setenv("DISPLAY", name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    }

    /// The loader lets the button be pressed only when it has finished.
    void launchAndPressWeChat() {
        provideDisplay();
        ASSERT_EQ(init(), "done");
        ASSERT_EQ(script("launch"), "true");
        ASSERT_TRUE(eventually([&] {
            for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
                post({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 220, .y = 300}});
            script("frame");
            return script("calls") == "WXlogin[]";
        }));
    }

    static void post(SDL_Event event) { SDL_PushEvent(&event); }

    ScriptedPeer hall;
    WeChatWeb web;
    TempFolder overlay;
    TempFolder data;
};

TEST_F(Library, AWeChatLogInRunsFromAJavaThreadToTheHall) {
    ASSERT_NO_FATAL_FAILURE(launchAndPressWeChat());
    script("background");
    script("authorise", {"to+ken/1", "open id"});
    EXPECT_EQ(web.awaitQuery(), "accessToken=to%2Bken%2F1&openID=open%20id&Accounts=&LogonPass="
                                "&mac=860000000000017&Sign=0F7DDA8860BC88CF10445DC9AFC46433");
    web.reply({"wx_player|0123456789ABCDEF0123456789ABCDEF"});
    ASSERT_EQ(script("awaitWeChat"), "done");

    // The reply waits until the player is back from WeChat.
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_EQ(script("frame"), "true");
    hall.poll();
    EXPECT_EQ(hall.connectionCount(), 0);

    script("foreground");
    std::optional<std::string> logon;
    ASSERT_TRUE(eventually([&] { return script("frame") == "true" && (logon = takeLogon(hall)); }));
    EXPECT_EQ(logon, "2 wx_player 0123456789ABCDEF0123456789ABCDEF");
}

TEST_F(Library, ItTellsJavaWhenThePlayerLeavesAndCanStartAgain) {
    for (int life = 0; life < 2; ++life) {
        ASSERT_NO_FATAL_FAILURE(launchAndPressWeChat());
        EXPECT_THAT(init(), StartsWith("java.lang.IllegalStateException"));
        post({.type = SDL_QUIT});
        EXPECT_EQ(script("frame"), "false");
        script("end");
    }
}

TEST_F(Library, WrongOptionsAreRefusedAndLaterCallsDoNothing) {
    overlay.write("Option.plist", "<plist><dict/></plist>");
    EXPECT_THAT(init(), AllOf(StartsWith("java.lang.IllegalStateException"), HasSubstr("SendMapTable")));

    EXPECT_EQ(script("launch"), "false");
    EXPECT_EQ(script("frame"), "false");
    EXPECT_EQ(script("background"), "done");
    script("authorise", {"token", "open"});
    EXPECT_EQ(script("awaitWeChat"), "done");
    EXPECT_EQ(script("survivors"), "0 of 0"); // not even the machine id was asked for
}

} // namespace
