// A player in front of the practice server, both on the driver's clock. When the test ends, the server may have
// found nothing wrong and the client may have logged no assertion.
#pragma once

#include "practice-server/PracticeServer.h"
#include "support/Player.h"

class PracticePlayer : public Player {
public:
    /// Launches up to the log-on screen; with a kind, the lobby will go on to that room list.
    explicit PracticePlayer(std::optional<std::uint16_t> kind = std::nullopt, std::int64_t seed = 1);
    ~PracticePlayer();

    /// Launches again with the same stored data.
    void restart(std::optional<std::uint16_t> kind = std::nullopt);
    void logOnAsVisitor();
    /// From the room list to the table of its first, second, ... room.
    void enterRoom(std::size_t row = 0);
    /// The player's account as the server has it now.
    practice::Account account() const { return server.players().back(); }
    /// For a test that provokes the server: so many of its faults are meant.
    void expectFaults(std::size_t count) { m_expectedFaults = count; }

    practice::PracticeServer server;

private:
    std::size_t m_expectedFaults = 0;
};
