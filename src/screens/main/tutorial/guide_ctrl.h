// How the tutorial narrows the player's touches to one target, lights it, and hears that a building was pressed.
#pragma once

#include "engine/ui/graphic.h"
#include "namespaces.h"

namespace screens {

/// Covers the screen, and swallows every touch outside its target's rectangle.
class GuideCtrl : public Graphic {
public:
    void SetTargetImage(Handle<Node> target) { Target = target; }
    void Play(Handle<Node> target);

    bool IsRaycastLocationValid(Vec2 screenPoint) const;
    bool AdmitsPointer(Vec2 screenPoint) const override { return IsRaycastLocationValid(screenPoint); }
    bool CatchesPointer() const override { return true; }
    void Bind(Fields& fields) override;

    Handle<Node> Target;
    bool ShowAnim = false;
    float ShrinkTime = 0.5f;

protected:
    virtual void InitData() {}
    virtual void PlayShrinkAnim() {}
    void OnUpdate() override { PlayShrinkAnim(); }
};

/// Also shades the screen in its colour while the target shows, but for a circle that closes in on it.
class CircleGuideCtrl : public GuideCtrl {
public:
    void Paint(Painter& painter) override;

    float mRadius = 140, mCurrentRadius = 0;

protected:
    void InitData() override;
    void PlayShrinkAnim() override;

private:
    float shrinkVelocity = 0;
};

/// Added to a click box while the tutorial waits for it.
class GuideObjClick : public Component {
public:
    void SetOnHandle(Action action) { onHandle = std::move(action); }

protected:
    void OnWake() override;

private:
    Action onHandle;
};

}  // namespace screens
