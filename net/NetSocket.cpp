/*
 * Wraps the system's socket calls so that each returns at once. `ccConnect` creates the descriptor
 * when there is none and starts the attempt, `ccIsConnected` is then asked until it settles, and
 * reads and writes report a byte count, `kTryLater` or `kFailed`.
 */
#include "net/NetSocket.h"

#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

// Must directly follow the system call, before anything else changes errno.
long outcome(ssize_t transferred) {
    if (transferred >= 0)
        return transferred;
    return errno == EAGAIN || errno == EINTR ? NetSocket::kTryLater : NetSocket::kFailed;
}

} // namespace

bool NetSocket::ccInit() {
    // Closes an earlier descriptor, which would otherwise leak.
    ccClose();
    m_uSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (m_uSocket == INVALID_SOCKET)
        return giveUp("create socket failed");
    // Has to precede the connect, which would block without it.
    if (fcntl(m_uSocket, F_SETFL, O_NONBLOCK) != 0)
        return giveUp("set unblocking failed");
    if (const int on = 1; setsockopt(m_uSocket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0)
        return giveUp("set nodelay failed");
    return true;
}

bool NetSocket::giveUp(std::string_view why) {
    base::logError("{}", why);
    ccClose();
    return false;
}

bool NetSocket::ccConnect() {
    // The system takes address 0, which is what an unknown host leaves behind, for this very machine.
    if (!m_peer.hasIp() || (m_uSocket == INVALID_SOCKET && !ccInit()))
        return false;
    // EINPROGRESS is the usual answer of a non-blocking socket, and means that the attempt is
    // under way.
    return connect(m_uSocket, m_peer.get(), m_peer.getLength()) == 0 || errno == EINPROGRESS;
}

SocketStatus NetSocket::ccIsConnected() const {
    if (!ccIsWritable())
        return eSocketConnecting;
    // A socket turns writable when the attempt ends either way; SO_ERROR tells which. Reading it
    // clears it, so a failure shows only once.
    int error = 0;
    socklen_t length = sizeof error;
    return getsockopt(m_uSocket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0 ? eSocketConnected
                                                                                           : eSocketConnectFailed;
}

bool NetSocket::ccIsReadable() const {
    return isReady(POLLIN);
}

bool NetSocket::ccIsWritable() const {
    return isReady(POLLOUT);
}

// A socket in trouble is ready too: the call that follows finds out what is wrong.
bool NetSocket::isReady(short event) const {
    // The zero timeout makes this a mere look. Errors and hang-ups are reported even though only
    // `event` is asked for.
    pollfd entry{.fd = m_uSocket, .events = event};
    return m_uSocket != INVALID_SOCKET && poll(&entry, 1, 0) > 0;
}

long NetSocket::ccRead(std::span<std::uint8_t> buffer) {
    return outcome(recv(m_uSocket, buffer.data(), buffer.size(), 0));
}

long NetSocket::ccWrite(wire::Bytes data) {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE, which ends the
    // process by default.
    return outcome(send(m_uSocket, data.data(), data.size(), MSG_NOSIGNAL));
}

void NetSocket::ccClose() {
    // The member is cleared along with the close, so a second call cannot close a descriptor that
    // has since been given the same number.
    if (m_uSocket != INVALID_SOCKET)
        close(std::exchange(m_uSocket, INVALID_SOCKET));
}
