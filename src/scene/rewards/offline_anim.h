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

    /// Coins, then diamonds.
    std::vector<Handle<Particles>> FXs;
};

}  // namespace scene
