// A stall, with the small animations that play over its model.
#pragma once

#include <array>

#include "economy/placed/build_item.h"

namespace engine {
class WorldSkeleton;
}

namespace config {
struct Stall_PropertyBase;
}

namespace economy {

class BuildStall : public BuildItem {
public:
    static constexpr int kMaxSlots = 5;

    void Bind(Fields& fields) override;

    /// Loads, places and starts the animations of the row's level.
    void SetSkeletonDataAsset(const config::Stall_PropertyBase& table);
    /// Once a second.
    void TimeUpdate();
    /// The animations that are shown.
    Renderers GetSkeletonAniMRS() const;
    /// The skin to use next. All the slots share the count.
    int LoopSetSkin(int maxIndex, int min);

    std::vector<Handle<WorldSkeleton>> sas;
    bool isPlayAni = true;

private:
    void PlaceSlot(int slot, const config::Stall_PropertyBase& table);
    void StartSlot(int slot);
    void PlayAlwayAni(WorldSkeleton& sa, bool isLoop, int index, float timescale);
    /// Returns the clip's length in whole seconds.
    int PlayAlwayAni2(WorldSkeleton& sa, bool isLoop, int index);
    void TickPausing();
    void TickAlternating();
    void TickSkins();

    /// Slots that play once and then pause.
    std::vector<int> aniIndexs;
    /// Slots that alternate two clips, and slots that keep changing skin. Both count on slot 0's timer.
    std::vector<Handle<WorldSkeleton>> hxtSas, changeSaSkinas;
    /// Seconds until each slot plays again.
    std::array<int, kMaxSlots> intervalsTimes{};
    int mulAniChange = 0, skinIndex = 0;
    /// The level whose animations are loaded.
    int aniLevel = 0;
};

}  // namespace economy
