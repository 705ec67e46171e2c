// Whatever happens to the connection or the application, in whichever phase of a game, the player can play on.
#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Regular.h"
#include "protocol/Table.h"

#include <gmock/gmock.h>
#include <netinet/in.h>

#include <filesystem>

using namespace testing;

namespace {

/// Shuts the client's socket to the room down under its feet, and takes the player back to the table.
void cutAndComeBack(Regular& player, std::size_t room = 0) {
    const std::uint16_t roomPort = session().GetCurrentGameServer()->wServerPort;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename());
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0 && peer.sin_family == AF_INET &&
            ntohs(peer.sin_port) == roomPort)
            shutdown(descriptor, SHUT_RDWR);
    }
    player.wait(0.5);
    ASSERT_EQ(player.message(), chinese("SocketIoClosed"));
    player.pressOk();
    ASSERT_TRUE(player.isInRoomList());
    player.enterRoom(room);
}

void stayInBackground(Player& player, double seconds) {
    player.driver().background();
    player.wait(seconds);
    player.driver().foreground();
    player.wait(0.5);
}

/// A phase is the moment after one kind of game message, or after the scene.
class Interruption : public TestWithParam<TableManners>, public Regular {
protected:
    Interruption() : Regular(GetParam().kind) {
        server.observe([this](const practice::SentMessage& sent) {
            if (sent.main == MAIN_GR_GAME || (sent.main == MAIN_GR_FRAME && sent.sub == SUB_GR_GAME_SCENE))
                m_justSent.emplace(sent.main, sent.sub);
        });
        logOnAsVisitor();
        enterRoom();
    }
    ~Interruption() override { server.observe({}); }

    /// After each interruption the player must get to play a round to its end.
    void inEachPhase(const std::function<void()>& interrupt) {
        constexpr std::size_t kFewestPhases = 5;
        m_visited.clear();
        while (const auto phase = playToNewPhase()) {
            SCOPED_TRACE(fmt::format("after message {}/{}", phase->first, phase->second));
            ASSERT_NO_FATAL_FAILURE(interrupt());
            ASSERT_TRUE(playRound(GetParam())) << message().value_or("");
            m_justSent.clear();
        }
        EXPECT_THAT(m_visited, SizeIs(Ge(kFewestPhases)));
    }

private:
    using Phase = std::pair<int, int>;

    /// Nothing, when two minutes of play bring no new kind of message.
    std::optional<Phase> playToNewPhase() {
        constexpr int kFramesPerGlance = static_cast<int>(kGlanceSeconds * Driver::kFramesPerSecond);
        for (int frame = 0; frame < 120 * Driver::kFramesPerSecond; ++frame) {
            std::optional<Phase> found;
            for (const Phase& phase : std::exchange(m_justSent, {}))
                if (m_visited.insert(phase).second)
                    found = phase;
            if (found)
                return found;
            if (frame % kFramesPerGlance == 0)
                oblige(GetParam());
            else
                driver().step();
        }
        return std::nullopt;
    }

    std::set<Phase> m_justSent;
    std::set<Phase> m_visited;
};

TEST_P(Interruption, ACutConnectionIsToldAndThePlayerCanComeBack) {
    inEachPhase([this] { cutAndComeBack(*this); });
}

// The short stay ends within the turn; during the long one the server plays on without the player.
TEST_P(Interruption, PlayGoesOnAfterAShortOrALongStayInTheBackground) {
    for (const double seconds : {3, 70}) {
        SCOPED_TRACE(fmt::format("{} seconds", seconds));
        ASSERT_NO_FATAL_FAILURE(inEachPhase([&] { stayInBackground(*this, seconds); }));
        getUp(GetParam());
        enterRoom();
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, Interruption, ValuesIn(allTables().begin(), allTables().end()),
                         PrintToStringParamName());

TEST(InterruptedMatch, IsStillSignedUpForPlayedAndPaid) {
    constexpr std::size_t kMatchRoom = 1;
    Regular player(KIND_QISK);
    player.logOnAsVisitor();
    player.enterRoom(kMatchRoom);
    const auto interrupt = [&] {
        cutAndComeBack(player, kMatchRoom);
        stayInBackground(player, 1);
    };
    const auto mayEnter = [&] {
        const auto button = player.find("Button_Enter");
        return button && button->enabled;
    };

    interrupt();
    player.press("Button_Baoming");
    player.pressOk();
    interrupt();
    ASSERT_TRUE(player.waitUntil(mayEnter, 20));
    interrupt();
    ASSERT_TRUE(player.waitUntil(mayEnter, 1));
    player.press("Button_Enter");
    for (const double seconds : {10, 50}) {
        player.driver().down({400, 300});
        player.wait(seconds);
        player.driver().up({400, 300});
        player.wait(2);
        const std::string points = player.find("score1").value().text;
        interrupt();
        EXPECT_EQ(player.find("score1").value().text, points);
    }
    ASSERT_TRUE(player.waitFor("qisk/gui/bg_MatchResult.png", 20));
    stayInBackground(player, 1);
    player.press("room/bt_DialogCloseN.png");
    EXPECT_TRUE(player.isInRoomList());
    EXPECT_GT(player.account().score, practice::kStartingScore);
}

} // namespace
