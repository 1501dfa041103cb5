// The overlay on which coins and diamonds burst as they are granted, and across which item icons fly.
#pragma once

#include "framework/panels/ui_base.h"

namespace engine {
class Particles;
}

namespace scene {

class OfflineAnim : public UIBase {
public:
    void Bind(Fields& fields) override;

    /// Any item but coins and diamonds only stops what is playing.
    void PlayFX(int id);
    void StopPlayAllFXs();
    /// A burst or an icon is still in the air.
    bool IsPlaying() const;
    /// A card that waited comes once the coins have landed, rather than have them fly across its text.
    bool HoldsBackPopUps() const override { return IsPlaying(); }

    /// Coins, then diamonds.
    std::vector<Handle<Particles>> FXs;
};

}  // namespace scene
