/*
 * Switches a baker between work and rest on the spot: OnUpdate flips isWork when the interval
 * ends, and SetWorking picks the next interval and clip.
 */
#include "staff/kitchen/cook_fourth.h"

#include "engine/core/random.h"
#include "engine/world/fields.h"

namespace staff {

void Cook_fourth::Bind(Fields& fields) {
    Cook::Bind(fields);
    // No kitchen build decides for this line, so the template does.
    BIND(isNormal);
}

void Cook_fourth::InitPosition(Handle<Node> birth, int) {
    curPath = birth;
    StandAt(birth->Child(0)->Position());
    SetWorking(false);
}

void Cook_fourth::ReadyMode(Handle<Node>) {
    JudgeCookStatus();
    SetWorking(false);
}

void Cook_fourth::OnUpdate() {
    if (TimeIsUp(interval)) SetWorking(!isWork);
}

void Cook_fourth::SetWorking(bool working) {
    isWork = working;
    // With isNormal false, a working turn looks and lasts like a rest.
    const bool bakes = working && isNormal;
    interval = bakes ? static_cast<float>(Random::HalfOpen(10, 30)) : RandomRest();
    Loop(bakes ? "work" : "breath");
}

}  // namespace staff
