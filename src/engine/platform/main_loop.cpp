#include "engine/platform/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/assets/package.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_backend.h"
#include "engine/world/scenes.h"
#include "engine/world/world.h"

namespace engine {
namespace {

class Pacer {
public:
    struct Frame {
        float step, elapsed;
    };

    /// Sleeps out whatever the display's own pacing has left of the frame, and returns the frame's length, both as
    /// the game takes it and as it really was.
    Frame NextFrame() {
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        due = std::max(due + kFrame, now);
        const float elapsed = std::chrono::duration<float>(now - std::exchange(last, now)).count();
        return {std::min(elapsed, kLongestStep), elapsed};
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};
    /// After a stall the game slows for a frame, rather than have everyone jump across the room.
    static constexpr float kLongestStep = 0.2f;

    Clock::time_point last = Clock::now(), due = last + kFrame;
};

}  // namespace

void RunUntilClosed(Window& window) {
    GlBackend backend;
    DrawList list;
    Pacer pacer;
    while (true) {
        const auto [seconds, elapsed] = pacer.NextFrame();
        window.Poll();
        if (window.IsClosed()) return;
        GetWorld().SetFocused(!window.IsMinimised());
        if (window.IsMinimised() && !Device::RunsInBackground()) {
            window.WaitForEvent();
            continue;
        }
        GetWorld().Update(seconds, elapsed);
        if (!Scenes().Failure().empty()) Fail("can't go on: {}", Scenes().Failure());
        StopIfFilesFailed();
        if (window.IsMinimised()) continue;
        list.Build();
        backend.Render(list);
        window.Show(backend);
    }
}

}  // namespace engine
