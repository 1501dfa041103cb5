// The bridge to the device's utilities. Without the module the getters give none, and the rest do nothing.
#pragma once

#include <optional>

#include "engine/platform/native_module.h"
#include "framework/base/singleton.h"
#include "services/bridges/module_names.h"

namespace services {

// Wraps the utility module behind two helpers, Ask for calls that return text and Tell for those
// that return nothing. Both test the reference, so the public methods needn't. Sign has to come
// first: until Init has bound the module, calls behave as if there were none.
class QuorAndroidUtils : public CSingletonComponent<QuorAndroidUtils> {
public:
    using Fact = std::optional<std::string>;

    void Sign() override { Init(); }
    void Init() {
        // The flag is set whether or not Bind succeeds, so a failed lookup isn't tried again.
        if (!std::exchange(m_isInit, true)) utils = NativeModules::Bind(module::kUtils);
    }

    Fact GetAndroidID() const { return Ask("GetAndroidID"); }
    Fact GetAppVersion() const { return Ask("GetAppVersion"); }
    Fact GetVersionName() const { return Ask("GetVersionName"); }
    Fact GetLanguage() const { return Ask("GetLanguage"); }
    Fact GetCountry() const { return Ask("GetCountry"); }
    Fact GetDeviceInfo() const { return Ask("GetDeviceInfo"); }
    // False also when there is no module, so it doesn't prove that the device is real.
    bool IsSimulator() const { return utils && utils->Call<bool>("IsSimulator"); }

    /// Opens the page where the game can be rated.
    void JumpToGooglePlay() const { Tell("OpenGoogleRate"); }
    void StartVibrator(std::int64_t time) const { Tell("StartVibrator", time); }
    void ShowToast(const std::string& str) const { Tell("ShowToast", str); }

private:
    // An empty string from the module still counts as an answer; only a missing module gives none.
    Fact Ask(std::string_view method) const { return utils ? Fact(utils->Call<std::string>(method)) : std::nullopt; }
    template <class... Args>
    void Tell(std::string_view method, const Args&... arguments) const {
        if (utils) utils->Call(method, arguments...);
    }

    NativeRef utils;
    bool m_isInit = false;
};

}  // namespace services
