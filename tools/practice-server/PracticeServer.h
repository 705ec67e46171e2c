// A small stand-in for the operator's hall, game and web servers: on loopback, in memory, with play money and bots.
// The hall and the rooms live only inside `advance`. The web side has threads of its own, so that it answers whatever
// the client's main thread is doing.
#pragma once

#include "engine/Value.h"
#include "practice-server/Accounts.h"

#include <functional>
#include <memory>
#include <span>

namespace practice {

struct Config {
    engine::Value options; ///< the client's "Option.plist"
    std::int64_t seed = 0;
    /// The system chooses the hall's and the web side's ports, whatever the options say.
    bool systemPorts = false;
};

/// A message on its way to a client.
struct SentMessage {
    std::uint16_t port; ///< of the hall or the room that sends it
    std::uint16_t main;
    std::uint16_t sub;
    std::span<const std::uint8_t> payload;
};

class PracticeServer {
public:
    /// Listens at once. Throws a `std::runtime_error` that says why when a port is taken or the options are unusable.
    explicit PracticeServer(const Config& config);
    ~PracticeServer();

    std::uint16_t hallPort() const;
    std::uint16_t webPort() const;

    /// Answers what has come, moves the games' clock and writes everything out. It never waits.
    void advance(double seconds);

    /// Copies of the accounts: the players' in the order of their making, and anybody's by name.
    std::vector<Account> players() const;
    std::optional<Account> account(std::string_view name) const;
    /// Makes an account as a registration would.
    Account addPlayer(const std::string& name, std::string_view password);
    /// Throws when there is no such account.
    void changeAccount(std::uint32_t userID, const std::function<void(Account&)>& change);

    /// One line for everything that was refused or found wrong, oldest first.
    std::vector<std::string> faults() const;
    /// `observer` sees every message that is sent from now on. It must not call the server.
    void observe(std::function<void(const SentMessage&)> observer);

private:
    struct Sides;
    std::unique_ptr<Sides> m_sides;
};

} // namespace practice
