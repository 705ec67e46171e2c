// HTTP GET, blocking or with a completion on the main thread. The director owns the client, and requests that
// are still under way when it ends are given up. A request's time-out covers all of it, the lookup of each host name
// through the program's resolver included, so it ends in time whatever the resolver does, and the client's end does
// not wait for the resolver.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <list>
#include <stop_token>
#include <string>
#include <string_view>

namespace engine {

class Scheduler;

struct HttpResponse {
    bool succeeded = false; ///< false also for an HTTP error status
    std::string body;
    std::string error;
    std::string tag;
};

/// Blocks the calling thread, which may be any, until the whole reply is there.
HttpResponse httpGet(const std::string& url, std::chrono::seconds timeOut);

/// Percent-encodes a query value.
std::string urlEncode(std::string_view value);

class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    explicit HttpClient(Scheduler& scheduler);
    ~HttpClient();

    /// Fetches a page, following a few redirections: more are a failure.
    void get(std::string url, std::string tag, Completion done);
    /// Fetches the address as it stands, without following redirections, and gives up after `timeOut`.
    void request(std::string url, std::chrono::seconds timeOut, Completion done);
    /// Runs `fetch` on a thread of its own, and `done` with its result on the main thread.
    void start(std::function<HttpResponse()> fetch, Completion done);

private:
    Scheduler& m_scheduler;
    std::stop_source m_stop;
    std::list<std::future<void>> m_requests;
};

HttpClient& http();

} // namespace engine
