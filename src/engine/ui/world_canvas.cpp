/*
 * Keeps one shared list of the canvases that take touches, which each joins when enabled and
 * leaves when disabled, and gives the renderer their bounds and painting.
 */
#include "engine/ui/world_canvas.h"

#include "engine/ui/paint_state.h"
#include "engine/ui/pointer.h"
#include "engine/world/fields.h"

namespace engine {
namespace {

struct TouchableCanvases {
    std::vector<Handle<WorldCanvas>> list;
};

}  // namespace

const std::vector<Handle<WorldCanvas>>& WorldCanvas::Touchable() {
    return Service<TouchableCanvases>().list;
}

void WorldCanvas::Bind(Fields& fields) {
    Renderer::Bind(fields);
    BIND(takesPointer);
}

void WorldCanvas::OnEnable() {
    Renderer::OnEnable();
    if (!takesPointer) return;
    Service<TouchableCanvases>().list.push_back(this);
    Pointer::Listen();
}

void WorldCanvas::OnDisable() {
    Renderer::OnDisable();
    // It erases whatever takesPointer now says, as that may have changed since OnEnable; an absent
    // handle is no harm.
    std::erase(Service<TouchableCanvases>().list, Handle(this));
}

Bounds WorldCanvas::LocalBounds() const {
    constexpr float kOverhang = 150;
    const Rect rect = node->LocalRect();
    return {Vec3(rect.min - kOverhang, 0), Vec3(rect.max + kOverhang, 0)};
}

void WorldCanvas::Paint(Painter& painter) {
    PaintWidgets(*node, painter, {});
}

}  // namespace engine
