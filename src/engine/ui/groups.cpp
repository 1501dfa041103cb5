/*
 * Passes fading and clipping down a subtree as it is painted, and decides whether touches may
 * enter it.
 */
#include "engine/ui/groups.h"

#include "engine/ui/canvas.h"
#include "engine/ui/paint_state.h"
#include "engine/world/fields.h"

namespace engine {

void OpacityGroup::Restyle(PaintState& state) const {
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
    state.opacity *= Clamp01(alpha);
}

void OpacityGroup::Bind(Fields& fields) {
    BIND(alpha, takesPointer);
}

void ClipMask::Restyle(PaintState& state) const {
    const Rect window{node->LocalRect().min - bleed, node->LocalRect().max + bleed};
    // Intersected, not replaced, so an inner mask can't reveal what an outer one hides.
    if (state.clip) state.clip = state.clip->Intersection(BoxAround(window, state.view * node->WorldMatrix()));
}

void ClipMask::Bind(Fields& fields) {
    BIND(bleed);
}

bool ClipMask::AdmitsPointer(Vec2 screenPoint) const {
    // The bleed widens only the drawing, not the area that takes touches.
    return ContainsScreenPoint(node, screenPoint);
}

Tween tween::Fade(Handle<OpacityGroup> group, float alpha, float seconds) {
    return Value(
        group, [=] { return group->alpha; }, [=](float value) { group->alpha = value; }, alpha, seconds);
}

}  // namespace engine
