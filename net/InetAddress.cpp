/*
 * Fills a socket address from dotted text or a host name and formats it back; the IP is held in
 * network byte order throughout.
 */
#include "net/InetAddress.h"

#include "base/Resolver.h"

#include <arpa/inet.h>
#include <fmt/core.h>

InetAddress::InetAddress(const std::string& dotted, std::uint16_t port) {
    setIp(dotted);
    setPort(port);
}

std::optional<std::uint32_t> InetAddress::resolve(const std::string& name) {
    return base::resolver::lookUp(name);
}

// A form with fewer than four parts is refused as well.
bool InetAddress::setIp(const std::string& dotted) {
    return inet_pton(AF_INET, dotted.c_str(), &m_address.sin_addr) == 1;
}

void InetAddress::setHost(const std::string& name) {
    if (const auto ip = resolve(name))
        setIp(*ip);
}

// Dotted text is tried first, so it costs no blocking lookup.
void InetAddress::setIpOrHost(const std::string& text) {
    if (!setIp(text))
        setHost(text);
}

std::string InetAddress::getIp() const {
    // INET_ADDRSTRLEN covers the longest dotted form and its terminating zero.
    char dotted[INET_ADDRSTRLEN] = {};
    return inet_ntop(AF_INET, &m_address.sin_addr, dotted, sizeof dotted);
}

std::string InetAddress::getHostAddress() const {
    return fmt::format("{}:{}", getIp(), getPort());
}
