#include "net/InetAddress.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netdb.h>

#include <cstring>

InetAddress::InetAddress(const std::string& dotted, std::uint16_t port) {
    setIp(dotted);
    setPort(port);
}

std::optional<std::uint32_t> InetAddress::resolve(const std::string& name) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &wanted, &found) != 0)
        return std::nullopt;
    sockaddr_in first{};
    std::memcpy(&first, found->ai_addr, sizeof first);
    freeaddrinfo(found);
    return first.sin_addr.s_addr;
}

bool InetAddress::setIp(const std::string& dotted) {
    return inet_pton(AF_INET, dotted.c_str(), &m_address.sin_addr) == 1;
}

void InetAddress::setHost(const std::string& name) {
    if (const auto ip = resolve(name))
        setIp(*ip);
}

void InetAddress::setIpOrHost(const std::string& text) {
    if (!setIp(text))
        setHost(text);
}

std::string InetAddress::getIp() const {
    char dotted[INET_ADDRSTRLEN] = {};
    return inet_ntop(AF_INET, &m_address.sin_addr, dotted, sizeof dotted);
}

std::string InetAddress::getHostAddress() const {
    return fmt::format("{}:{}", getIp(), getPort());
}
