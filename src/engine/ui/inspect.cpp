/*
 * Reports what the player can see and where a touch would land. Both entry points flush pending
 * layouts before reading any rectangle, since sizes may be stale until then. One walks the
 * canvases with inherited state, parent before child; the other asks the hit test about sample
 * points until one reaches the node.
 */
#include "engine/ui/inspect.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/groups.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/paint_state.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

void Collect(Node& node, PaintState state, std::vector<ShownNode>& shown) {
    if (!node.IsActive()) return;
    for (const auto& component : node.ComponentList()) {
        const auto* widget = component->AsWidget();
        if (widget && widget->IsLive()) widget->Restyle(state);
    }
    if (state.opacity <= 0 || node.WorldScale().x * node.WorldScale().y == 0) return;
    const Rect rect = ScreenRectOf(node);
    // A node outside the clip is left out, but its children are still visited, as they may lie
    // beyond its rectangle.
    if (rect.Overlaps(*state.clip)) shown.push_back({node, rect, rect.Intersection(*state.clip)});
    for (Node* child : node.ChildList()) Collect(*child, state, shown);
}

Rect UnmaskedPart(Handle<Node> node) {
    Rect rect = ScreenRectOf(node).Intersection({Vec2(0), Screen::Size()});
    for (Handle<Node> above = node; above; above = above->Parent()) {
        if (above->Get<ClipMask>()) rect = rect.Intersection(ScreenRectOf(above));
    }
    return rect;
}

}  // namespace

std::vector<ShownNode> VisibleInterfaceNodes() {
    FlushLayouts();
    std::vector<ShownNode> shown;
    for (const Handle<Canvas>& canvas : Canvas::All()) Collect(*canvas->node, canvas->RootState(), shown);
    return shown;
}

std::optional<Vec2> FindTapPoint(Handle<Node> node) {
    if (!node->IsActiveInTree()) return {};
    FlushLayouts();
    const Rect rect = UnmaskedPart(node);
    if (rect.Width() < 0 || rect.Height() < 0) return {};

    const Handle<PointerHandler> own = node->GetInParents<PointerHandler>();
    const bool isControl = own && own->node == node;
    // Centre first and near the edges last: over a width of 200 that starts at 100, x runs 200,
    // 150, 250, 108, 292.
    constexpr float kSpots[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    for (const float y : kSpots) {
        for (const float x : kSpots) {
            const Vec2 point = rect.min + rect.Size() * Vec2(x, y);
            const Handle<Node> hit = HitTestInterface(point);
            if (!hit) continue;
            // A label on a button counts as the button, as its nearest handler is the same.
            if (isControl ? hit->GetInParents<PointerHandler>() == own : hit->IsWithin(node) || node->IsWithin(hit)) {
                return point;
            }
        }
    }
    return {};
}

}  // namespace engine
