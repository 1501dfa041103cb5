/*
 * Replays a clip on the panel skeleton beside it whenever the timer reaches the interval; OnEnable
 * fills the timer beforehand, so the first update already plays.
 */
#include "framework/animation/skeleton_ani_play.h"

#include "engine/animation/panel_skeleton.h"
#include "engine/core/clock.h"
#include "engine/world/fields.h"

namespace framework {

void SkeletonUIAniPlay::Bind(Fields& fields) {
    BIND(intervalsTime, animationName);
}

void SkeletonUIAniPlay::OnStart() {
    sg = node->Get<PanelSkeleton>();
}

void SkeletonUIAniPlay::OnUpdate() {
    timer += Time::Delta();
    if (timer < intervalsTime) return;
    // Drops any excess over the interval.
    timer = 0;
    sg->Play(animationName, false);
}

void SkeletonAniPlay::OnUpdate() {
    timer += Time::Delta();
}

}  // namespace framework
