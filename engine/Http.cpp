/*
 * Fetches pages over HTTP with libcurl, blocking or in the background. A fetch sets one deadline
 * and makes one request per redirection it follows; each request parses the address, has the
 * program's resolver look up a host given by name, and hands libcurl the result together with the
 * time that is left. The client runs each fetch on a thread of its own and passes the response to
 * the scheduler, which runs the completion on the main thread. A stop token shared with the
 * client's own transfers ends them early, both in the lookup and in libcurl.
 */
#include "engine/Http.h"

#include "base/Resolver.h"
#include "engine/Scheduler.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kLargestBody = 4 << 20;
constexpr auto kPageTimeOut = 20s;
/// A page that sends the client on more often than this is sending it round in a circle.
constexpr int kMostRedirections = 5;

using Address = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;
using HostList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// Returning fewer bytes than were offered makes libcurl end the transfer with a write error. A
// body of exactly 4 MiB (4194304 bytes) still passes, and one byte more fails the request;
// `fetchOnce` then drops what had been collected.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* body) {
    auto& text = *static_cast<std::string*>(body);
    if (text.size() + size * count > kLargestBody)
        return 0;
    text.append(data, size * count);
    return size * count;
}

// A result other than 0 makes libcurl give up with CURLE_ABORTED_BY_CALLBACK.
int isStopped(void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(token)->stop_requested();
}

HttpResponse failure(CURLcode code) {
    return {.error = curl_easy_strerror(code)};
}

// A part that the address lacks comes back empty. libcurl allocates the text, so it is copied and
// then released with curl_free.
std::string part(const Address& address, CURLUPart which, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(address.get(), which, &text, flags) != CURLUE_OK)
        return {};
    std::string copy = text;
    curl_free(text);
    return copy;
}

struct Resolved {
    std::optional<std::uint32_t> ip;
    CURLcode failure = CURLE_OK;
};

// Asks the program's resolver, and waits for it no longer than the request may take, nor once the client has stopped:
// the resolver's thread may never come back.
Resolved resolve(const std::string& host, Clock::time_point deadline, const std::stop_token& stop) {
    struct Answer {
        std::mutex mutex;
        std::condition_variable_any arrived;
        // The outer optional is empty until the resolver has answered; the inner one is empty if
        // the answer is that the host has no address.
        std::optional<std::optional<std::uint32_t>> ip;
    };
    // Shared with the callback, which may run long after this function has given up and returned.
    const auto answer = std::make_shared<Answer>();
    base::resolver::ask(host, [answer](std::optional<std::uint32_t> ip) {
        const std::lock_guard lock(answer->mutex);
        answer->ip = ip;
        answer->arrived.notify_all();
    });
    std::unique_lock lock(answer->mutex);
    // The lock is taken only after asking, and the predicate is tested before waiting, so an
    // answer that is already there is not missed. The wait yields false for the deadline and for a
    // stop alike, and the token tells them apart.
    if (!answer->arrived.wait_until(lock, stop, deadline, [&answer] { return answer->ip.has_value(); }))
        return {.failure = stop.stop_requested() ? CURLE_ABORTED_BY_CALLBACK : CURLE_OPERATION_TIMEDOUT};
    if (!*answer->ip)
        return {.failure = CURLE_COULDNT_RESOLVE_HOST};
    return {.ip = *answer->ip};
}

bool isLoopback(std::uint32_t ip) {
    constexpr std::uint32_t kLoopbackNet = 127;
    return ntohl(ip) >> 24 == kLoopbackNet;
}

// The library's own lookup keeps to no time-out, and ending the transfer waits for it, so it is handed the address.
// An address written as numbers needs no lookup.
std::optional<Resolved> lookUpHostOf(const Address& address, CURL* curl, Clock::time_point deadline,
                                     const std::stop_token& stop, HostList& known) {
    const std::string host = part(address, CURLUPART_HOST, CURLU_PUNYCODE);
    // Brackets hold an IPv6 address, which libcurl reads by itself.
    if (host.starts_with('['))
        return std::nullopt;
    std::uint32_t numeric = 0;
    if (inet_pton(AF_INET, host.c_str(), &numeric) == 1)
        return Resolved{.ip = numeric};
    const Resolved resolved = resolve(host, deadline, stop);
    if (resolved.ip) {
        in_addr ip{.s_addr = *resolved.ip};
        char dotted[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &ip, dotted, sizeof dotted);
        // The entry holds for one port only, so the scheme's default is filled in: 443 for an
        // https address that names none.
        const std::string port = part(address, CURLUPART_PORT, CURLU_DEFAULT_PORT);
        // libcurl does not copy the list, so the caller's `known` has to live until the transfer
        // is over.
        known.reset(curl_slist_append(nullptr, fmt::format("{}:{}:{}", host, port, dotted).c_str()));
        curl_easy_setopt(curl, CURLOPT_RESOLVE, known.get());
    }
    return resolved;
}

struct Hop {
    HttpResponse response;
    std::string location; ///< where a redirection sends the client
};

// One request, which neither follows a redirection nor outlasts the deadline.
Hop fetchOnce(const std::string& url, Clock::time_point deadline, std::stop_token stop) {
    // The same parsed address serves the lookup here and the transfer below, so both agree on the
    // host.
    const Address address(curl_url(), curl_url_cleanup);
    if (!address || curl_url_set(address.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK)
        return {failure(CURLE_URL_MALFORMAT)};
    if (const std::string scheme = part(address, CURLUPART_SCHEME); scheme != "http" && scheme != "https")
        return {failure(CURLE_UNSUPPORTED_PROTOCOL)};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = owner.get();
    if (!curl)
        return {{.error = "no HTTP handle"}};

    HostList known(nullptr, curl_slist_free_all);
    const std::optional<Resolved> host = lookUpHostOf(address, curl, deadline, stop, known);
    if (host && !host->ip)
        return {failure(host->failure)};
    // Rounded up, since libcurl takes a time-out of 0 as no limit at all: 0.4 ms left becomes 1
    // ms.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left <= 0ms)
        return {failure(CURLE_OPERATION_TIMEDOUT)};

    Hop hop;
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &hop.response.body);
    // Turns a status of 400 or more into an error, so the body of an error page is not handed on.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, isStopped);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    // Without this libcurl would not call `isStopped`.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_CURLU, address.get());
    if (host && isLoopback(*host->ip))
        curl_easy_setopt(curl, CURLOPT_PROXY, ""); // the user's proxy cannot reach this machine's loopback

    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK)
        return {failure(result)};
    hop.response.succeeded = true;
    // libcurl does not follow redirections here, but reports where one leads as an absolute
    // address. The text belongs to the handle, so it is copied before the handle goes.
    if (char* location = nullptr; curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location)
        hop.location = location;
    return hop;
}

HttpResponse transfer(std::string url, std::chrono::seconds timeOut, bool followRedirections, std::stop_token stop) {
    // Taken once, so redirections share the time-out and do not renew it.
    const Clock::time_point deadline = Clock::now() + timeOut;
    for (int redirections = 0;; ++redirections) {
        Hop hop = fetchOnce(url, deadline, stop);
        if (!followRedirections || hop.location.empty())
            return std::move(hop.response);
        // The first request runs with a count of 0, so at most six are made; if the sixth
        // redirects as well, the fetch fails.
        if (redirections == kMostRedirections)
            return failure(CURLE_TOO_MANY_REDIRECTS);
        url = std::move(hop.location);
    }
}

} // namespace

HttpResponse httpGet(const std::string& url, std::chrono::seconds timeOut) {
    // An empty token can't be stopped, so only the deadline cuts this short. A redirection is
    // returned as a success, with its own body.
    return transfer(url, timeOut, false, {});
}

std::string urlEncode(std::string_view value) {
    // curl_easy_escape takes a length of 0 as a request to measure the text itself, which needs a
    // terminator that a view need not have.
    if (value.empty())
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())), curl_free);
    return encoded ? encoded.get() : "";
}

HttpClient::HttpClient(Scheduler& scheduler) : m_scheduler(scheduler) {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

// The futures are destroyed after this body, and each waits for its thread. The stop request makes
// that wait short for `get` and `request`; a function given to `start` directly runs to its end.
// The scheduler has to outlive the client, since the threads still post to it.
HttpClient::~HttpClient() {
    m_stop.request_stop();
}

void HttpClient::get(std::string url, std::string tag, Completion done) {
    start(
        [url = std::move(url), tag = std::move(tag), stop = m_stop.get_token()] {
            HttpResponse response = transfer(url, kPageTimeOut, true, stop);
            // Set for failures too, so the completion can tell which request it belongs to.
            response.tag = tag;
            return response;
        },
        std::move(done));
}

void HttpClient::request(std::string url, std::chrono::seconds timeOut, Completion done) {
    start([url = std::move(url), timeOut, stop = m_stop.get_token()] { return transfer(url, timeOut, false, stop); },
          std::move(done));
}

void HttpClient::start(std::function<HttpResponse()> fetch, Completion done) {
    // Drops the finished requests. The list has no lock, so requests have to be started from one
    // thread.
    m_requests.remove_if([](const auto& request) { return request.wait_for(0s) == std::future_status::ready; });
    // The future must be kept: destroying it here would block the caller until the fetch is done.
    m_requests.push_back(
        std::async(std::launch::async, [this, fetch = std::move(fetch), done = std::move(done)]() mutable {
            // `fetch` runs while the capture is being built, hence on this thread; only `done`
            // waits for the main one.
            m_scheduler.runOnMainThread([response = fetch(), done = std::move(done)] { done(response); });
        }));
}

} // namespace engine
