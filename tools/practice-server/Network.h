// The server's TCP side: listening ports on loopback, and connections that carry framed messages. Nothing here waits.
#pragma once

#include "net/NetUtil.h"
#include "practice-server/World.h"

namespace practice {

/// The network owns it, and it lives until its service has been told that it is closed.
class Connection {
public:
    virtual ~Connection() = default;

    virtual void send(std::uint16_t main, std::uint16_t sub, wire::Bytes payload = {}) = 0;
    template <wire::IsRecord Record>
    void send(std::uint16_t main, std::uint16_t sub, const Record& record) {
        send(main, sub, wire::bytesOf(record));
    }
    /// A result code and as much of a text as there is, which is how both protocols answer in words.
    void sendResult(std::uint16_t main, std::uint16_t sub, std::uint32_t code, std::string_view text);

    /// What was sent is still written, and nothing more is read.
    virtual void close() = 0;
};

/// One message from a client, for the length of its handler.
struct Request {
    World& world;
    Connection& client;
    std::uint16_t main;
    std::uint16_t sub;
    wire::Payload payload;

    bool is(std::uint16_t mainID, std::uint16_t subID) const { return main == mainID && sub == subID; }

    /// The record, when the message is exactly as long. Any other size is a fault.
    template <wire::IsRecord Record>
    std::optional<Record> read() const {
        return hasSize(sizeof(Record)) ? payload.exact<Record>() : std::nullopt;
    }
    bool hasSize(std::size_t size) const;

    /// Records a fault unless `holds`, and answers `holds`.
    bool check(bool holds, std::string_view what) const;
    void fault(std::string_view what) const;
    /// Records a fault and tells the player, with a result under the request's own main command.
    void refuse(std::string_view what, std::uint16_t replySub, std::string_view text, std::uint32_t code = 0) const;
};

/// A UTF-8 text as the GBK that fits a field of `N` bytes.
template <std::size_t N>
wire::Text<N> toWire(std::string_view text) {
    return NetUtil::utf82ansi(text, N - 1);
}

template <std::size_t N>
std::string fromWire(const wire::Text<N>& text) {
    return NetUtil::ansi2utf8(text.view());
}

/// What stands behind a port.
class Service {
public:
    virtual ~Service() = default;
    virtual void onRequest(const Request& request) = 0;
    virtual void onClosed(Connection&) {}
};

class Network {
public:
    explicit Network(World& world);
    ~Network();

    /// Answers the port, which the system chooses when 0 is asked for. Throws when it cannot be had.
    std::uint16_t listen(std::uint16_t port, Service& service);

    /// Accepts, reads, and hands every whole message to its service.
    void receive();
    /// Writes what it can and lets go of closed connections.
    void flush();

private:
    struct Sockets;
    std::unique_ptr<Sockets> m_sockets;
};

} // namespace practice
