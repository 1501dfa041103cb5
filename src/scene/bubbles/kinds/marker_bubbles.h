// Bubbles that only show a picture.
#pragma once

#include "scene/bubbles/fly_bb_base.h"

namespace scene {

/// Points at the build that a mission is about.
class BuildTagItem : public TimedBB {
public:
    void UpateContent() override { StartTimer(3); }
    void FlyBBUpdate() override;
};

/// Over the reception while the restaurant is full.
class BuildCusFullItem : public FlyBBBase {};

/// Over both of a couple whom a boost has brought.
class CpBuffTag : public FlyBBBase {};

/// A customer's feeling. `num`, from 1, chooses the group.
class CommonEmo : public TimedBB {
public:
    void Bind(Fields& fields) override;
    void UpateContent() override;

    /// The first three groups each show one of their list, at random.
    std::vector<Handle<Node>> emojis, emojis2, emojis3;
    /// Glad, bored, desperate, annoyed, stood up: `num` 1 to 5.
    Handle<Node> emoGridObj, dindingQueueGuidObj, wcEmo, emojisGrid4, emojisGrid5;
};

}  // namespace scene
