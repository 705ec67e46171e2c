// The operator's web site. It serves the pages of Pages.h from threads of its own for as long as it lives.
#pragma once

#include "practice-server/World.h"

#include <thread>

namespace httplib {
class Server;
}

namespace practice {

class WebServer {
public:
    /// Port 0 lets the system choose. Throws when the port cannot be had.
    WebServer(World& world, std::uint16_t port);
    ~WebServer();

    std::uint16_t port() const { return m_port; }

private:
    std::unique_ptr<httplib::Server> m_server;
    std::uint16_t m_port = 0;
    std::thread m_thread;
};

} // namespace practice
