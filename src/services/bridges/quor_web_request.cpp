/*
 * Sends a JSON body by HTTP POST and hands the answer to a callback. The request runs as a
 * coroutine that checks once a frame whether it is done, so waiting doesn't hold up the frame
 * loop. OnWake sets the default address from the service settings.
 */
#include "services/bridges/quor_web_request.h"

#include <nlohmann/json.hpp>

#include "engine/platform/http.h"
#include "services/bridges/service_config.h"

namespace services {
namespace {

void Say(const std::string& line) {
    LogInfo("##QuorHttp==> " + line);
}

}  // namespace

std::string LoginRequest::ToJson() const {
    return nlohmann::json{{"openID", openID}}.dump();
}

std::string EventRequest::ToJson() const {
    return fmt::format(R"({{"playerID":{},"eventType":{},"eventData":{}}})", playerID, eventType, eventData);
}

void QuorWebRequest::OnWake() {
    httpUrl = fmt::format("http://{}:9090/Murtle", ServiceSetting("ServerHost"));
}

// The texts are taken by value because the coroutine still needs them after its caller has
// returned.
Routine QuorWebRequest::Post(std::string URL, std::string jsonString, Answer Callback) const {
    Say("开始请求数据：请求地址是:" + URL + ",请求数据是:" + jsonString);
    HttpPost request(URL, jsonString, timeoutSeconds);
    while (!request.IsDone()) co_await NextFrame();

    if (!request.error.empty()) {
        Say("请求错误：" + request.error + "\n" + request.answer);
        if (Callback) Callback(std::nullopt);
    } else if (Callback) {
        Say("请求完成！接收消息：" + request.answer);
        Callback(request.answer);
    }
}

}  // namespace services
