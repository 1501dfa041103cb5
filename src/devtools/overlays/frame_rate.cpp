/*
 * Counts frames against GameClock and draws the rate over the game. Each overlay has its own
 * meter, which yields a new figure about once a second; while a recording runs, those figures are
 * added to totals kept in one shared service. That sharing lets recording be started and stopped
 * through static calls without an overlay at hand.
 */
#include "devtools/overlays/frame_rate.h"

#include "devtools/overlays/game_clock.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/ui/debug_gui.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"

namespace devtools {
namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
// Above 25 is green, 18 or below is red, and 19 to 25 is yellow.
constexpr int kGoodRate = 25, kBadRate = 18;

struct FpsTotals {
    int TotalFps = 0, RecordCount = 0, MinFps = 0, MaxFps = 0;
    bool isRecordingFps = false;
};

Rect Box(float x, float y, float width, float height) {
    return {{x, y}, {x + width, y + height}};
}

}  // namespace

// The first call only sets the starting time. The count is scaled by the time that really passed:
// 61 frames in 1016 ms give 61 * 1000 / 1016, which is 60.
bool FrameRateMeter::UpdateTick() {
    ++mFrameCount;
    const std::int64_t now = VelmoGame::GameClock::ticks() / kTicksPerMillisecond;
    if (mLastFrameTime == 0) mLastFrameTime = now;
    if (now - mLastFrameTime < 1000) return false;
    mLastFps = static_cast<int>(std::exchange(mFrameCount, 0) * std::int64_t{1000} / (now - mLastFrameTime));
    mLastFrameTime = now;
    return true;
}

void FrameRateMeter::DrawFps(DebugGui& gui) const {
    const Color color = Color::Hex(mLastFps > kGoodRate ? 0x00ff00 : mLastFps <= kBadRate ? 0xff0000 : 0xffeb04);
    gui.Label(Box(Screen::Size().x - 160, 16, 160, 32), fmt::format("fps: {}", mLastFps),
              {.size = 50, .color = color, .align = TextAlign::TopRight});
}

namespace VelmoGame {

void DebugTools::Bind(Fields& fields) {
    BIND(isRunInBackground);
}

void DebugTools::OnWake() {
    Device::SetRunsInBackground(isRunInBackground);
    DebugGui::OnGui().Add(this, &DebugTools::Draw);
}

void DebugTools::OnUpdate() {
    FpsTotals& totals = Service<FpsTotals>();
    // The meter must be asked first, so that the shown rate stays fresh while nothing is recorded.
    if (!meter.UpdateTick() || !totals.isRecordingFps) return;
    totals.TotalFps += meter.mLastFps;
    totals.MaxFps = std::max(totals.MaxFps, meter.mLastFps);
    // The first sample sets the minimum outright, since the initial 0 would otherwise never be
    // beaten.
    totals.MinFps = totals.RecordCount++ == 0 ? meter.mLastFps : std::min(totals.MinFps, meter.mLastFps);
}

void DebugTools::Draw(DebugGui& gui) {
    meter.DrawFps(gui);
    const Vec2 screen = Screen::Size();
    // Wholly on the screen, so that its word can be read.
    if (gui.Button(Box(screen.x - 150, screen.y / 2 - 80, 140, 50), "Debug")) LogInfo("DebugSwicthPanel");
}

void DebugTools::StartRecordFPS() {
    // Assigning a fresh value also clears the totals of the last recording.
    if (!Service<FpsTotals>().isRecordingFps) Service<FpsTotals>() = {.isRecordingFps = true};
}

DebugTools::Recording DebugTools::StopRecordFPS() {
    FpsTotals& totals = Service<FpsTotals>();
    totals.isRecordingFps = false;
    // Whole-number division: 60, 55 and 58 average 57. Stopped before the first sample, all three
    // figures are 0.
    return {totals.RecordCount > 0 ? totals.TotalFps / totals.RecordCount : 0, totals.MinFps, totals.MaxFps};
}

}  // namespace VelmoGame

void WatchModel::OnWake() {
    Events().RegisterEvent(EventKey::Null, this, [](const Payload&) {});
}

}  // namespace devtools
