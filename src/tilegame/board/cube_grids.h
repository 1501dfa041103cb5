// The board: lays the current level out, flies its layers in, and frees what a departing tile uncovers.
#pragma once

#include "framework/base/event_manager.h"
#include "framework/panels/mask_panel.h"

namespace tilegame {

class CubeLayout;

class CubeGrids : public Component {
public:
    void Bind(Fields& fields) override;

    /// The panel passes its own hooks on to these three.
    void OnInit();
    void OnShow();
    void OnHide();

    /// Touches are blocked until it ends.
    void FlyGridLayout();
    bool IsFlyingIn() const { return flyIn.IsRunning(); }

    /// Holds the layers.
    Handle<Node> grid;
    Handle<Node> selectFrame1, selectFrame2, leftFlyTf, rightFlyTf, flyTfEffect;

private:
    Routine FlyIn();
    void StopFlyIn();
    void UpdateCubeEvent(const Payload& payload);

    std::vector<Handle<CubeLayout>> cubeLayouts;
    Vec3 layoutOgrPos{0};
    /// The layers of the current level.
    int dataNum = 0;
    TaskHandle flyIn;
    std::vector<Tween> arrivals;
};

}  // namespace tilegame
