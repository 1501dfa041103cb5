/*
 * Draws a tree of nodes depth first, each node before its children, so that children land on top.
 * The state is passed by value: widgets restyle the node's own copy, which its children inherit
 * and its siblings don't see.
 */
#include "engine/ui/paint_state.h"

#include "engine/platform/screen.h"
#include "engine/render/painter.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

void PaintGraphic(Graphic& graphic, const Node& node, Painter& painter, const PaintState& state) {
    const Mat4 transform = state.view * node.WorldMatrix();
    if (state.clip) {
        // Texts, figures and particles reach beyond their rectangles.
        const float reach = Screen::Height() / 4.f;
        const Rect box = BoxAround(node.LocalRect(), transform);
        if (!state.clip->Overlaps({box.min - reach, box.max + reach})) return;
    }
    painter.SetTransform(transform);
    painter.SetOpacity(state.opacity);
    painter.SetClip(state.clip);
    // Each graphic starts from the default material, whatever the one before it set.
    painter.SetMaterial({});
    Guarded([&] { graphic.Draw(painter); });
}

}  // namespace

void PaintWidgets(const Node& node, Painter& painter, PaintState state) {
    if (node.LocalScale().x == 0 || node.LocalScale().y == 0) return;
    Graphic* graphic = nullptr;
    for (const auto& component : node.ComponentList()) {
        auto* widget = component->IsLive() ? component->AsWidget() : nullptr;
        if (!widget) continue;
        widget->Restyle(state);
        // The first live graphic is the one drawn, but the loop goes on, as later widgets may
        // still change the state it is drawn with.
        if (!graphic) graphic = widget->AsGraphic();
    }
    if (state.opacity <= 0 || (state.clip && (state.clip->Width() <= 0 || state.clip->Height() <= 0))) return;
    if (graphic) PaintGraphic(*graphic, node, painter, state);
    for (const Node* child : node.ChildList()) {
        if (child->IsActive()) PaintWidgets(*child, painter, state);
    }
}

}  // namespace engine
