// Counting frames against the wall clock, and the overlay that shows the rate.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class DebugGui;
}

namespace devtools {

class FrameRateMeter {
public:
    /// Once a frame. True when a second is up and there is a new rate.
    bool UpdateTick();
    /// In the top-right corner, coloured by how good it is.
    void DrawFps(DebugGui& gui) const;

    int mLastFps = 0;

private:
    int mFrameCount = 0;
    std::int64_t mLastFrameTime = 0;
};

namespace VelmoGame {

/// In content it is FrameRateOverlay, since the debug panel has the same class name.
class DebugTools : public Component {
public:
    struct Recording {
        int average = 0, min = 0, max = 0;
    };

    void Bind(Fields& fields) override;

    /// Does nothing while one is running.
    static void StartRecordFPS();
    static Recording StopRecordFPS();

    bool isRunInBackground = true;
    FrameRateMeter meter;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void Draw(DebugGui& gui);
};

}  // namespace VelmoGame

/// Listens for an event that nothing raises; a place for a breakpoint.
class WatchModel : public Component {
protected:
    void OnWake() override;
};

}  // namespace devtools
