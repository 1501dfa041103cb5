// A fixture that plays the real game, with the shipped content and an empty folder for saves. Any fault fails the test.
//
//     TEST_F(PlayTest, TheSettingsClose) {
//         Start();
//         Tap("MainPanel/setting_btn");
//         Tap("SettingPanel/close_btn");
//         WaitUntil([] { return !IsShowing("SettingPanel"); });
//     }
#pragma once

#include <gmock/gmock.h>

#include <set>
#include <string>

#include "drive/driver.h"
#include "engine/world/world.h"
#include "support/temp_folder.h"

namespace drive {

/// What can't be done throws, which ends the test with the reason.
class PlayTest : public testing::Test {
protected:
    PlayTest() { options.dataDir = folder.path; }
    ~PlayTest() override;

    /// With `options`. If a game is running it quits first, and the next one starts from its save, at its time.
    void Start();
    /// An empty name gives the content and an empty world.
    void StartIn(std::string scene);
    void Quit();

    /// For the rest of what a player can do.
    Driver& Player();
    /// Runs one of the driver's commands and returns its answer.
    std::string Do(std::string_view command);
    /// Shows a panel with a typical payload: empty if it shows, else why not (some can't be shown by themselves).
    std::string TryShow(std::string_view panel);
    /// Hides every panel showing but `keep` and those `resting`, again while closing one lets a waiting one pop up.
    void HideAllBut(const std::set<std::string, std::less<>>& resting, std::string_view keep = {});
    void Wait(double seconds) { Player().Wait(seconds); }
    void WaitUntil(const std::function<bool()>& done, double mostSeconds = 30);
    /// Waits a few seconds for it to be reachable, as a player would while a panel slides in.
    void Tap(std::string_view path);
    /// Taps it past what the game opens over it by itself: a card may come at any moment, or as another closes.
    void TapPastPopUps(std::string_view path, const std::set<std::string, std::less<>>& resting, std::string_view keep);

    /// By the end of its path, hidden or not.
    static Handle<Node> Find(std::string_view path);
    static bool IsShowing(std::string_view path);

    TempFolder folder;
    app::GameOptions options;

private:
    std::unique_ptr<Driver> driver;
};

}  // namespace drive
