/*
 * Sends one POST through curl without blocking. The constructor only sets the request up; IsDone
 * moves it along, so it has to be called again and again until it returns true. Curl writes into
 * `answer` through a pointer, so the object must stay where it was built.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::size_t kLargestAnswer = 1 << 20;
constexpr long kFirstErrorStatus = 400;

std::size_t Collect(char* data, std::size_t, std::size_t size, void* target) {
    auto& answer = *static_cast<std::string*>(target);
    // Returning fewer bytes than were offered makes curl abort the transfer, so an answer beyond 1
    // MiB ends as an error.
    if (answer.size() + size > kLargestAnswer) return 0;
    answer.append(data, size);
    return size;
}

}  // namespace

// A header name with nothing after the colon stops curl from adding its own Content-Type.
HttpPost::HttpPost(const std::string& url, const std::string& body, float timeoutSeconds)
    : multi(curl_multi_init()), easy(curl_easy_init()), headers(curl_slist_append(nullptr, "Content-Type:")) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // Has to come before COPYPOSTFIELDS, which copies this many bytes; otherwise the body would
    // end at its first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
    done = curl_multi_add_handle(multi, easy) != CURLM_OK;
    if (done) error = "the request couldn't be started";
}

HttpPost::~HttpPost() {
    // The handle leaves `multi` before either is cleaned up, and the headers are freed last
    // because the request uses them.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(static_cast<curl_slist*>(headers));
}

bool HttpPost::IsDone() {
    if (done) return true;
    int count = 0;
    curl_multi_perform(multi, &count);
    const CURLMsg* message = curl_multi_info_read(multi, &count);
    if (!message) return false;

    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (message->data.result != CURLE_OK) {
        error = curl_easy_strerror(message->data.result);
    } else if (status >= kFirstErrorStatus) {
        error = fmt::format("HTTP status {}", status);
    }
    // Remembered, as curl reports the end of a transfer only once.
    return done = true;
}

}  // namespace engine
