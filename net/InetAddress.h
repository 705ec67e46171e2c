// An IPv4 address and port. The IPv6 flag is only carried along: sockets are always IPv4.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <optional>
#include <string>

class InetAddress {
public:
    InetAddress() = default;
    InetAddress(const std::string& dotted, std::uint16_t port);

    /// The first address of a host, in network byte order. Blocks while the system's resolver works.
    static std::optional<std::uint32_t> resolve(const std::string& name);

    /// `ip` is in network byte order.
    void setIp(std::uint32_t ip) { m_address.sin_addr.s_addr = ip; }
    /// These three leave the address as it was when the text gives none.
    bool setIp(const std::string& dotted);
    void setHost(const std::string& name);
    void setIpOrHost(const std::string& text);
    void setPort(std::uint16_t port) { m_address.sin_port = htons(port); }
    void setIpV6(bool flag) { m_ipV6 = flag; }

    std::string getIp() const;
    /// In network byte order.
    std::uint32_t getIpValue() const { return m_address.sin_addr.s_addr; }
    std::uint16_t getPort() const { return ntohs(m_address.sin_port); }
    std::string getHostAddress() const;
    bool isIpV6() const { return m_ipV6; }
    bool hasIp() const { return m_address.sin_addr.s_addr != 0; }

    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&m_address); }
    socklen_t getLength() const { return sizeof m_address; }

private:
    sockaddr_in m_address{.sin_family = AF_INET};
    bool m_ipV6 = false;
};
