/*
 * Runs an HTTP server on a thread of its own and hands GET and POST requests for any path to
 * `answerPage`. The constructor returns only once the port is bound and the loop is running; the
 * destructor ends the loop and waits for the thread.
 */
#include "practice-server/web/WebServer.h"

#include "practice-server/web/Pages.h"

#include <httplib.h>

namespace practice {

namespace {

constexpr std::size_t kWorkers = 2;

void serve(World& world, const httplib::Request& request, httplib::Response& response) {
    // Held while the page is built, so the workers take turns with the world.
    const std::lock_guard lock(world.mutex);
    const auto page = answerPage({world, request.path, {request.params.begin(), request.params.end()}});
    if (page)
        response.set_content(*page, "text/html; charset=utf-8");
    else
        response.status = 404;
}

// The library's own default would share a taken port with its owner.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

WebServer::WebServer(World& world, std::uint16_t port) : m_server(std::make_unique<httplib::Server>()) {
    const auto handler = [&world](const auto& request, auto& response) { serve(world, request, response); };
    m_server->Get(".*", handler).Post(".*", httplib::Server::Handler(handler));
    m_server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // One request per connection, so an idle client does not keep one of the two workers.
    m_server->set_socket_options(reuseAddressOnly).set_tcp_nodelay(true).set_keep_alive_max_count(1);

    const std::string host(kLoopback);
    // Bound before the thread starts, so a failure can throw from the constructor with no thread
    // left to join.
    const int bound = port == 0 ? m_server->bind_to_any_port(host) : m_server->bind_to_port(host, port) ? port : -1;
    if (bound < 0)
        throw std::runtime_error(fmt::format("Port {} is taken or not allowed.", port));
    m_port = static_cast<std::uint16_t>(bound);

    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop that came before the loop had started would be lost.
    while (!m_server->is_running())
        std::this_thread::yield();
}

WebServer::~WebServer() {
    // Makes `listen_after_bind` return; without it the join would wait forever.
    m_server->stop();
    m_thread.join();
}

} // namespace practice
