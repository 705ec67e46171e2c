// A web server that the test plays itself. The client's requests come from threads of their own, so the test may
// hold an answer back while it goes on driving the client. It listens on loopback and serves one request at a time.
#pragma once

#include <string>
#include <vector>

class ScriptedWeb {
public:
    ScriptedWeb();
    ~ScriptedWeb();
    ScriptedWeb(const ScriptedWeb&) = delete;
    ScriptedWeb& operator=(const ScriptedWeb&) = delete;

    /// "http://host:port"
    std::string address() const;

    /// Waits for a GET and answers its path and query as they were sent. Throws when none comes.
    std::string awaitRequest();
    /// Each piece is a chunk, so the client is handed them one by one however the bytes travel.
    void reply(const std::vector<std::string>& pieces, int status = 200);

private:
    int m_listener;
    int m_connection = -1;
};
