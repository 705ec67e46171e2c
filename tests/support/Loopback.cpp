/*
 * Opens listening IPv4 sockets and tells which port each one got.
 */
#include "support/Loopback.h"

#include "net/InetAddress.h"

#include <netinet/tcp.h>

#include <stdexcept>

int listenOn(const std::string& ip, std::uint16_t port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    // On Linux, accepted connections inherit this from the listener, so small messages leave at
    // once.
    setsockopt(listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const InetAddress address(ip, port);
    if (bind(listener, address.get(), address.getLength()) != 0 || listen(listener, SOMAXCONN) != 0)
        throw std::runtime_error("cannot listen on " + address.getHostAddress());
    return listener;
}

// Asks the socket itself, which gives the real port even when 0 was requested.
std::uint16_t portOf(int listener) {
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &length);
    return ntohs(bound.sin_port);
}
