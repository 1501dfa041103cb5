// Timers that stand beside a skeleton.
#pragma once

#include <string>

#include "engine/world/component.h"
#include "namespaces.h"

namespace engine {
class PanelSkeleton;
}

namespace framework {

/// Plays a panel skeleton's clip once as soon as it is shown, and again at an interval.
class SkeletonUIAniPlay : public Component {
public:
    void Bind(Fields& fields) override;

    Handle<PanelSkeleton> sg;
    float intervalsTime = 0;
    std::string animationName;
    float timer = 0;

protected:
    void OnEnable() override { timer = intervalsTime; }
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { timer = 0; }
};

/// Counts the seconds it has been shown.
class SkeletonAniPlay : public Component {
public:
    float timer = 0;

protected:
    void OnUpdate() override;
};

}  // namespace framework
