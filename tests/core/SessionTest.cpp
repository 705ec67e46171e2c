// The session, the configuration, the helpers and the application's lifecycle.
#include "Classes/AppShell.h"
#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/Helpers.h"
#include "Core/NetworkCheck.h"
#include "base/FileIo.h"
#include "base/Random.h"
#include "base/Resolver.h"
#include "base/Saturating.h"
#include "desktop/DesktopBridge.h"
#include "engine/Sprite.h"
#include "support/HangingResolver.h"
#include "support/ScriptedPeer.h"
#include "support/Stage.h"

#include <filesystem>
#include <thread>

using namespace engine;
using testing::ElementsAre;

namespace {

class Session : public Stage, public NetListener {
protected:
    void onMessageRead(TCP_Command, wire::Payload) override {}

    static std::uint32_t loopback(std::uint32_t last) { return htonl(0x7F000000 + last); }

    AppShell application;
};

TEST_F(Session, LookupsStayInTheirOwnListAndAreQuietAboutWhatIsAbsent) {
    folder.write("Option.plist", "<plist><dict><key>LogonPort</key><string>8300</string></dict></plist>");
    EXPECT_EQ(session().GetHallAddress().getPort(), 8300);
    EXPECT_EQ(session().m_strLogonServer, "");
    EXPECT_NE(chinese("ConnectTimeout"), "");
    EXPECT_EQ(option("ConnectTimeout"), "");
    EXPECT_EQ(CGlobalConfig::GetInstance()->GetGameRule("LogonPort").asInt(), 0);
    EXPECT_THAT(log.linesWith(""), ElementsAre());
}

TEST_F(Session, RoomsSortWithoutLosingEqualOnesOrTheChosenOne) {
    for (const auto& [kind, sortId] : {std::pair<std::uint16_t, std::uint16_t>(1, 300), {6, 2}, {1, 2}})
        session().AddGameServer({.wKindID = kind, .wSortID = sortId});
    session().SetCurrentGameServer(session().GetGameServer(0));
    session().SortGameServer();
    EXPECT_EQ(session().GetGameServer(2), session().GetCurrentGameServer());
    EXPECT_EQ(session().GetGameServer(3), nullptr);
    EXPECT_EQ(session().GetGameServerCount(1), 2u);

    session().ResetGameServer();
    EXPECT_EQ(session().GetCurrentGameServer(), nullptr);
}

TEST_F(Session, FailOverTriesEachFurtherAddressOnceAndThenRewinds) {
    ScriptedPeer peer("127.0.0.3");
    session().m_nLogonPort = 0x10000 + peer.port();
    const auto connection = makeConnection(*this, {});
    EXPECT_FALSE(session().TryConnect(connection)) << "without addresses";

    session().m_dwServerIP = {loopback(1), loopback(2), loopback(3), loopback(4)};
    session().m_nServerIPCount = 3;
    std::vector<std::string> tried;
    for (int call = 0; call < 5; ++call) {
        connection->disconnect();
        tried.push_back(session().TryConnect(connection) ? connection->getInetAddress().getIp() : "gave up");
    }
    EXPECT_THAT(tried, ElementsAre("127.0.0.2", "127.0.0.3", "gave up", "127.0.0.2", "127.0.0.3"));
    EXPECT_EQ(session().m_dwCurrentIP, loopback(3));
    EXPECT_EQ(connection->getSoTimeout(), 1);
    EXPECT_TRUE(runUntil([&] { return connection->isConnected(); }));
}

TEST_F(Session, TheHallAddressesAreShuffledNeverMoreThanTenAndNeverNone) {
    const std::array<wire::U32, 10> sent{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    base::seedRandom(1);
    session().SetHallAddresses(sent, 0xFFFFFFFF, 99);
    EXPECT_EQ(session().m_nServerIPCount, 10);
    EXPECT_THAT(session().m_dwServerIP, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_FALSE(std::ranges::is_sorted(session().m_dwServerIP));
    EXPECT_EQ(session().m_dwCurrentIP, session().m_dwServerIP[0]);

    session().SetHallAddresses(sent, 0, 99);
    EXPECT_EQ(session().m_nServerIPCount, 1);
    EXPECT_EQ(session().m_dwCurrentIP, 99u);
}

TEST_F(Session, ANetworkCheckResolvesTheProbeHostOnAThreadAndAnswersInALaterFrame) {
    struct SystemResolver {
        base::resolver::Resolver before = base::resolver::use({});
        ~SystemResolver() { base::resolver::use(std::move(before)); }
    } system;
    for (const auto& [host, resolves] : {std::pair("localhost", true), {"", false}}) {
        CGlobalConfig::Release();
        folder.write("Option.plist",
                     fmt::format("<plist><dict><key>ProbeHost</key><string>{}</string></dict></plist>", host));
        std::optional<bool> answer;
        NetworkCheck check;
        check.start([&](bool networkUp) { answer = networkUp; });
        EXPECT_EQ(answer, std::nullopt) << host;
        ASSERT_TRUE(runUntil([&] { return answer.has_value(); })) << host;
        EXPECT_EQ(answer, resolves) << host;
        EXPECT_FALSE(check.isRunning()) << host;
    }
}

TEST_F(Session, AnAnswerIsDroppedOnceItsCheckIsGoneCalledOffOrStartedAnew) {
    HangingResolver resolver;
    std::vector<std::string> answers;
    const auto note = [&answers](const char* check) { return [&answers, check](bool) { answers.push_back(check); }; };
    auto gone = std::make_unique<NetworkCheck>();
    gone->start(note("gone"));
    gone.reset();
    NetworkCheck calledOff;
    calledOff.start(note("called off"));
    calledOff.cancel();
    NetworkCheck restarted;
    restarted.start(note("first"));
    restarted.start(note("second"));
    EXPECT_TRUE(restarted.isRunning());
    // As the system's resolver does, from a thread of its own.
    std::thread([&resolver] { resolver.answer(true); }).join();
    frames();
    EXPECT_THAT(answers, ElementsAre("second"));
    EXPECT_FALSE(restarted.isRunning());
}

TEST_F(Session, TheBackgroundStopsTheFramesAndNotifiesEverySceneButTheHall) {
    struct Screen : Node {
        void onEnter() override {
            Node::onEnter();
            story += "enter ";
        }
        void onExit() override {
            Node::onExit();
            story += "exit ";
        }
        std::string story;
    };
    Screen* screen = scene->add(make<Screen>());
    for (const bool isHall : {false, true}) {
        session().m_pHallScene = isHall ? scene : nullptr;
        screen->story.clear();
        screen->runAction(act::call([screen] { screen->story += "frame"; }));
        for (const bool inBackground : {true, true, false, false}) {
            application.setInBackground(inBackground);
            frames(inBackground ? 1 : 0);
        }
        frames();
        EXPECT_EQ(screen->story, isHall ? "frame" : "exit enter frame");
    }
}

TEST_F(Session, TheDesktopKeepsItsMachineIdAndDimsTheWindow) {
    folder.write("machine-id", "damaged");
    DesktopBridge desktop(folder.path());
    EXPECT_THAT(desktop.getMobileImei(), testing::MatchesRegex("[0-9]{15}"));
    EXPECT_EQ(DesktopBridge(folder.path()).getMobileImei(), desktop.getMobileImei());
    EXPECT_NE(DesktopBridge(folder / "other").getMobileImei(), desktop.getMobileImei());

    paint("white.png", {4, 4}, {kWhite});
    scene->add(Sprite::create("white.png"));
    desktop.setScreenBrightness(0);
    EXPECT_THAT(colorAt({0, 0}).r, testing::AllOf(testing::Gt(30), testing::Lt(128)));
}

TEST_F(Session, TheDesktopReadsAnIdAsEditedAndSetsAsideAFileThatHoldsNone) {
    constexpr const char* kId = "123456789012345";
    for (const char* edited : {"123456789012345\n", " \t123456789012345\r\n"}) {
        folder.write("machine-id", edited);
        DesktopBridge desktop(folder.path());
        EXPECT_EQ(desktop.getMobileImei(), kId);
        EXPECT_TRUE(desktop.keepsMachineId());
        EXPECT_EQ(base::readFile(folder / "machine-id"), edited);
    }
    EXPECT_THAT(log.linesWith("machine"), testing::IsEmpty());

    // No earlier file set aside is replaced, and a new id is stored in the old one's place.
    folder.write("machine-id.set-aside-1", "set aside earlier");
    folder.write("machine-id", "1234567890123456");
    const std::string drawn = DesktopBridge(folder.path()).getMobileImei();
    EXPECT_THAT(drawn, testing::MatchesRegex("[0-9]{15}"));
    EXPECT_EQ(base::readFile(folder / "machine-id"), drawn);
    EXPECT_EQ(base::readFile(folder / "machine-id.set-aside-1"), "set aside earlier");
    EXPECT_EQ(base::readFile(folder / "machine-id.set-aside-2"), "1234567890123456");
    EXPECT_THAT(
        log.linesWith(folder / "machine-id is not 15 digits: it is set aside as " + folder / "machine-id.set-aside-2"),
        testing::SizeIs(1));

    std::filesystem::remove(folder / "machine-id");
    folder.write("machine-id/what the player keeps", "");
    EXPECT_TRUE(DesktopBridge(folder.path()).keepsMachineId());
    EXPECT_TRUE(std::filesystem::exists(folder / "machine-id.set-aside-3/what the player keeps"));
    EXPECT_THAT(log.linesWith("machine-id cannot be read (Is a directory): it is set aside as"), testing::SizeIs(1));

    // A data folder inside a file can store nothing.
    folder.write("a file", "");
    DesktopBridge homeless(folder / "a file/data");
    EXPECT_THAT(homeless.getMobileImei(), testing::MatchesRegex("[0-9]{15}"));
    EXPECT_FALSE(homeless.keepsMachineId());
    EXPECT_THAT(log.linesWith("The machine id could not be stored in " + folder / "a file/data/machine-id"),
                testing::SizeIs(1));
}

TEST(Helpers, AmountsAreGroupedInFours) {
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0"},
                                                          {-1234, "-1234"},
                                                          {12345, "1,2345"},
                                                          {-100000000, "-1,0000,0000"},
                                                          {base::kLowestAmount, "-922,3372,0368,5477,5808"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(MakeString(amount), text);
    EXPECT_EQ(MakeString2(123456789), "1/2345/6789");
    EXPECT_EQ(MakeString3(10000), "1.0000");
}

TEST(Helpers, NamesAreShortenedBetweenCharacters) {
    const std::tuple<const char*, int, int, const char*> cases[] = {
        {"abcdefghij", 0, 0, "abcdefghij"},         {"abcdefgh", 8, 2, "abcdefgh"},
        {"abcdefghij", 8, 6, "abcdefgh..."},        {"abcdefghij", 6, 0, "abcdef..."},
        {"abcdefg\xD6\xD0z", 8, 6, "abcdefg中..."}, {"abcdefg\xD6\xD0", 8, 6, "abcdefg中"}};
    for (const auto& [gbk, limit, keep, shown] : cases)
        EXPECT_EQ(omitString(gbk, limit, keep), shown);
}

} // namespace
