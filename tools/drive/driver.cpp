/*
 * Moves the game on in fixed steps and posts input for those steps to pick up. Frame is the
 * centre: it runs optional work and one world update, timed together, then stops if files have
 * failed. Holds, drags and flicks all go through Stroke and differ in how many frames the finger
 * moves and rests. Drawing is separate from updating, so running frames renders nothing until Draw
 * or Shot asks for it.
 */
#include "drive/driver.h"

#include "drive/stopwatch.h"
#include "drive/targets.h"
#include "engine/assets/package.h"
#include "engine/core/clock.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_backend.h"
#include "engine/world/world.h"

namespace drive {
namespace {

constexpr int kFinger = 0;

std::int64_t FramesIn(double seconds) {
    // Rounding matters because kStep is a float slightly above 1/60: half a second divides to just
    // under 30, which truncating would make 29 frames.
    return RoundHalfEven<std::int64_t>(seconds / Driver::kStep);
}

}  // namespace

struct Driver::Graphics {
    GlBackend backend;
    DrawList list;
};

Driver::Driver(const app::GameOptions& options) : options(options), game(options) {
    Frames(1);
}

// Defaulted here, where Graphics is a complete type, as the unique_ptr needs to delete it.
Driver::~Driver() = default;

void Driver::Frames(std::int64_t count) {
    for (; count > 0; --count) Frame({});
}

void Driver::Frame(const std::function<void()>& work) {
    CountAsUpdate([&] {
        // Frames passes an empty function, and calling one would throw.
        if (work) work();
        GetWorld().Update(kStep);
    });
    StopIfFilesFailed();
}

void Driver::CountAsUpdate(const std::function<void()>& work) {
    double cpuMs = 0;
    const double ms = MillisecondsFor([&] { cpuMs = CpuMillisecondsFor(work); });
    // The two maxima are kept apart, so they may come from different updates.
    slowest.ms = std::max(slowest.ms, ms);
    slowest.cpuMs = std::max(slowest.cpuMs, cpuMs);
}

void Driver::Wait(double seconds) {
    Frames(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& done, double mostSeconds) {
    // The condition is tested before the first frame and again after the last. If it already
    // holds, no frame runs; a limit of one second allows 60 frames and 61 tests.
    for (std::int64_t left = FramesIn(mostSeconds); !done(); --left) {
        if (left <= 0) return false;
        Frames(1);
    }
    return true;
}

void Driver::Tap(Handle<Node> node) {
    TapAt(PointToTap(node));
}

void Driver::Hold(std::string_view path, double seconds) {
    HoldAt(PointToTap(path), seconds);
}

void Driver::HoldAt(Vec2 point, double seconds) {
    Stroke(point, point, 0, Saturate<int>(FramesIn(seconds)));
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Stroke(from, to, 18, 12);
}

void Driver::Flick(Vec2 from, Vec2 to) {
    Stroke(from, to, 6, 0);
}

void Driver::Stroke(Vec2 from, Vec2 to, int movingFrames, int restingFrames) {
    Input::PostTouchDown(kFinger, from);
    Frames(1);
    // With no moving frames the loop is skipped, and with it the division by zero. A tap takes 1 +
    // 0 + 0 + 2 = 3 frames, a drag 1 + 18 + 12 + 2 = 33.
    for (int frame = 1; frame <= movingFrames; ++frame) {
        Input::PostTouchMove(kFinger, Lerp(from, to, static_cast<float>(frame) / movingFrames));
        Frames(1);
    }
    Frames(restingFrames);
    Input::PostTouchUp(kFinger, to);
    // One more than the release takes, so that whatever it opened has started.
    Frames(2);
}

void Driver::Zoom(float steps) {
    constexpr float kSettleSeconds = 0.6f;
    Input::PostWheel(steps, Screen::Size() / 2.f);
    Wait(kSettleSeconds);
}

void Driver::Type(std::string text) {
    Input::PostText(std::move(text));
    Frames(1);
}

void Driver::Press(Key key) {
    Input::PostKeyDown(key);
    Input::PostKeyUp(key);
    Frames(2);
}

void Driver::Away(double minutes) {
    // Losing the focus saves, which a window does between frames; coming back counts in with the frame after it.
    CountAsUpdate([] { GetWorld().SetFocused(false); });
    // Has to fall between losing the focus and regaining it, so that the time passes while the
    // game is away. Only the clock jumps; the world gets a single step.
    WallClock::Skip(minutes * 60);
    Frame([] { GetWorld().SetFocused(true); });
}

FrameStats Driver::Draw() {
    if (!graphics) {
        UseOffscreenGraphics();
        graphics = std::make_unique<Graphics>();
    }
    const double milliseconds = MillisecondsFor([&] { graphics->list.Build(); });
    graphics->backend.Render(graphics->list);
    return {milliseconds, graphics->list.DrawCalls()};
}

void Driver::Shot(const std::filesystem::path& file) {
    // Makes the graphics if need be and renders the current state for Capture to read.
    Draw();
    WriteFile(file, EncodePng(graphics->backend.Capture()));
}

}  // namespace drive
