/*
 * Drives the white pulse by lending the chosen renderers a highlight material and changing one
 * shader value each frame. The model service also coordinates the ghost and the animations' pulse,
 * so its calls reach all three.
 */
#include "economy/effects/build_effect_utils.h"

#include "economy/effects/build_trans_effect.h"
#include "engine/core/clock.h"

namespace economy {
namespace {

constexpr float mbMax = 0.33f;

}  // namespace

void HighlightPulse::UpdateSEffect() {
    if (!IsPlaying()) return;
    timer += Time::Delta() * playSpeed;
    // The absolute value makes it swing between 0 and 0.33. One beat takes pi / 3 of clock time at
    // speed 3, and pi at speed 1.
    swap.SetFloat("_MengBai", std::abs(std::sin(timer) * mbMax));
}

void HighlightPulse::Highlight(const Renderers& renderers) {
    if (!isSyn) {
        timer = 0;
        playSpeed = kNormalSpeed;
    }
    swap.Lend(renderers, Shader::Highlight);
}

void HighlightPulse::Synchronise() {
    isSyn = true;
    timer = 0;
    playSpeed = kSynchronisedSpeed;
}

void BuildEffectUtils::PlayerCGradientEff(Renderers meshRenderer, const Renderers& tRmr) {
    if (meshRenderer.empty()) {
        CanelCGradientEff();
        BuildTransEffect::Instance().PlayerCGradientEff(tRmr);
        return LogWarning(kNoRenderersMessage);
    }
    // The ghost must give the materials back first, or the highlight could save a translucent one
    // as a renderer's own.
    BuildTransEffect::Instance().CanelCGradientEff(false);
    std::erase_if(meshRenderer, [](const auto& mesh) { return mesh->node->name.find("shadow") != std::string::npos; });
    Highlight(meshRenderer);
}

void BuildEffectUtils::CanelCGradientEff() {
    BuildTransEffect::Instance().CanelCGradientEff(false);
    BuildSkeletonAniEffectUtils::Instance().CanelCGradientEff();
    Stop();
}

void BuildEffectUtils::SynBuildEff() {
    Synchronise();
    BuildSkeletonAniEffectUtils::Instance().SynBuildEff();
}

void BuildEffectUtils::CanclBuildEff() {
    // A pulse that is running keeps its slow speed; the next Highlight sets the normal one.
    isSyn = false;
    BuildSkeletonAniEffectUtils::Instance().CanclBuildEff();
}

void BuildSkeletonAniEffectUtils::PlayerCGradientEff(const Renderers& meshRenderer) {
    Stop();
    if (meshRenderer.empty()) return LogWarning(kNoRenderersMessage);
    Highlight(meshRenderer);
}

}  // namespace economy
