/*
 * Connects a graphic with its effect and the layouts around it, and animates its colour.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/layout/layout.h"
#include "engine/world/fields.h"

namespace engine {

void MeshEffect::OnWake() {
    // The node must already have its graphic, whose Draw then defers to this effect while it is
    // live.
    node->Get<Graphic>()->effect = this;
}

void Graphic::Bind(Fields& fields) {
    BIND(color, blocksPointer);
}

void Graphic::PreferredSizeChanged() {
    // Without a node there is no layout to mark yet.
    if (node) MarkLayoutDirty(*node);
}

Tween tween::Fade(Handle<Graphic> graphic, float alpha, float seconds) {
    return Value(
        graphic, [=] { return graphic->color.a; }, [=](float value) { graphic->color.a = value; }, alpha, seconds);
}

Tween tween::Tint(Handle<Graphic> graphic, Color color, float seconds) {
    return Value(
        graphic, [=] { return graphic->color; }, [=](Color value) { graphic->color = value; }, color, seconds);
}

}  // namespace engine
