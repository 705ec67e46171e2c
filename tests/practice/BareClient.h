// A client that sends whatever a test gives it, for the requests that the real one would never get wrong.
#pragma once

#include "net/FrameCodec.h"
#include "net/NetSocket.h"
#include "practice-server/PracticeServer.h"
#include "protocol/Table.h"

#include <deque>

/// The shipped options on ports of the system's choice.
practice::Config practiceConfig(std::int64_t seed = 1);

class BareClient {
public:
    BareClient(practice::PracticeServer& server, std::uint16_t port);

    /// Sends, and lets the server answer.
    void send(std::uint16_t main, std::uint16_t sub, wire::Bytes payload = {});
    template <wire::IsRecord Record>
    void send(std::uint16_t main, std::uint16_t sub, const Record& record) {
        send(main, sub, wire::bytesOf(record));
    }

    /// Takes the oldest message with this command, moving the server's clock by up to `seconds` for it.
    template <wire::IsRecord Record = wire::Unread<1>>
    std::optional<Record> take(std::uint16_t main, std::uint16_t sub, double seconds = 0) {
        const auto bytes = takeBytes(main, sub, seconds);
        return bytes ? std::optional(wire::Payload(*bytes).padded<Record>()) : std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> takeBytes(std::uint16_t main, std::uint16_t sub, double seconds = 0);
    void forgetMessages() { m_received.clear(); }

    void close();
    bool wasClosedByServer() const { return m_closedByServer; }

private:
    struct Message {
        TCP_Command command;
        std::vector<std::uint8_t> bytes;
    };

    void exchange(double seconds);

    practice::PracticeServer& m_server;
    NetSocket m_socket;
    FrameDecoder m_decoder;
    std::deque<Message> m_received;
    bool m_closedByServer = false;
};
