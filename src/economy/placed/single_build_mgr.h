// Shows the capsule machine, with its countdown, once the stall that brings it is built.
#pragma once

#include "framework/base/singleton.h"

namespace economy {

class SingleBuildMgr : public Singleton<SingleBuildMgr> {
public:
    void Bind(Fields& fields) override;

    void CreateGachaBubble(bool playEffect);
    /// Where its bubble floats.
    Handle<Node> GetGachaTransform() const { return gacha->Child(2); }

    /// Child 2 anchors the bubble, and child 3 is the effect of its arrival.
    Handle<Node> gacha;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Handle<Node> ArrivalEffect() const { return gacha->Child(3); }
};

}  // namespace economy
