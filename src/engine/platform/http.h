// An HTTP POST that never blocks: ask it each frame whether it is done. Destroying it gives the request up.
#pragma once

#include <string>

namespace engine {

class HttpPost {
public:
    /// The body goes as it is, with no content type.
    HttpPost(const std::string& url, const std::string& body, float timeoutSeconds);
    ~HttpPost();
    HttpPost(const HttpPost&) = delete;

    bool IsDone();

    /// Empty unless the network failed or the status was an error.
    std::string error;
    std::string answer;

private:
    void *multi = nullptr, *easy = nullptr, *headers = nullptr;
    bool done = false;
};

}  // namespace engine
