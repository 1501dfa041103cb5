#include "framework/widgets/ui_walk_light.h"

#include "engine/core/clock.h"

namespace framework {
namespace {

/// It trails the bar's end by this much at a full bar.
constexpr float kLag = 10;

}  // namespace

void UIWalkLight::Init() {
    material = Material{.shader = FindShader(shaderName).value_or(Shader::Standard)};
}

void UIWalkLight::StartWalkLight(Node& rt, float length) {
    rt.SetAnchoredPosition({-kLag * length, 0});
    rt.SetSize({rt.Parent()->Size().x * length, rt.Size().y});
    isLoop = true;
    mainOffset.x = 1;
}

void UIWalkLight::UpdateEff() {
    if (!isLoop) return;
    timer += Time::Delta();
    if (timer <= interval / 100) return;
    timer = 0;
    mainOffset.x -= speed;
    if (mainOffset.x > -1) return;
    mainOffset.x = 1;
    isLoop = false;
}

}  // namespace framework
