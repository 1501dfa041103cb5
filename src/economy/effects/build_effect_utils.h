// The white pulse on the build that the player has chosen: one service for models and one for their animations.
#pragma once

#include "economy/effects/material_swap.h"
#include "framework/base/singleton.h"

namespace economy {

class HighlightPulse {
public:
    /// Once a frame.
    void UpdateSEffect();
    bool IsPlaying() const { return swap.IsLent(); }
    bool IsSynchronised() const { return isSyn; }

protected:
    void Highlight(const Renderers& renderers);
    void Stop() { swap.Restore(); }
    /// Restarts it slowly. A highlight that starts meanwhile keeps that phase and speed.
    void Synchronise();

    bool isSyn = false;

private:
    static constexpr float kNormalSpeed = 3, kSynchronisedSpeed = 1;

    MaterialSwap swap;
    float timer = 0, playSpeed = kNormalSpeed;
};

class BuildEffectUtils : public CSingleton<BuildEffectUtils>, public HighlightPulse {
public:
    /// With no model to highlight, `tRmr` is shown as a ghost instead.
    void PlayerCGradientEff(Renderers meshRenderer, const Renderers& tRmr = {});
    /// Ends every highlight, and the ghost.
    void CanelCGradientEff();

    // These two also act on the animations' pulse, so that both beat together.
    void SynBuildEff();
    void CanclBuildEff();
};

class BuildSkeletonAniEffectUtils : public CSingleton<BuildSkeletonAniEffectUtils>, public HighlightPulse {
public:
    void PlayerCGradientEff(const Renderers& meshRenderer);
    void CanelCGradientEff() { Stop(); }
    void SynBuildEff() { Synchronise(); }
    void CanclBuildEff() { isSyn = false; }
};

}  // namespace economy
