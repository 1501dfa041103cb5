/*
 * Turns button names into calls on the device and server bridges and shows or logs what comes
 * back. UtilsTest tries its fixed actions first and then the kFacts table, whose answers go into
 * its text. BuglyTest and FirebaseTest do their work on starting, with no button. TestResultShow
 * is a pop-up that keeps one pending callback between Show and the press of its button.
 */
#include "devtools/test_screens/platform_tests.h"

#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"
#include "services/bridges/analytics_clients.h"
#include "services/bridges/bugly_client.h"
#include "services/bridges/quor_android_utils.h"
#include "services/bridges/quor_web_request.h"

namespace devtools {
namespace {

using services::QuorAndroidUtils;

// Ties an action name to the label shown and the getter that answers it, so another fact of this
// kind needs just a row in kFacts.
struct FactButton {
    std::string_view action, label;
    QuorAndroidUtils::Fact (QuorAndroidUtils::*ask)() const;
};

constexpr FactButton kFacts[] = {
    {"GetAndroidId", "AndroidId:", &QuorAndroidUtils::GetAndroidID},
    {"GetVersionCode", "应用版本号:", &QuorAndroidUtils::GetAppVersion},
    {"GetVersionName", "应用版本名称:", &QuorAndroidUtils::GetVersionName},
    {"GetCountry", "当前国家或地区:", &QuorAndroidUtils::GetCountry},
    {"GetLanguage", "当前系统语言:", &QuorAndroidUtils::GetLanguage},
    {"GetDevice", "当前设备os版本:AndroidoS_", &QuorAndroidUtils::GetDeviceInfo},
};

constexpr std::int64_t kVibrationMilliseconds = 2000;
constexpr float kSecondsToCrash = 15;

// No answer is logged as an empty line, so a callback leaves a trace either way.
void LogAnswer(const std::optional<std::string>& answer) {
    LogInfo(answer.value_or(""));
}

}  // namespace

void UtilsTest::Bind(Fields& fields) {
    BIND(txt);
}

// Signs first, then sends one post at once, before a button is pressed.
void UtilsTest::OnStart() {
    QuorAndroidUtils::Instance().Sign();
    SendPost();
}

// Returns whether the name was known. The names not listed here fall through to ShowFact, which
// gives the final false.
bool UtilsTest::RunAction(std::string_view name) {
    // Wipes the last fact before a device call, so that it isn't taken for this call's result. The
    // two posts don't use it and leave the text alone.
    const auto cleared = [this]() -> QuorAndroidUtils& {
        txt->SetText("");
        return QuorAndroidUtils::Instance();
    };
    if (name == "JumpGoogle") {
        cleared().JumpToGooglePlay();
    } else if (name == "AndroidDialog") {
        cleared().ShowToast("安卓测试弹窗！！！");
    } else if (name == "Vibrator") {
        cleared().StartVibrator(kVibrationMilliseconds);
    } else if (name == "SendPost") {
        SendPost();
    } else if (name == "SendEvent") {
        SendEvent();
    } else {
        return ShowFact(name);
    }
    return true;
}

bool UtilsTest::ShowFact(std::string_view name) {
    const auto fact = std::ranges::find(kFacts, name, &FactButton::action);
    if (fact == std::end(kFacts)) return false;
    // The arrow binds tighter than .*, so the getter comes from the row and is called on the
    // instance; the outer parentheses are needed because a call binds tighter than .* too. A fact
    // with no value shows just its label.
    txt->SetText(std::string(fact->label) + (QuorAndroidUtils::Instance().*fact->ask)().value_or(""));
    LogInfo("##=>UtilsTest==>" + txt->GetText());
    return true;
}

void UtilsTest::SendPost() {
    services::QuorWebRequest::Instance().PostRequest("serverUrl?opcode=10001", services::LoginRequest{"123456"},
                                                     LogAnswer);
}

void UtilsTest::SendEvent() {
    services::QuorWebRequest::Instance().PostRequest("serverUrl?opcode=10015", services::EventRequest{1, 1, 1},
                                                     LogAnswer);
}

void BuglyTest::OnStart() {
    services::BuglyClient::Instance().Sign();
    After(kSecondsToCrash, [] {
        // Logged before the crash, as nothing after it can be counted on to run.
        LogError("####这是QuorBuglySDK的异常测试日志！！！！！！！");
        services::BuglyClient::Instance().TestCrash();
    });
}

void FirebaseTest::OnStart() {
    services::FirebaseClient::Instance().Sign();
}

void TestResultShow::Bind(Fields& fields) {
    BIND(Btn);
}

void TestResultShow::OnWake() {
    Instance = this;
    node->SetActive(false);
    Btn->onClick.Add(this, [this] {
        node->SetActive(false);
        // The callback is emptied before it runs, so one press uses it up, and an action that
        // calls Show again keeps the new callback it sets.
        if (const Action action = std::exchange(callBack, {})) action();
    });
}

// A second Show before the press replaces the first callback, which then doesn't run. An empty
// action makes the button just close the pop-up.
void TestResultShow::Show(Action action) {
    node->SetActive(true);
    callBack = std::move(action);
}

}  // namespace devtools
