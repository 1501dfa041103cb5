// The two characters who stand in every restaurant: the mascot, who adds to the income, and the night manager.
#pragma once

#include "scene/bubbles/fly_bb_base.h"
#include "scene/scene_taps.h"

namespace engine {
class Particles;
class Text;
}  // namespace engine

namespace activities {

class Mascot : public Component, public scene::Tappable {
public:
    static constexpr int kMascot = 1, kOfflineManager = 2;

    void Bind(Fields& fields) override;
    /// Makes its entrance, and tells the staff controller that it is there.
    virtual void Init(int kind);
    /// Shows its bonus for a moment.
    void ClickBubble();
    bool OnSceneTap() override;

    Handle<Particles> particle;
    Handle<Node> skeleton;
    int id = 0;

protected:
    void OnWake() override { Init(kMascot); }

private:
    Routine Appear();
};

class OfflineManager : public Mascot {
public:
    void Init(int) override { Mascot::Init(kOfflineManager); }
};

class MascotBubble : public scene::TimedBB {
public:
    void Bind(Fields& fields) override;
    void UpateContent() override;

    Handle<Text> count;
};

}  // namespace activities
