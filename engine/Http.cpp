#include "engine/Http.h"

#include "engine/Scheduler.h"

#include <curl/curl.h>

#include <cstdlib>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kLargestBody = 4 << 20;
constexpr auto kPageTimeOut = 20s;

std::size_t collect(char* data, std::size_t size, std::size_t count, void* body) {
    auto& text = *static_cast<std::string*>(body);
    if (text.size() + size * count > kLargestBody)
        return 0;
    text.append(data, size * count);
    return size * count;
}

int isStopped(void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(token)->stop_requested();
}

HttpResponse transfer(const std::string& url, std::chrono::seconds timeOut, bool followRedirections,
                      std::stop_token stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = owner.get();
    if (!curl)
        return {.error = "no HTTP handle"};

    HttpResponse response;
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeOut.count()));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, followRedirections ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, isStopped);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    if (url.starts_with("http://127."))
        curl_easy_setopt(curl, CURLOPT_PROXY, ""); // the user's proxy cannot reach this machine's loopback

    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK)
        return {.error = curl_easy_strerror(result)};
    response.succeeded = true;
    return response;
}

} // namespace

HttpResponse httpGet(const std::string& url, std::chrono::seconds timeOut) {
    return transfer(url, timeOut, false, {});
}

std::string urlEncode(std::string_view value) {
    if (value.empty())
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())), curl_free);
    return encoded ? encoded.get() : "";
}

HttpClient::HttpClient(Scheduler& scheduler) : m_scheduler(scheduler) {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() {
    m_stop.request_stop();
}

void HttpClient::get(std::string url, std::string tag, Completion done) {
    start(
        [url = std::move(url), tag = std::move(tag), stop = m_stop.get_token()] {
            HttpResponse response = transfer(url, kPageTimeOut, true, stop);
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
    m_requests.remove_if([](const auto& request) { return request.wait_for(0s) == std::future_status::ready; });
    m_requests.push_back(
        std::async(std::launch::async, [this, fetch = std::move(fetch), done = std::move(done)]() mutable {
            m_scheduler.runOnMainThread([response = fetch(), done = std::move(done)] { done(response); });
        }));
}

} // namespace engine
