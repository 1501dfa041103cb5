/*
 * Fits the live canvases to the screen, paints them back to front, and converts points between a
 * node's plane and the screen. A canvas enters a shared, sorted list when enabled and leaves it
 * when disabled; CanvasList walks that list in the input phase and again when the interface is
 * painted. The conversions project through the camera of the node's nearest canvas, or through the
 * main camera if it has none.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/paint_state.h"
#include "engine/ui/pointer.h"
#include "engine/world/fields.h"
#include "engine/world/world.h"

namespace engine {

class CanvasList : public Object {
public:
    void OnCreate() {
        OnPhase(Phase::Input).Add(this, &CanvasList::FollowScreen);
        OnPaintInterface().Add(this, &CanvasList::Paint);
    }

    std::vector<Handle<Canvas>> canvases;

private:
    void FollowScreen() {
        // Stores the new size while comparing the old one. It starts at zero, so the first call
        // with a real screen fits the canvases.
        if (std::exchange(screenSize, Screen::Size()) == Screen::Size()) return;
        for (const Handle<Canvas>& canvas : canvases) canvas->FitScreen();
    }

    void Paint(Painter& painter) {
        // The order matters: fitting changes the canvases' sizes, the layouts follow from those,
        // and painting needs both settled.
        FollowScreen();
        FlushLayouts();
        for (const Handle<Canvas>& canvas : canvases) PaintWidgets(*canvas->node, painter, canvas->RootState());
    }

    Vec2 screenSize{0};
};

Vec3 InterfaceCamera::ScreenToWorld(Vec2 screenPoint) const {
    // The view is 2 * size world units high. With size 5 on a screen 1000 pixels high, a pixel is
    // 0.01 units, and a point 500 pixels above the centre lies at y = 5.
    return Vec3((screenPoint - Screen::Size() / 2.f) * (2 * size / Screen::Height()), 0);
}

Vec2 InterfaceCamera::WorldToScreen(Vec3 worldPoint) const {
    return Vec2(Transform(WorldToScreenMatrix(), worldPoint));
}

Mat4 InterfaceCamera::WorldToScreenMatrix() const {
    Mat4 matrix(Screen::Height() / (2 * size));
    // Drops the depth, so z has no effect on the result.
    matrix[2] = Vec4(0);
    matrix[3] = Vec4(Screen::Size() / 2.f, 0, 1);
    return matrix;
}

void Canvas::Bind(Fields& fields) {
    BIND(order, match);
}

const std::vector<Handle<Canvas>>& Canvas::All() {
    return Service<CanvasList>().canvases;
}

void Canvas::OnEnable() {
    Service<CanvasList>().canvases.push_back(this);
    // Sorts in the entry just added, which would otherwise stay last whatever its order.
    SetOrder(order);
    FitScreen();
    Pointer::Listen();
}

void Canvas::OnDisable() {
    std::erase(Service<CanvasList>().canvases, Handle(this));
}

void Canvas::SetOrder(int value) {
    order = value;
    // Stable, so canvases of equal order keep the sequence they already had.
    std::ranges::stable_sort(Service<CanvasList>().canvases, {}, [](Handle<Canvas> each) { return each->order; });
}

void Canvas::SetMatch(Match value) {
    match = value;
    FitScreen();
}

void Canvas::FitScreen() {
    const Vec2 pixelsPerUnit = Screen::Size() / Vec2(Screen::kReferenceWidth, Screen::kReferenceHeight);
    // Auto takes the smaller ratio, which leaves the other side at its reference length or longer.
    // A screen of 1080 x 2400 gives 1.5 and 1.875, so the width rules and the canvas becomes 720 x
    // 1600 units.
    const bool byWidth = match == Match::Auto ? pixelsPerUnit.x <= pixelsPerUnit.y : match == Match::Width;
    node->SetSize(Screen::Size() / (byWidth ? pixelsPerUnit.x : pixelsPerUnit.y));
    node->SetLocalScale(kWorldPerUnit);
}

InterfaceCamera Canvas::GetCamera() const {
    // Half the canvas's height in world units, so the view spans exactly the canvas: 1600 units
    // give 6.25.
    return {node->Size().y * kWorldPerUnit / 2};
}

PaintState Canvas::RootState() const {
    return {.view = GetCamera().WorldToScreenMatrix(), .clip = Rect{Vec2(0), Screen::Size()}};
}

namespace {

/// From a node's plane to the screen. Both cameras are orthographic, so three points tell it all.
struct Projection {
    explicit Projection(const Node& node) : Projection(node, node.GetInParents<Canvas>().Get()) {}
    Projection(const Node& node, const Canvas* canvas) {
        const auto project = [&](Vec3 local) {
            const Vec3 world = node.ToWorld(local);
            return canvas ? canvas->GetCamera().WorldToScreen(world) : Vec2(Camera::Main()->WorldToScreen(world));
        };
        // Projecting far points and dividing afterwards keeps rounding errors in the axes small.
        constexpr float kBaseline = 1024;
        origin = project(Vec3(0));
        axes = glm::mat2(project({kBaseline, 0, 0}) - origin, project({0, kBaseline, 0}) - origin) / kBaseline;
    }

    // So when the node is scaled to nothing or seen edge-on: the axes then have no inverse.
    bool IsFlat() const { return std::abs(glm::determinant(axes)) < 1e-8f; }
    Vec2 ToLocal(Vec2 screenPoint) const { return IsFlat() ? Vec2(0) : glm::inverse(axes) * (screenPoint - origin); }

    Vec2 origin;
    glm::mat2 axes;
};

}  // namespace

Vec2 ScreenToLocal(Handle<Node> node, Vec2 screenPoint) {
    return Projection(*node).ToLocal(screenPoint);
}

Vec2 LocalToScreen(Handle<Node> node, Vec2 localPoint) {
    const Projection projection(*node);
    return projection.origin + projection.axes * localPoint;
}

bool ContainsScreenPoint(Handle<Node> node, Vec2 screenPoint) {
    return ContainsScreenPoint(*node, screenPoint, node->GetInParents<Canvas>().Get());
}

bool ContainsScreenPoint(const Node& node, Vec2 screenPoint, const Canvas* canvas) {
    const Projection projection(node, canvas);
    // ToLocal() answers zero for a flat node, which could lie inside the rectangle, so flatness is
    // ruled out first.
    return !projection.IsFlat() && node.LocalRect().Contains(projection.ToLocal(screenPoint));
}

Rect ScreenRectOf(Handle<Node> node) {
    const Projection projection(*node);
    Mat4 matrix(projection.axes);
    matrix[3] = Vec4(projection.origin, 0, 1);
    return BoxAround(node->LocalRect(), matrix);
}

}  // namespace engine
