// The base of every bubble: a piece of interface that follows something in the scene.
#pragma once

#include "engine/ui/controls/button.h"
#include "namespaces.h"
#include "scene/bubbles/bb_type.h"

namespace scene {

/// A request for a bubble, which `type` and `id` name together. It goes into events by value.
struct CBBData {
    int type = 0;
    /// What it follows.
    Handle<Node> tf;
    std::string txt;
    /// Each kind gives these three its own meaning.
    float num = 0, param1 = 0, param2 = 1;
    /// Usually `tf->Id()`.
    int id = 0;
    /// In world units.
    Vec3 offPos{0};
};

class FlyBBBase : public Component, public ActionTarget {
public:
    void BindData(CBBData request);
    /// Hands the bubble over to someone else, whose id it takes.
    void ChangeFollow(Handle<Node> target);
    /// Goes back to the pool. Does nothing if it is there already.
    void Recycle();

    /// After every binding.
    virtual void UpateContent() {}
    /// Every frame while it is out of the pool, even if hidden. An override calls this one first.
    virtual void FlyBBUpdate();
    /// What every bubble does each frame: goes back to the pool once it has no one to follow.
    void RecycleIfUnfollowed();
    /// Moves it over its target.
    void Follow();

    /// A template's button may have the action "ShowTip".
    bool RunAction(std::string_view name) override;
    void ShowTip();

    int Type() const { return data.type; }

    /// The last request; it stays after recycling.
    CBBData data;
    Handle<Node> followTf;

protected:
    /// A bubble that is tapped stands beside the main screen's round buttons rather than under them.
    virtual bool StaysClearOfButtons() const { return false; }

private:
    void StayClearOfButtons();

    Handle<Node> leftButtons, rightButtons;
};

/// A bubble that goes by itself.
class TimedBB : public FlyBBBase {
public:
    void FlyBBUpdate() override;

    float timer = 0, waitTime = 0;
    bool isPlayAni = false;

protected:
    void StartTimer(float seconds);
    virtual void OnTimeUp() { Recycle(); }
};

}  // namespace scene
