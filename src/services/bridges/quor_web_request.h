// Posts a record as JSON to the game's server. Only the test screen does; the game itself sends nothing.
#pragma once

#include <optional>

#include "framework/base/singleton.h"

namespace services {

struct LoginRequest {
    std::string ToJson() const;

    std::string openID;
};

struct EventRequest {
    std::string ToJson() const;

    int playerID = 0, eventType = 0, eventData = 0;
};

class QuorWebRequest : public CSingletonComponent<QuorWebRequest> {
public:
    /// Given none if the request failed.
    using Answer = std::function<void(std::optional<std::string>)>;

    void Sign() override {}
    void Sign(std::string url) { httpUrl = std::move(url); }

    template <class Record>
    void PostRequest(const std::string& action, const Record& t, Answer Callback) {
        Run(Post(httpUrl + action, t.ToJson(), std::move(Callback)));
    }

    std::string httpUrl;
    /// After this long without an answer the network counts as down.
    float timeoutSeconds = 30;

protected:
    void OnWake() override;

private:
    Routine Post(std::string URL, std::string jsonString, Answer Callback) const;
};

}  // namespace services
