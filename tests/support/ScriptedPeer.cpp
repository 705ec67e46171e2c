/*
 * Plays a server on a socket that the test works by hand. poll writes what is left over, decodes
 * what has come into m_received and accepts new connections, of which the latest replaces the one
 * before. take searches that queue, after a poll of its own. send frames a payload with the
 * shipped tables and passes it to sendRaw, and flush keeps in m_unsent what the socket does not
 * take at once.
 */
#include "support/ScriptedPeer.h"

#include "engine/Files.h"
#include "net/SharedTables.h"
#include "support/Loopback.h"

#include <unistd.h>

#include <stdexcept>
#include <utility>

const CodingTables& shippedTables() {
    // Read once, at the first call, and kept until the process ends, so the returned reference
    // stays valid for each peer's decoder.
    static const SharedTables tables(engine::Files({engine::Files::builtResources()}).readPropertyList("Option.plist"));
    return tables.frame;
}

ScriptedPeer::ScriptedPeer(const std::string& ip, std::uint16_t port)
    : m_listener(listenOn(ip, port)), m_port(portOf(m_listener)) {}

ScriptedPeer::~ScriptedPeer() {
    stopListening();
}

void ScriptedPeer::stopListening() {
    // The -1 marks the listener as closed, so the destructor does not close the same number a
    // second time.
    if (m_listener >= 0)
        ::close(std::exchange(m_listener, -1));
}

// An accepted socket inherits the buffer size of its listener, so this has to be called before the
// client connects.
void ScriptedPeer::narrowWindow() {
    const int bytes = 4096;
    setsockopt(m_listener, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
}

void ScriptedPeer::poll() {
    // Each accept starts another round, so that what the new connection has already sent is read
    // in the same call.
    for (;;) {
        flush();
        std::array<std::uint8_t, 4096> chunk;
        // The old connection is read dry before another is accepted, or its last messages would be
        // lost. The loop ends when there is nothing to read for now, or when close has emptied
        // m_socket.
        for (long count = 0; m_socket && (count = m_socket->ccRead(chunk)) != NetSocket::kTryLater;) {
            if (count <= 0)
                close();
            else
                m_decoder.feed(std::span(chunk).first(count));
            while (const auto message = m_decoder.next())
                m_received.push_back(
                    {message->command.wMainCmdID, message->command.wSubCmdID, RawRecord(message->payload.bytes())});
        }

        // After stopListening the descriptor is -1 and this fails, which ends the poll; an open
        // connection is still served above.
        const int accepted = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (accepted < 0)
            return;
        m_socket = std::make_unique<NetSocket>(m_descriptor = accepted);
        // Half a frame and unsent bytes belong to the old connection and would garble the new one.
        // m_received is kept, so messages of the old connection can still be taken.
        m_decoder.reset();
        m_unsent.clear();
        ++m_connections;
    }
}

std::optional<RawRecord> ScriptedPeer::take(std::uint16_t main, std::uint16_t sub) {
    poll();
    const auto found = std::ranges::find_if(
        m_received, [=](const Message& message) { return message.main == main && message.sub == sub; });
    if (found == m_received.end())
        return std::nullopt;
    RawRecord data = std::move(found->data);
    // Only the message found is removed; the others keep their order for later calls.
    m_received.erase(found);
    return data;
}

void ScriptedPeer::send(std::uint16_t main, std::uint16_t sub, wire::Bytes payload) {
    sendRaw(encodeFrame(shippedTables(), {main, sub}, payload).value());
}

void ScriptedPeer::sendRaw(wire::Bytes bytes) {
    if (!m_socket)
        throw std::logic_error("the scripted peer has no connection to send on");
    // Goes behind older bytes that are still waiting, so the stream keeps its order.
    m_unsent.insert(m_unsent.end(), bytes.begin(), bytes.end());
    flush();
}

void ScriptedPeer::flush() {
    // A write may take only a part: if 4096 of 5000 bytes go, 904 stay for the next flush. A
    // result of zero or less leaves the buffer as it is.
    if (const long count = m_socket && !m_unsent.empty() ? m_socket->ccWrite(m_unsent) : 0; count > 0)
        m_unsent.erase(m_unsent.begin(), m_unsent.begin() + count);
}

void ScriptedPeer::reset() {
    // A linger time of zero makes the close send a reset in place of an orderly end, so it must be
    // set before the socket is closed.
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    if (m_socket)
        setsockopt(m_descriptor, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    close();
}
