// The pulsing ghost that shows what a build will look like before it is bought.
#pragma once

#include "economy/effects/material_swap.h"
#include "framework/base/singleton.h"

namespace economy {

inline constexpr std::string_view kNoRenderersMessage = "传过来的网格组件渲染值是null值";

class BuildTransEffect : public CSingleton<BuildTransEffect> {
public:
    void PlayerCGradientEff(Renderers meshRenderer);
    /// With `show`, what was switched on for the ghost stays on.
    void CanelCGradientEff(bool show);
    /// Once a frame.
    void UpdateSEffect();

    /// Off, it neither starts nor ends.
    bool isUserEff = true;

private:
    MaterialSwap swap;
    std::vector<Handle<Node>> switchedOn;
    /// Stands in for a model whose parent is hidden.
    Handle<Node> parentTf;
};

}  // namespace economy
