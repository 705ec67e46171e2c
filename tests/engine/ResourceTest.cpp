// Files of every kind, sound and damaged.
#include "base/FileIo.h"
#include "engine/Audio.h"
#include "engine/Controls.h"
#include "engine/Files.h"
#include "engine/Html.h"
#include "engine/Http.h"
#include "engine/Layout.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/WebView.h"
#include "support/HangingResolver.h"
#include "support/ScriptedPeer.h"
#include "support/Stage.h"

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <thread>

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using namespace std::chrono_literals;

namespace {

using Resources = Stage;

TEST_F(Resources, AMissingOrDamagedOneIsLoggedOnceByNameAndHarmsNothing) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio player(openSoundDevice());
    // Pairs the ending of a file's name with a use of such a file. Where the caller gets an
    // answer, the use checks it itself: no texture, a null value or UnreadableLayout.
    const std::pair<std::string, std::function<void(const std::string&)>> users[] = {
        {".png", [&](const auto& name) { scene->add(Button::create(name, name, name)); }},
        {".jpg", [&](const auto& name) { pictures().loadAsync(name, [](auto* texture) { EXPECT_FALSE(texture); }); }},
        {".plist", [&](const auto& name) { EXPECT_TRUE(files().readPropertyList(name)["key"].isNull()); }},
        {"-sheet.plist", [&](const auto& name) { pictures().addSheet(name.substr(0, name.find('.'))); }},
        {".csb", [&](const auto& name) { EXPECT_THROW(loadLayout(name), UnreadableLayout); }},
        {".wav", [&](const auto& name) { player.playEffect(name); }},
        {".mp3", [&](const auto& name) { player.playBackgroundMusic(name); }},
    };
    for (const auto& [ending, use] : users) {
        folder.write("empty" + ending, "");
        // One text serves the different readers as damage: it begins like a PNG and goes on as a
        // property list and a layout, both broken off.
        folder.write("damaged" + ending, "\x89PNG\r\n\x1A\n<plist><dict><key>{\"children\": [");
        for (const std::string& name : {"absent" + ending, "empty" + ending, "damaged" + ending}) {
            use(name);
            // The second use meets a file already known to be bad and must not log it again.
            // Background loads are awaited and a frame is run before the lines are counted.
            use(name);
            pictures().awaitLoads();
            director->runFrame(0);
            EXPECT_EQ(log.linesWith(name).size(), 1u) << name;
            EXPECT_TRUE(files().missing().contains(name)) << name;
        }
    }
}

TEST_F(Resources, ASheetGivesItsFramesButNoneThatLiesOutsideIt) {
    paint("sheet.png", {20, 10}, {kBlack, kWhite});
    const auto entry = [](const char* name, int x) {
        return fmt::format("<key>{}</key><dict><key>x</key><integer>{}</integer><key>y</key><integer>0</integer>"
                           "<key>width</key><integer>10</integer><key>height</key><integer>10</integer></dict>",
                           name, x);
    };
    // The sheet is 20 wide, so white, from 10 to 20, just fits, while beyond, from 11 to 21, is
    // one pixel too far.
    folder.write("sheet.plist", "<plist><dict><key>frames</key><dict>" + entry("white", 10) + entry("beyond", 11) +
                                    "</dict></dict></plist>");
    pictures().addSheet("sheet");
    scene->add(Sprite::create("white"), {5, 5});
    EXPECT_EQ(colorAt({0, 0}), kWhite);
    EXPECT_FALSE(pictures().hasFrame("beyond"));
    // Asking whether a frame exists does not report it: this name stays out of missing(), so it
    // was the sheet that put beyond there.
    EXPECT_FALSE(pictures().hasFrame("only asked for"));
    EXPECT_THAT(files().missing(), ElementsAre("beyond"));
}

TEST_F(Resources, ALayoutBuildsItsTreeWithIncludesAndStandsInForWhatItLacks) {
    folder.write("row.csb", R"({"name": "Row", "position": [1, 1], "children": [{"type": "Text", "text": "甲"}]})");
    // The entry that includes row.csb overrides that file's position and adds to its children,
    // while the name Row comes from the file.
    folder.write("page.csb", R"({"children": [{"type": "ScrollView", "name": "List", "position": [100, 50],
        "size": [200, 200], "children": [{"include": "row.csb", "position": [10, 20], "children": [
            {"type": "Button", "name": "Go", "text": "乙", "position": [30, 30], "size": [20, 20]}]}]}]})");
    Node* page = scene->add(loadLayout("page.csb"));
    EXPECT_THAT(texts(), ElementsAre("甲", "乙"));

    bool pressed = false;
    findChild<Button>(page, "List/Row/Go")->onClick([&] { pressed = true; });
    // List at 100, 50, Row at 10, 20 and Go at 30, 30 add up to this point; the position in
    // row.csb would put Go at 131, 81.
    tap({140, 100});
    EXPECT_TRUE(pressed);
    EXPECT_THAT(files().missing(), ElementsAre());

    EXPECT_FALSE(findChild<Slider>(page, "List/Row/Go")->isVisible());
    EXPECT_THAT(files().missing(), ElementsAre("/List/Row/Go"));

    // A file that includes itself, an unknown type, a position with one number and a list at the
    // top each make the whole layout unreadable.
    for (const char* wrong : {R"({"include": "wrong.csb"})", R"({"type": "Clock"})", R"({"position": [1]})", "[]"}) {
        folder.write("wrong.csb", wrong);
        EXPECT_THROW(loadLayout("wrong.csb"), UnreadableLayout) << wrong;
    }
}

TEST_F(Resources, SettingsArePrivateReplacedWholeAndReadAsEmptyWhenDamaged) {
    const std::string path = folder / "new/settings.json";
    Settings stored(path);
    stored.setString("name", "旧");
    stored.flush();
    // Opened before the second flush and read after it: the old text is still there only if flush
    // puts a new file in place of the old one and leaves the old one's content alone.
    std::ifstream earlierReader(path);
    stored.setString("name", "新");
    stored.setInteger("volume", -3);
    stored.flush();

    EXPECT_EQ(Settings(path).getString("name"), "新");
    EXPECT_EQ(Settings(path).getInteger("volume"), -3);
    EXPECT_THAT(std::string(std::istreambuf_iterator(earlierReader), {}), HasSubstr("旧")) << "rewritten in place";
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms{0600});

    for (const char* damaged : {R"({"name": "新", )", R"(["name"])", R"({"name": 3})"}) {
        folder.write("new/settings.json", damaged);
        EXPECT_EQ(Settings(path).getString("name"), "") << damaged;
    }
}

TEST_F(Resources, StoredSettingsThatCannotBeReadAreSetAsideBeforeAnythingIsStoredOverThem) {
    const std::string path = folder / "settings.json";
    const auto setAside = [&](int number) { return fmt::format("{}.set-aside-{}", path, number); };
    // Of a damaged file, the texts that are whole are read; the file itself is kept as it was.
    const std::pair<const char*, const char*> damaged[] = {
        {R"({"name": "新", )", ""}, {R"(["name"])", ""}, {R"({"name": "新", "volume": 3})", "新"}};
    for (int number = 1; const auto& [text, name] : damaged) {
        folder.write("settings.json", text);
        Settings stored(path);
        EXPECT_EQ(stored.getString("name"), name) << text;
        stored.setString("volume", "1");
        EXPECT_TRUE(stored.flush());
        EXPECT_EQ(base::readFile(setAside(number)), text);
        // number moves on in this call, after its last use for this file, so the next file is
        // expected under the next name and the earlier copies stay.
        EXPECT_THAT(log.linesWith(fmt::format("{} are damaged: it is set aside as {}", path, setAside(number++))),
                    testing::SizeIs(1));
    }
    EXPECT_EQ(Settings(path).getString("volume"), "1");

    std::filesystem::remove(path);
    // Now a folder stands where the file should be. It is set aside with its content, as number 4
    // after the three files above.
    folder.write("settings.json/what the player keeps", "");
    EXPECT_TRUE(Settings(path).flush());
    EXPECT_TRUE(std::filesystem::exists(setAside(4) + "/what the player keeps"));
    EXPECT_THAT(log.linesWith("settings.json cannot be read (Is a directory): it is set aside as"), testing::SizeIs(1));

    // With every name for a file set aside taken, the damaged one stays, and nothing is stored over it.
    for (int number = 5; number <= 100; ++number)
        folder.write(fmt::format("settings.json.set-aside-{}", number), "");
    folder.write("settings.json", "{");
    // 100 is the last number tried. With nowhere to put the damaged file, flush gives up and says
    // so instead of losing what the file holds.
    EXPECT_FALSE(Settings(path).flush());
    EXPECT_EQ(base::readFile(path), "{");

    std::filesystem::remove(path);
    log.clear();
    EXPECT_TRUE(Settings(path).flush());
    EXPECT_THAT(log.linesWith(""), testing::IsEmpty()) << "a missing file is no damage";

    folder.write("a file", "");
    // A folder cannot be made where a file already stands, so storing fails, which must show both
    // in the result and in the log.
    EXPECT_FALSE(Settings(folder / "a file/settings.json").flush());
    EXPECT_THAT(log.linesWith("The settings could not be stored in " + folder / "a file/settings.json"),
                testing::SizeIs(1));
}

TEST_F(Resources, AWebRequestCompletesInAFrameAndAnErrorStatusIsAFailure) {
    for (const int status : {200, 404}) {
        ScriptedPeer server;
        std::optional<HttpResponse> reply;
        http().get(fmt::format("http://127.0.0.1:{}/", server.port()), "tag", [&](const auto& got) { reply = got; });
        ASSERT_TRUE(eventually([&] { return server.poll(), server.isConnected(); }));
        server.sendRaw(wire::bytesOfText(fmt::format("HTTP/1.1 {} -\r\nContent-Length: 4\r\n\r\nbody", status)));
        ASSERT_TRUE(runUntil([&] { return reply.has_value(); }));
        EXPECT_EQ(reply->succeeded, status == 200);
        // The text of an error page is dropped, so a caller cannot take it for an answer.
        EXPECT_EQ(reply->body, status == 200 ? "body" : "");
        EXPECT_EQ(reply->tag, "tag");
    }
}

// Whatever the resolver does, the request ends within its time-out; an address that it gives is where the request goes.
TEST_F(Resources, AWebRequestLooksItsHostUpThroughTheResolverAndWaitsForItOnlyWithinItsTimeOut) {
    // No value means that the resolver never answers, false that it finds no address, and true
    // that it gives one that leads to the peer.
    struct Case {
        std::optional<bool> resolves;
        std::chrono::seconds timeOut;
        std::string error;
    };
    // Only the silent resolver gets the short time-out. The others have 60 seconds, so their
    // result comes from the answer and not from the clock.
    for (const auto& [resolves, timeOut, error] :
         {Case{std::nullopt, 1s, "Timeout was reached"}, {false, 60s, "Couldn't resolve host name"}, {true, 60s, ""}}) {
        const std::string question = resolves ? fmt::format("{}", *resolves) : "none";
        ScriptedPeer server;
        HangingResolver resolver;
        std::optional<HttpResponse> reply;
        http().request(fmt::format("http://web.test:{}/", server.port()), timeOut,
                       [&](const auto& got) { reply = got; });
        // Waits until the question has reached the resolver, and checks that the host is asked for
        // once, by name and without the port.
        ASSERT_TRUE(eventually([&] { return resolver.held() == std::vector<std::string>{"web.test"}; })) << question;
        if (resolves)
            resolver.answer(*resolves);
        if (resolves == true) {
            ASSERT_TRUE(eventually([&] { return server.poll(), server.isConnected(); }));
            server.sendRaw(wire::bytesOfText("HTTP/1.1 200 -\r\nContent-Length: 4\r\n\r\nbody"));
        }
        ASSERT_TRUE(runUntil([&] { return reply.has_value(); })) << question;
        EXPECT_EQ(reply->succeeded, resolves == true) << question;
        EXPECT_EQ(reply->body, resolves == true ? "body" : "") << question;
        EXPECT_EQ(reply->error, error) << question;
    }
}

TEST_F(Resources, TheEndOfTheWebClientWaitsForNoResolver) {
    HangingResolver resolver;
    auto client = std::make_unique<HttpClient>(scheduler());
    client->request("http://web.test/", std::chrono::hours(1), [](const HttpResponse&) {});
    ASSERT_TRUE(eventually([&] { return !resolver.held().empty(); }));
    // Left to itself, so that a client which waits for good fails the test instead of holding it.
    const auto ended = std::make_shared<std::atomic_bool>(false);
    std::thread([client = std::move(client), ended]() mutable {
        client.reset();
        *ended = true;
    }).detach();
    EXPECT_TRUE(eventually([&] { return ended->load(); }));
}

// A page that sends the client on is followed a few times, each time through the resolver, and then given up.
TEST_F(Resources, AWebPageIsFollowedThroughFiveRedirectionsAndNoMore) {
    httplib::Server server;
    std::atomic_int asked = 0;
    int port = 0;
    // The number is how many redirections are left: from 5 it takes five of them, and so six
    // requests, to reach the end.
    server.Get(R"(/on/(\d+))", [&](const httplib::Request& request, httplib::Response& response) {
        ++asked;
        if (const int left = std::stoi(request.matches[1]); left > 0)
            response.set_redirect(fmt::format("/on/{}", left - 1));
        else
            response.set_content("end", "text/plain");
    });
    server.Get("/round", [&](const httplib::Request&, httplib::Response& response) {
        ++asked;
        response.set_redirect("/round");
    });
    // port is captured by reference, since it is known only after the server has been bound,
    // further down.
    server.Get("/elsewhere", [&](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(fmt::format("http://web.test:{}/on/0", port));
    });
    port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&server] { server.listen_after_bind(); });
    // meanwhile runs after the request has started and before its reply is awaited. The last case
    // needs that to answer the resolver, without which no page would come.
    const auto get = [&](
                         std::string_view path, const std::function<void()>& meanwhile = [] {}) {
        std::optional<HttpResponse> reply;
        http().get(fmt::format("http://127.0.0.1:{}{}", port, path), {}, [&](const auto& got) { reply = got; });
        meanwhile();
        EXPECT_TRUE(runUntil([&] { return reply.has_value(); })) << path;
        return reply.value_or(HttpResponse{});
    };

    const HttpResponse followed = get("/on/5");
    EXPECT_TRUE(followed.succeeded);
    EXPECT_EQ(followed.body, "end");
    EXPECT_EQ(asked.exchange(0), 6);
    const HttpResponse circle = get("/round");
    EXPECT_FALSE(circle.succeeded);
    EXPECT_EQ(circle.error, "Number of redirects hit maximum amount");
    // The first request and five redirections make six; the sixth redirection is not followed.
    EXPECT_EQ(asked.exchange(0), 6);

    HangingResolver resolver;
    const HttpResponse elsewhere = get("/elsewhere", [&] {
        ASSERT_TRUE(eventually([&] { return !resolver.held().empty(); }));
        EXPECT_THAT(resolver.held(), ElementsAre("web.test"));
        resolver.answer(true);
    });
    EXPECT_EQ(elsewhere.body, "end");
    // The server must stop before join can return, and a thread that is still joinable when
    // destroyed would end the program.
    server.stop();
    serving.join();
}

TEST(Html, SurvivesEndlessNesting) {
    for (const std::string tag : {"<b>", "<div>", "<table><td>", "<a><p><b><i>", "<svg><desc>"}) {
        std::string page = "top";
        // With the shortest tag, 200,000 characters are some 66,000 elements inside one another,
        // which can exhaust the stack of a reader that goes down by recursion.
        while (page.size() < 200'000)
            page += tag;
        EXPECT_EQ(readHtml(page).at(0).text, "top") << tag;
    }
}

// The highest use so far, which does not fall when memory is freed; Linux gives it in KiB. A
// difference between two calls thus shows only growth past the earlier peak.
long peakMemoryKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(Html, FormattingLeftOpenIsNotReopenedInEveryParagraph) {
    constexpr int kParagraphs = 3000;
    // The tags differ in letter case and in what parts the name from the attribute. The number
    // makes each of the 300 open elements unlike the others, so none can be dropped as a
    // repetition.
    for (const char* tag : {"<b id={}>", "<I\nclass={}>", "<font\tcolor={}>", "<strong/title={}>", "<a href={}>"}) {
        std::string page = "<p>";
        for (int open = 0; open < 300; ++open)
            page += fmt::format(fmt::runtime(tag), open);
        for (int paragraph = 0; paragraph < kParagraphs; ++paragraph)
            page += "<p>x</p>";
        const long before = peakMemoryKib();
        const std::vector<HtmlBlock> blocks = readHtml(page);
        // Reopening 300 elements in 3000 paragraphs would make 900,000 of them, and 32 MiB leaves
        // only about 37 bytes for each.
        EXPECT_LT(peakMemoryKib() - before, 32 << 10) << tag << ": KiB more at the peak";
        // The opening paragraph holds no text and gives no block, or there would be 3001.
        EXPECT_EQ(blocks.size(), kParagraphs) << tag;
    }
}

TEST(Html, FormattingThatIsMisnestedKeepsItsTextInItsBlocks) {
    // Only the blocks part the text, wherever the formatting ends: with bold opened before a
    // paragraph and closed inside it, 2 and 3 still share the paragraph. Cells of a row make one
    // text with a space between them, and text put straight into a table moves in front of it.
    const std::pair<const char*, std::vector<std::string>> pages[] = {
        {"<p>1<b>2</p>3", {"12", "3"}},
        {"<b>1<p>2</b>3</p>4", {"1", "23", "4"}},
        {"<a href=x>1<div>2</a>3</div>4", {"1", "23", "4"}},
        {"<table><tr><td><b>1</td><td>2</b>3</table>4", {"1 23", "4"}},
        {"<b>1<table>2<td>3</b>4</table>5", {"12", "34", "5"}},
        {"<svg><font color=1>1<p>x</font>2</svg>3", {"1", "x23"}},
        {"<a>1<a>2<div>3</a>4", {"12", "34"}},
        {"<u>1<code>2<div>3</u>4</code>5</div>6", {"12", "345", "6"}},
        {"<b>1<h1>2<b>3</h1>4</b>5<p>6", {"1", "23", "45", "6"}},
    };
    for (const auto& [page, texts] : pages) {
        std::vector<std::string> read;
        std::ranges::transform(readHtml(page), std::back_inserter(read), &HtmlBlock::text);
        EXPECT_EQ(read, texts) << page;
    }
}

TEST_F(Resources, AWebViewShowsTheTextOfThePageThatWasAskedForLast) {
    folder.write("first.html", "<p>first");
    folder.write("page.html", "<title>t</title><script>run()</script><h1>规则</h1><p>a \n <b>b</b> &amp; c<br>d"
                              "<ol><li>一<li>二</ol><ul><li>点</ul>");
    // Closed while its page may still be loading: a late result must not bring the text of a view
    // that has left the scene.
    WebView* closed = scene->add(WebView::create(kScreen));
    closed->loadFile("first.html");
    closed->removeFromParent();
    WebView* view = scene->add(WebView::create(kScreen));
    view->loadFile("first.html");
    view->loadFile("page.html");
    const auto loaded = [&] { return testing::Value(texts(), Not(Contains("正在加载…"))); };
    ASSERT_TRUE(runUntil(loaded));
    // The first text is the file's name, not the page's title. The script is not shown, a run of
    // white space counts as one space, a line break parts the paragraph in two, and the lists get
    // their numbers and dots as text.
    EXPECT_THAT(texts(), ElementsAre("page.html", "规则", "a b & c", "d", "1. 一", "2. 二", "• 点"));

    ScriptedPeer gone;
    gone.stopListening();
    // The first address has no listener any more. The second names a file that loadFile has just
    // opened, but loadURL must refuse it.
    for (const std::string& url :
         {fmt::format("http://127.0.0.1:{}/", gone.port()), "file://" + folder / "page.html"}) {
        view->loadURL(url);
        ASSERT_TRUE(runUntil(loaded));
        EXPECT_THAT(texts(), ElementsAre(url, HasSubstr("无法打开")));
    }
}

} // namespace
