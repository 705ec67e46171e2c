/*
 * Plays the client against a practice server in the same process. The constructor hooks the server
 * into the driver's loop before restart launches the client with the server's own ports in its
 * options. logOnAsVisitor and enterRoom then press their way through the screens, in that order,
 * and throw when the next screen does not come within five seconds.
 */
#include "support/PracticePlayer.h"

#include "engine/Files.h"

#include <gmock/gmock.h>

PracticePlayer::PracticePlayer(std::optional<std::uint16_t> kind, std::int64_t seed)
    : server({engine::Files({engine::Files::builtResources()}).readPropertyList("Option.plist"), seed, true}) {
    serve([this] { server.advance(1.0 / Driver::kFramesPerSecond); });
    restart(kind);
}

PracticePlayer::~PracticePlayer() {
    // Quits first, so that what the server and the log record during the client's shutdown is
    // checked as well.
    quit();
    EXPECT_THAT(server.faults(), testing::SizeIs(m_expectedFaults));
    EXPECT_THAT(log().assertions(), testing::IsEmpty());
}

void PracticePlayer::restart(std::optional<std::uint16_t> kind) {
    const std::string web = fmt::format("http://127.0.0.1:{}", server.webPort());
    launch({{"LogonPort", std::to_string(server.hallPort())}, {"WebHost", web}, {"AddressPage", web + "/address.html"}},
           kind);
}

void PracticePlayer::logOnAsVisitor() {
    press("login/bt_YkLoginN.png");
    if (!waitUntil([this] { return sees("login/bg_Lobby.png") || sees("room/bg_Room.png"); }, 5))
        throw std::runtime_error("the visitor's log-on does not lead to the lobby");
    wait();
}

void PracticePlayer::enterRoom(std::size_t row) {
    // at() throws when the list shows fewer than row + 1 enter buttons.
    driver().tap(findAll("room/bt_RoomEnterN.png").at(row).box.centre());
    if (!waitUntil([this] { return !sees("room/bg_Room.png"); }, 5))
        throw std::runtime_error("the table does not come");
    wait(0.3);
}
