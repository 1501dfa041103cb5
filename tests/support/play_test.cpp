/*
 * Plays the game through a Driver that lives from Start to Quit, with one at most at a time.
 * Commands, taps and waits reach it through Player, and what can't be done throws, so a test stops
 * at that step. `options` outlives the driver and carries the scene, the save folder and any clock
 * into the next launch. Quit checks the faults, so each launch answers for its own.
 */
#include "support/play_test.h"

#include "drive/commands.h"
#include "drive/targets.h"
#include "engine/core/clock.h"
#include "framework/panels/ui_panel_manager.h"

namespace drive {

PlayTest::~PlayTest() {
    Quit();
    ResetEngine();
}

void PlayTest::Start() {
    // Without this, the new driver would be built before the assignment destroyed the old one, and
    // two games would overlap.
    Quit();
    driver = std::make_unique<Driver>(options);
}

void PlayTest::StartIn(std::string scene) {
    options.scene = std::move(scene);
    Start();
}

void PlayTest::Quit() {
    // Noted before the driver goes, so that the next launch continues from the time this one had
    // reached.
    if (driver && options.clock) options.clock->ticks = WallClock::LocalTicks();
    driver.reset();
    EXPECT_THAT(Faults(), testing::IsEmpty());
    // Faults already reported are dropped, or the destructor's Quit would report them again.
    ClearFaults();
}

Driver& PlayTest::Player() {
    if (!driver) Fail("the game hasn't been started");
    return *driver;
}

std::string PlayTest::Do(std::string_view command) {
    const Answer answer = RunCommand(Player(), command);
    if (!answer.ok) Fail("{}: {}", command, answer.json);
    return answer.json;
}

std::string PlayTest::TryShow(std::string_view panel) {
    const std::string command = fmt::format("show {}", panel);
    const Answer answer = RunCommand(Player(), command);
    return answer.ok ? std::string() : fmt::format("{}: {}", command, answer.json);
}

void PlayTest::HideAllBut(const std::set<std::string, std::less<>>& resting, std::string_view keep) {
    // The names are listed afresh each round, since closing one panel may let another appear.
    // After five rounds it returns without failing, even if something still shows.
    for (int round = 0; round < 5; ++round) {
        bool closed = false;
        for (const std::string& name : framework::UIPanelManager::Existing()->ShowingNames()) {
            if (resting.contains(name) || name == keep) continue;
            Do("hide " + name);
            closed = true;
        }
        if (!closed) return;
        Wait(0.3);
    }
}

void PlayTest::WaitUntil(const std::function<bool()>& done, double mostSeconds) {
    if (!Player().WaitUntil(done, mostSeconds)) Fail("still waiting after {} s", mostSeconds);
}

void PlayTest::Tap(std::string_view path) {
    constexpr double kPatience = 3;
    const auto reachable = [](Handle<Node> node) { return TryPointToTap(node).has_value(); };
    // The outcome isn't used: a node still out of reach after three seconds is left to the
    // driver's Tap.
    Player().WaitUntil([=] { return std::ranges::any_of(FindByPath(path), reachable); }, kPatience);
    Player().Tap(path);
}

void PlayTest::TapPastPopUps(std::string_view path, const std::set<std::string, std::less<>>& resting,
                             std::string_view keep) {
    const auto reachable = [=] {
        return std::ranges::any_of(FindByPath(path), [](Handle<Node> node) { return TryPointToTap(node).has_value(); });
    };
    // A pop-up that arrives during the one-second wait keeps the node covered, and the next round
    // clears it.
    for (int round = 0; round < 5; ++round) {
        HideAllBut(resting, keep);
        if (Player().WaitUntil(reachable, 1)) break;
    }
    Tap(path);
}

Handle<Node> PlayTest::Find(std::string_view path) {
    const std::vector<Handle<Node>> matches = FindByPath(path);
    if (matches.empty()) Fail("there is no node \"{}\"", path);
    return matches.front();
}

// Looks at the first match only, and answers false where Find would fail.
bool PlayTest::IsShowing(std::string_view path) {
    const std::vector<Handle<Node>> matches = FindByPath(path);
    return !matches.empty() && matches.front()->IsActiveInTree();
}

}  // namespace drive
