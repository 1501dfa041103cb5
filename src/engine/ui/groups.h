// Components that act on a whole subtree: fading it, clipping it, letting touches through it.
#pragma once

#include "engine/ui/widget.h"
#include "engine/world/tween.h"

namespace engine {

class OpacityGroup : public Widget {
public:
    float alpha = 1;
    /// False makes the subtree ignore touches. Being transparent doesn't.
    bool takesPointer = true;

    void Restyle(PaintState& state) const override;
    bool AdmitsPointer(Vec2) const override { return takesPointer; }
    void Bind(Fields& fields) override;
};

/// Nothing in the subtree is drawn or touched outside the node's rectangle.
class ClipMask : public Widget {
public:
    /// Drawing may reach this far beyond the sides, and beyond the top and bottom.
    Vec2 bleed{0};

    void Restyle(PaintState& state) const override;
    bool AdmitsPointer(Vec2 screenPoint) const override;
    void Bind(Fields& fields) override;
};

namespace tween {
Tween Fade(Handle<OpacityGroup> group, float alpha, float seconds);
}

}  // namespace engine
