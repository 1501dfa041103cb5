/*
 * Shows a translucent, pulsing preview of a model, switching on hidden nodes or standing in a copy
 * when the parent is hidden. Cancelling undoes this: materials first, then the nodes, then the
 * copy. A new ghost starts by cancelling the last.
 */
#include "economy/effects/build_trans_effect.h"

#include "devtools/m_debug_mgr.h"
#include "engine/core/clock.h"
#include "engine/world/picking.h"
#include "engine/world/template.h"

namespace economy {
namespace {

constexpr float gradientMinValue = 0.2f, gradientMaxValue = 0.6f, kPulseSpeed = 3;

/// A root of the scene, so that it shows whatever is hidden above the original, and goes when the scene does.
Handle<Node> ShownCopyOf(Handle<Node> hidden) {
    const Handle<Node> copy = Instantiate(hidden, hidden->Parent());
    for (const auto& box : copy->GetAllInChildren<BoxCollider>(Search::IncludeHidden)) box->SetEnabled(false);
    copy->SetParent({});
    copy->SetActive(true);
    return copy;
}

}  // namespace

void BuildTransEffect::PlayerCGradientEff(Renderers meshRenderer) {
    if (!isUserEff) return;
    CanelCGradientEff(false);
    if (meshRenderer.empty()) return LogError(kNoRenderersMessage);

    // The first renderer's parent decides for the whole list.
    const Handle<Node> parent = meshRenderer.front()->node->Parent();
    if (parent && !parent->IsActive()) {
        parentTf = ShownCopyOf(parent);
        // From here on the copy's renderers are used, so the hidden original keeps its materials.
        meshRenderer = MeshesUnder(parentTf, Search::IncludeHidden);
    }
    for (const Handle<Renderer>& renderer : meshRenderer) {
        // Only nodes that were off are noted, so that cancelling doesn't hide those that were
        // already on.
        if (!renderer->node->IsActive()) switchedOn.push_back(renderer->node);
        renderer->node->SetActive(true);
    }
    swap.Lend(meshRenderer, Shader::Translucent);
    // Sets the first value now instead of waiting for the next frame.
    UpdateSEffect();
}

void BuildTransEffect::CanelCGradientEff(bool show) {
    if (!isUserEff) return;
    devtools::ComLog(" CanelCGradientEff ");
    swap.Restore();
    for (const Handle<Node>& shown : std::exchange(switchedOn, {})) {
        if (shown) shown->SetActive(show);
    }
    if (parentTf) parentTf->Destroy();
}

void BuildTransEffect::UpdateSEffect() {
    const auto wave = static_cast<float>(std::sin(kPulseSpeed * Time::Now()));
    // gradientMaxValue is the height of the swing, not its top: the value runs from 0.2 to 0.8,
    // and a wave of -0.5 gives 0.5.
    swap.SetFloat("_Gradient", gradientMinValue + std::abs(wave * gradientMaxValue));
}

}  // namespace economy
