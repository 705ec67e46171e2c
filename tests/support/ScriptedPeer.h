// A server that does only what the test tells it to: refusals, silence and malformed messages come from here. It
// listens on loopback, serves the connection that came last, and never waits.
#pragma once

#include "net/FrameCodec.h"
#include "net/NetSocket.h"
#include "support/RawRecord.h"

#include <deque>
#include <memory>

/// The coding tables of the shipped "Option.plist".
const CodingTables& shippedTables();

class ScriptedPeer {
public:
    struct Message {
        std::uint16_t main = 0;
        std::uint16_t sub = 0;
        RawRecord data;
    };

    /// Port 0 lets the system choose. Peers that stand for several hall addresses share the first one's port.
    explicit ScriptedPeer(const std::string& ip = "127.0.0.1", std::uint16_t port = 0);
    ~ScriptedPeer();

    std::uint16_t port() const { return m_port; }

    /// Accepts, writes and reads what it can.
    void poll();
    int connectionCount() const { return m_connections; }
    bool isConnected() const { return m_socket != nullptr; }

    /// Everything that has come and was not taken yet, oldest first.
    std::deque<Message>& received() { return m_received; }
    /// Takes the oldest message with this command.
    std::optional<RawRecord> take(std::uint16_t main, std::uint16_t sub);

    void send(std::uint16_t main, std::uint16_t sub, wire::Bytes payload = {});
    /// Bytes as they are, without a frame.
    void sendRaw(wire::Bytes bytes);
    /// The client reads the end of the stream.
    void close() { m_socket.reset(); }
    /// The client gets a receive error.
    void reset();
    /// Further connections carry only a few kilobytes at a time.
    void narrowWindow();
    /// Further connects are refused.
    void stopListening();

private:
    void flush();

    int m_listener;
    int m_descriptor = -1;
    std::uint16_t m_port = 0;
    int m_connections = 0;
    std::unique_ptr<NetSocket> m_socket;
    FrameDecoder m_decoder{shippedTables()};
    std::vector<std::uint8_t> m_unsent;
    std::deque<Message> m_received;
};
