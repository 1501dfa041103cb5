// The countdown over the capsule machine, and the machine's answer to a tap.
#pragma once

#include "scene/bubbles/fly_bb_base.h"
#include "scene/scene_taps.h"

namespace engine {
class Text;
}

namespace activities {

class GachaAwardBubble : public scene::FlyBBBase {
public:
    /// Empty while the scene has no machine.
    static Handle<GachaAwardBubble> Shown();

    void Bind(Fields& fields) override;
    void UpateContent() override { SwapStatus(data.num); }
    void FlyBBUpdate() override;

    /// With the seconds until the next draw.
    void SwapStatus(float seconds);
    /// Hide the ready icon while the machine's panel is open, and bring it back.
    void DisableImage() { anim->SetActive(false); }
    void ActiveImage() { anim->SetActive(isCanGet); }
    void ClickGet();

    bool isCanGet = false;
    Handle<Button> click;
    Handle<Text> countDown;
    Handle<Node> countDownObj, anim;

protected:
    void OnWake() override { click->onClick.Add(this, &GachaAwardBubble::ClickGet); }

private:
    void Refresh();

    int timer = 0;
    float second = 1;
};

/// Beside the machine's collider.
class GachaClick : public Component, public scene::Tappable {
public:
    bool OnSceneTap() override;
};

}  // namespace activities
