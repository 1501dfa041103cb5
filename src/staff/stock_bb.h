// The bubbles of staff at work.
#pragma once

#include "engine/assets/asset.h"
#include "engine/world/tween.h"
#include "scene/bubbles/fly_bb_base.h"

namespace engine {
class Button;
class Image;
struct Sprite;
}  // namespace engine

namespace staff {

/// The ring over a stall being refilled or a seat being cleaned. A tap hurries the worker.
class StockBB : public scene::FlyBBBase {
public:
    enum class Job { Restock, Clean };

    static void ShowRing(int staffId, Handle<Node> over, Job job, float seconds, float rate, Vec2 offset = Vec2(0));
    static void DelayRecycle(int staffId);

    void Bind(Fields& fields) override;
    void UpateContent() override;
    void FlyBBUpdate() override;

    void Accelerate();
    /// At once, unless a tap is still bouncing it.
    void DelayFade(float delayTime);

protected:
    void OnWake() override;
    void OnEnable() override { timer = 0; }
    void OnDisable() override { fade.Stop(); }

private:
    Handle<Button> accelerate;
    /// The icons of the two jobs, then the one for a job well done.
    std::vector<AssetRef<Sprite>> sprites;
    /// The ring, plain and just tapped.
    std::vector<AssetRef<Sprite>> progress;
    Handle<Image> fill, icon;

    float timer = 0, totalTime = 0, rate = 1;
    Timeline seq;
    TaskHandle fade;
};

/// The sign over a boosted stock worker.
class StockAccelerate : public scene::FlyBBBase {};

}  // namespace staff
