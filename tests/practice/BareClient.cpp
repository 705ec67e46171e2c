#include "BareClient.h"

#include "engine/Files.h"
#include "support/ScriptedPeer.h"

#include <netinet/tcp.h>

#include <stdexcept>

namespace {

constexpr double kStep = 0.1;

int connectTo(std::uint16_t port) {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const InetAddress address("127.0.0.1", port);
    if (connect(descriptor, address.get(), address.getLength()) != 0)
        throw std::runtime_error("cannot connect to " + address.getHostAddress());
    return descriptor;
}

} // namespace

practice::Config practiceConfig(std::int64_t seed) {
    return {engine::Files({engine::Files::builtResources()}).readPropertyList("Option.plist"), seed, true};
}

BareClient::BareClient(practice::PracticeServer& server, std::uint16_t port)
    : m_server(server), m_socket(connectTo(port)), m_decoder(shippedTables()) {}

void BareClient::send(std::uint16_t main, std::uint16_t sub, wire::Bytes payload) {
    m_socket.ccWrite(encodeFrame(shippedTables(), {main, sub}, payload).value());
    exchange(0);
}

std::optional<std::vector<std::uint8_t>> BareClient::takeBytes(std::uint16_t main, std::uint16_t sub, double seconds) {
    const auto isWanted = [&](const Message& message) {
        return message.command.wMainCmdID == main && message.command.wSubCmdID == sub;
    };
    exchange(0);
    for (; seconds > 0 && std::ranges::none_of(m_received, isWanted); seconds -= kStep)
        exchange(kStep);
    const auto found = std::ranges::find_if(m_received, isWanted);
    if (found == m_received.end())
        return std::nullopt;
    auto bytes = std::move(found->bytes);
    m_received.erase(found);
    return bytes;
}

void BareClient::close() {
    m_socket.ccClose();
    m_server.advance(0);
}

void BareClient::exchange(double seconds) {
    m_server.advance(seconds);
    std::array<std::uint8_t, 4096> bytes;
    while (!m_closedByServer && m_socket.ccIsReadable()) {
        const long count = m_socket.ccRead(bytes);
        m_closedByServer = count <= 0;
        m_decoder.feed(std::span(bytes).first(std::max(count, 0L)));
        while (const auto message = m_decoder.next())
            m_received.push_back(
                {message->command, {message->payload.bytes().begin(), message->payload.bytes().end()}});
    }
}
