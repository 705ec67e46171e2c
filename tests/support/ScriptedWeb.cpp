/*
 * Answers web requests by hand, one after the other. awaitRequest accepts a connection, reads the
 * request's head and returns its target, while m_connection stays open. reply sends the whole
 * answer and closes that connection, so the two calls have to alternate.
 */
#include "support/ScriptedWeb.h"

#include "base/Text.h"
#include "support/Loopback.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace {

// The limit holds for each single wait, for the connection as for every byte of the head.
constexpr int kPatienceMilliseconds = 60'000;

void awaitInput(int descriptor) {
    if (pollfd watched{descriptor, POLLIN}; poll(&watched, 1, kPatienceMilliseconds) != 1)
        throw std::runtime_error("no web request came");
}

} // namespace

ScriptedWeb::ScriptedWeb() : m_listener(listenOn("127.0.0.1", 0)) {}

ScriptedWeb::~ScriptedWeb() {
    close(m_listener);
    if (m_connection >= 0)
        close(m_connection);
}

std::string ScriptedWeb::address() const {
    return fmt::format("http://127.0.0.1:{}", portOf(m_listener));
}

std::string ScriptedWeb::awaitRequest() {
    awaitInput(m_listener);
    m_connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    std::string head;
    // One byte at a time, so that reading stops exactly at the blank line that ends the head.
    for (char byte = 0; !head.ends_with("\r\n\r\n"); head += byte) {
        awaitInput(m_connection);
        if (read(m_connection, &byte, 1) != 1)
            throw std::runtime_error("the web request broke off: " + head);
    }
    if (!head.starts_with("GET "))
        throw std::runtime_error("the web request is no GET: " + head);
    // "GET /a?b=1 HTTP/1.1" gives "/a?b=1".
    return base::split(head, ' ')[1];
}

void ScriptedWeb::reply(const std::vector<std::string>& pieces, int status) {
    std::string text = fmt::format("HTTP/1.1 {} \r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n", status);
    // The size stands in hexadecimal, so 26 bytes are announced as "1a". No piece may be empty,
    // since a chunk of size 0 ends the body.
    for (const std::string& piece : pieces)
        text += fmt::format("{:x}\r\n{}\r\n", piece.size(), piece);
    text += "0\r\n\r\n";
    // Without MSG_NOSIGNAL a client that has hung up would end the test process with SIGPIPE.
    send(m_connection, text.data(), text.size(), MSG_NOSIGNAL);
    // The -1 tells the destructor that there is nothing left to close.
    close(std::exchange(m_connection, -1));
}
