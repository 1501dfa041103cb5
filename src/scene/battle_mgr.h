// Tells taps on the restaurant from drags and from touches on the interface, and beats once a second.
#pragma once

#include "engine/world/node.h"
#include "scene/scene_taps.h"
#include "scene/screen_handle_panel.h"

namespace scene {

class BattleMgr : public Component {
protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    /// False if the interface took the touch.
    bool HandlePointer();
    void ShowDjEffect();
    static void ClickGameObjectAuidoEffect();
    void Beat();
    void CountMinute();

    Vec2 lastMouPos{0};
    /// The most a press may travel and still be a tap, in pixels; taken at each press, as the window may have changed.
    float mouseMoveDistance = 10;
    /// The press came while a panel was open, so its release is no tap.
    bool pressIgnored = false;
    float timer = 0;
    int perMin = 0;
    /// The last online minute of the day at which the rivals still gain.
    int minuteLimit = 0;
    /// The ripple's panel.
    Handle<ScreenHandlePanel> screenHandlePanel;
};

}  // namespace scene
