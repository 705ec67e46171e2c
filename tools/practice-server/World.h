// What the hall, the rooms and the web side share. The server holds `mutex` around every handler, timer and page, so
// none of them locks anything itself.
#pragma once

#include "engine/Value.h"
#include "net/SharedTables.h"
#include "practice-server/Accounts.h"

#include <functional>
#include <memory>
#include <mutex>

namespace practice {

class Room;
struct SentMessage;

inline constexpr std::string_view kLoopback = "127.0.0.1";

struct Transfer {
    const Account* giver;
    const Account* receiver;
    std::int64_t amount;
    std::time_t time;
};

struct World {
    World(engine::Value clientOptions, std::int64_t seed);
    ~World();

    /// Records and logs something that a client should not have sent. No secret goes into `what`.
    void fault(std::string what);

    const engine::Value options;
    const SharedTables tables;
    base::Random random;
    Accounts accounts{random};
    std::vector<std::unique_ptr<Room>> rooms;
    std::vector<Transfer> transfers; ///< oldest first
    std::vector<std::string> faults;
    std::function<void(const SentMessage&)> observer;
    std::mutex mutex;
};

} // namespace practice
