// Plays the real game with no window, at a fixed step, through the same input a player's hands would give.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "app/game.h"
#include "engine/platform/input.h"
#include "engine/world/node.h"

namespace drive {

using namespace framework;

/// What autoplay has done so far in this run.
struct PlayTally {
    double minutes = 0;
    int purchases = 0, missions = 0;
    /// What the autoplayer remembers of the restaurants it left: when it left one with something still to do, and
    /// which it left complete.
    std::map<int, std::int64_t> leftUnfinished;
    std::set<int> leftComplete;
};

struct FrameStats {
    /// Our side of the work, without rasterising.
    double drawListMs = 0;
    int drawCalls = 0;
};

/// Points are screen pixels from the bottom left. Whatever can't be done is an Error.
class Driver {
public:
    static constexpr float kStep = 1.f / 60;

    /// Starts the game and runs its first frame.
    explicit Driver(const app::GameOptions& options);
    ~Driver();

    void Frames(std::int64_t count);
    /// One frame, with work at its start as a tap would do it there: both count as that frame's update.
    void Frame(const std::function<void()>& work);
    void Wait(double seconds);
    /// False if it hasn't happened in time.
    bool WaitUntil(const std::function<bool()>& done, double mostSeconds);

    /// A path is the end of a node's, in the interface or the world. It must be showing and uncovered.
    void Tap(std::string_view path) { Hold(path, 0); }
    void Tap(Handle<Node> node);
    void TapAt(Vec2 point) { HoldAt(point, 0); }
    void Hold(std::string_view path, double seconds);
    void HoldAt(Vec2 point, double seconds);
    /// The finger rests before it lifts, so nothing glides on.
    void Drag(Vec2 from, Vec2 to);
    /// The finger lifts at full speed.
    void Flick(Vec2 from, Vec2 to);
    /// Steps of the wheel in the middle of the screen; positive zooms in.
    void Zoom(float steps);
    void Type(std::string text);
    void Press(Key key);
    /// Loses the focus, moves the clock on and comes back.
    void Away(double minutes);

    /// The first of these makes the graphics context.
    FrameStats Draw();
    void Shot(const std::filesystem::path& file);

    void Quit() { game.Quit(); }
    const app::GameOptions& Options() const { return options; }

    PlayTally tally;

    /// The longest single update since the last call, in real milliseconds and in the main thread's own.
    struct Slowest {
        double ms = 0, cpuMs = 0;
    };
    Slowest TakeSlowestUpdate() { return std::exchange(slowest, {}); }

private:
    struct Graphics;

    void Stroke(Vec2 from, Vec2 to, int movingFrames, int restingFrames);
    void CountAsUpdate(const std::function<void()>& work);

    app::GameOptions options;
    app::Game game;
    std::unique_ptr<Graphics> graphics;
    Slowest slowest;
};

}  // namespace drive
