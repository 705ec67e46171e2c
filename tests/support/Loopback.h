// Listening sockets for the servers that the tests play.
#pragma once

#include <cstdint>
#include <string>

/// A descriptor that never blocks. Port 0 lets the system choose. Throws when the address cannot be had.
int listenOn(const std::string& ip, std::uint16_t port);
std::uint16_t portOf(int listener);
