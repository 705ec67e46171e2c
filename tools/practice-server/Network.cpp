/*
 * Moves framed messages between non-blocking sockets and the services behind the ports. `receive`
 * accepts callers, reads each link and calls the service for every decoded message; whatever the
 * handlers send only gathers in the link's buffer until `flush` writes it. Closing is a mark as
 * well: the link stays in the list until `flush` has told its service, and is destroyed after
 * that. All of it runs on the caller's thread, and the asio context is never run, since only
 * synchronous calls are made.
 */
#include "practice-server/Network.h"

#include "practice-server/PracticeServer.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <poll.h>

#include <list>

namespace practice {

namespace {

using asio::ip::tcp;

// In bytes of the converted text, without the zero that `sendResult` appends.
constexpr std::size_t kLongestResultText = 127;
/// A client that leaves this much unread has stopped, and counts as gone.
constexpr std::size_t kLargestBacklog = 16 << 20;

class Link final : public Connection {
public:
    Link(World& world, Service& service, tcp::socket socket)
        : m_world(world), m_service(service), m_socket(std::move(socket)), m_decoder(world.tables.frame) {
        asio::error_code error;
        // `receive` and `flush` rely on would_block to stop, so a blocking socket would halt the
        // whole server. The error overloads keep a socket that has already died from throwing
        // here; the next read finds out.
        m_socket.non_blocking(true, error);
        m_socket.set_option(tcp::no_delay(true), error);
    }

    void send(std::uint16_t main, std::uint16_t sub, wire::Bytes payload) override {
        // Nothing is written here, so a handler cannot be held up by a slow client, and messages
        // leave in the order of their sending.
        const auto frame = encodeFrame(m_world.tables.frame, {main, sub}, payload);
        if (base::verify(frame.has_value(), "message too large for a frame") && m_open)
            m_unsent.insert(m_unsent.end(), frame->begin(), frame->end());
        // The error code keeps `local_endpoint` from throwing when the socket is no longer usable;
        // the port is then 0.
        if (asio::error_code error; m_world.observer)
            m_world.observer({m_socket.local_endpoint(error).port(), main, sub, payload});
    }

    // Only a mark, because a handler may call it while `deliver` and `receive` of this same link
    // are still on the stack.
    void close() override { m_open = false; }

    void receive() {
        std::array<std::uint8_t, 4096> bytes;
        while (m_open) {
            asio::error_code error;
            const std::size_t count = m_socket.read_some(asio::buffer(bytes), error);
            if (error == asio::error::would_block)
                return;
            // The client's orderly end arrives as an error too, so it takes the same way out as a
            // broken connection.
            if (error)
                return close();
            m_decoder.feed(std::span(bytes).first(count));
            deliver();
        }
    }

    /// False when the connection is over, which its service has then been told.
    bool flush() {
        asio::error_code error;
        // A full socket buffer reports would_block and ends the loop; the rest stays in `m_unsent`
        // for the next tick. The count is 0 on an error, so the erase then removes nothing.
        while (!m_unsent.empty() && !error) {
            const std::size_t count = m_socket.write_some(asio::buffer(m_unsent), error);
            m_unsent.erase(m_unsent.begin(), m_unsent.begin() + static_cast<std::ptrdiff_t>(count));
        }
        // After a failed write the next read still yields the client's last words, and then ends the connection.
        if (m_unsent.size() > kLargestBacklog)
            close();
        // Reached once per link, since the false answer makes `Network::flush` destroy it right
        // afterwards.
        if (!m_open)
            m_service.onClosed(*this);
        return m_open;
    }

private:
    void deliver() {
        // `m_open` is asked before each message: when a handler closes the link, messages already
        // buffered behind it are not delivered.
        while (const auto message = m_open ? m_decoder.next() : std::nullopt) {
            const auto [main, sub] = message->command;
            if (main != MAIN_KERNEL)
                m_service.onRequest({m_world, *this, main, sub, message->payload});
        }
        // Checked after the loop, so that whole messages ahead of the damage are still served.
        if (m_decoder.isBroken()) {
            m_world.fault("a stream that is not made of frames");
            close();
        }
    }

    World& m_world;
    Service& m_service;
    tcp::socket m_socket;
    FrameDecoder m_decoder;
    std::vector<std::uint8_t> m_unsent;
    bool m_open = true;
};

} // namespace

void Connection::sendResult(std::uint16_t main, std::uint16_t sub, std::uint32_t code, std::string_view text) {
    const std::string gbk = NetUtil::utf82ansi(text, kLongestResultText) + '\0';
    // The message is only as long as its text: the code, the converted bytes and one zero.
    send(main, sub, wire::Writer().add(wire::U32(code)).add(wire::bytesOfText(gbk)).bytes());
}

bool Request::hasSize(std::size_t size) const {
    return check(payload.size() == size, fmt::format("{} bytes instead of {}", payload.size(), size));
}

bool Request::check(bool holds, std::string_view what) const {
    if (!holds)
        fault(what);
    return holds;
}

void Request::fault(std::string_view what) const {
    // The command goes in front, as in "3/2: 7 bytes instead of 8".
    world.fault(fmt::format("{}/{}: {}", main, sub, what));
}

// `what` goes to the fault list, `text` to the player.
void Request::refuse(std::string_view what, std::uint16_t replySub, std::string_view text, std::uint32_t code) const {
    fault(what);
    client.sendResult(main, replySub, code, text);
}

struct Network::Sockets {
    struct Port {
        tcp::acceptor acceptor;
        Service* service;
    };

    explicit Sockets(World& shared) : world(shared) {}

    /// One system call, where trying to accept at every port would take a dozen dear ones on every tick.
    bool hasCaller() { return ::poll(listening.data(), listening.size(), 0) > 0; }

    World& world;
    // Declared before the acceptors and links, which use it, so that it is destroyed after them.
    asio::io_context context;
    std::vector<Port> ports;
    std::vector<pollfd> listening;
    // A list, because services are handed references to links, and these must survive the coming
    // and going of others.
    std::list<Link> links;
};

Network::Network(World& world) : m_sockets(std::make_unique<Sockets>(world)) {}

// Defined here, where `Sockets` is a complete type that the unique pointer can delete.
Network::~Network() = default;

std::uint16_t Network::listen(std::uint16_t port, Service& service) {
    try {
        tcp::acceptor acceptor(m_sockets->context, {asio::ip::address_v4::loopback(), port});
        acceptor.non_blocking(true);
        // Moving the acceptor in the next line leaves its descriptor unchanged, so the number
        // stored here stays valid.
        m_sockets->listening.push_back({.fd = acceptor.native_handle(), .events = POLLIN});
        m_sockets->ports.push_back({std::move(acceptor), &service});
        // Asked of the socket, since `port` may have been 0.
        return m_sockets->ports.back().acceptor.local_endpoint().port();
    } catch (const asio::system_error& error) {
        throw std::runtime_error(fmt::format("Port {} is taken or not allowed ({}).", port, error.code().message()));
    }
}

void Network::receive() {
    // Each port is emptied of callers until accept reports an error, normally would_block. New
    // links are read in the same call.
    if (m_sockets->hasCaller())
        for (auto& [acceptor, service] : m_sockets->ports)
            for (asio::error_code error; !error;)
                if (tcp::socket socket = acceptor.accept(error); !error)
                    m_sockets->links.emplace_back(m_sockets->world, *service, std::move(socket));
    for (Link& link : m_sockets->links)
        link.receive();
}

void Network::flush() {
    m_sockets->links.remove_if([](Link& link) { return !link.flush(); });
}

} // namespace practice
