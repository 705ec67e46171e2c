/*
 * Puts the hall, the rooms, the network and the web side together around one `World` and guards
 * them with its mutex. Ports come from the client's options when these point at this machine,
 * otherwise from the system. `advance` does a whole tick under the lock, and the other methods
 * that touch shared state take the same lock and hand out copies, so that callers keep nothing
 * that a later tick could change.
 */
#include "practice-server/PracticeServer.h"

#include "base/Text.h"
#include "net/NetUtil.h"
#include "practice-server/hall/Hall.h"
#include "practice-server/rooms/Room.h"
#include "practice-server/web/WebServer.h"

#include <stdexcept>

namespace practice {

namespace {

constexpr std::uint16_t kAnyPort = 0;

bool isOwnHost(std::string_view host) {
    // Compared as text, without any lookup: another spelling of this machine counts as a foreign
    // host.
    return host == kLoopback || host == "localhost";
}

// A side that the options look for on another machine takes any free port, where it is in nobody's way.
std::uint16_t wantedHallPort(const Config& config) {
    // One fitting entry is enough, either the server itself or any part of the list between the
    // bars.
    const bool own = isOwnHost(config.options["LogonServer"].asString()) ||
                     std::ranges::any_of(base::split(config.options["AddressList"].asString(), '|'), isOwnHost);
    return own && !config.systemPorts ? static_cast<std::uint16_t>(config.options["LogonPort"].asInt()) : kAnyPort;
}

std::uint16_t wantedWebPort(const Config& config) {
    const auto parts = base::split(config.options["WebHost"].asString(), ':');
    const bool own = parts.size() == 3 && parts[1].starts_with("//") && isOwnHost(parts[1].substr(2));
    return own && !config.systemPorts ? static_cast<std::uint16_t>(base::parseInteger(parts[2])) : kAnyPort;
}

} // namespace

struct PracticeServer::Sides {
    explicit Sides(const Config& config)
        : world(config.options, config.seed), hallPort(network.listen(wantedHallPort(config), hall)),
          web(world, wantedWebPort(config)) {
        // The web side already exists here and has its own threads, so even the constructor needs
        // the lock to add rooms.
        const std::lock_guard lock(world.mutex);
        for (const RoomPlan& plan : roomPlans())
            world.rooms.push_back(std::make_unique<Room>(world, network, plan));
    }

    // The order of these members matters: the network needs the world, `hallPort` is the result of
    // listening with a network and a hall that must both exist, and the web side comes last.
    World world;
    Hall hall;
    Network network{world};
    std::uint16_t hallPort;
    WebServer web;
};

PracticeServer::PracticeServer(const Config& config) : m_sides(std::make_unique<Sides>(config)) {}

PracticeServer::~PracticeServer() = default;

std::uint16_t PracticeServer::hallPort() const {
    return m_sides->hallPort;
}

std::uint16_t PracticeServer::webPort() const {
    return m_sides->web.port();
}

void PracticeServer::observe(std::function<void(const SentMessage&)> observer) {
    // The observer is called from within `advance` with this mutex held. The mutex is not
    // recursive, so an observer that called the server would lock it twice.
    const std::lock_guard lock(m_sides->world.mutex);
    m_sides->world.observer = std::move(observer);
}

void PracticeServer::advance(double seconds) {
    const std::lock_guard lock(m_sides->world.mutex);
    // Reading comes first and writing last, so that answers to requests and whatever the rooms'
    // timers send leave in the same tick.
    m_sides->network.receive();
    for (const auto& room : m_sides->world.rooms)
        room->advance(seconds);
    m_sides->network.flush();
}

std::vector<Account> PracticeServer::players() const {
    const std::lock_guard lock(m_sides->world.mutex);
    std::vector<Account> players;
    std::ranges::remove_copy_if(m_sides->world.accounts.all(), std::back_inserter(players), &Account::isBot);
    return players;
}

std::optional<Account> PracticeServer::account(std::string_view name) const {
    const std::lock_guard lock(m_sides->world.mutex);
    const Account* found = m_sides->world.accounts.find(&Account::name, name);
    // The copy is made while the lock is still held; the pointer itself must not leave this
    // method.
    return found ? std::optional(*found) : std::nullopt;
}

Account PracticeServer::addPlayer(const std::string& name, std::string_view password) {
    const std::lock_guard lock(m_sides->world.mutex);
    // The account is given the MD5 digest of the password, not its text.
    return m_sides->world.accounts.add(name, name, NetUtil::md5(password));
}

void PracticeServer::changeAccount(std::uint32_t userID, const std::function<void(Account&)>& change) {
    const std::lock_guard lock(m_sides->world.mutex);
    Account* found = m_sides->world.accounts.find(&Account::userID, userID);
    if (!found)
        throw std::out_of_range(fmt::format("There is no account {}.", userID));
    // Runs under the lock, so `change` must not call the server, and the reference is good only
    // during the call.
    change(*found);
}

std::vector<std::string> PracticeServer::faults() const {
    const std::lock_guard lock(m_sides->world.mutex);
    return m_sides->world.faults;
}

} // namespace practice
