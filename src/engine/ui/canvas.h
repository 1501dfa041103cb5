// The root of a tree of widgets that covers the screen, and the conversions between its points and the screen's.
#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Looks straight at the world's origin, where every canvas has its centre.
struct InterfaceCamera {
    /// Half the height of the view, in world units.
    float size = 5;

    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 worldPoint) const;
    Mat4 WorldToScreenMatrix() const;
};

/// Sizes and scales its own node. Its world is the interface's own, apart from the scene's.
class Canvas final : public Component {
public:
    /// The side that keeps its reference length. Auto chooses so that all 720 x 1280 units fit.
    enum class Match { Auto, Width, Height };

    static constexpr float kWorldPerUnit = 10.f / 1280;

    /// Higher is drawn later and touched first.
    void SetOrder(int value);

    Match GetMatch() const { return match; }
    void SetMatch(Match value);
    InterfaceCamera GetCamera() const;
    PaintState RootState() const;

    /// The live ones, back to front.
    static const std::vector<Handle<Canvas>>& All();

    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasList;
    void FitScreen();

    int order = 0;
    Match match = Match::Auto;
};

// These go through the node's canvas, or through the main camera for a node that stands in the scene.

/// Where a screen point lies on the node's plane, measured from its pivot.
Vec2 ScreenToLocal(Handle<Node> node, Vec2 screenPoint);
Vec2 LocalToScreen(Handle<Node> node, Vec2 localPoint = Vec2(0));
bool ContainsScreenPoint(Handle<Node> node, Vec2 screenPoint);
/// The same, for a walk down the tree that already knows the node's nearest canvas, which may be none.
bool ContainsScreenPoint(const Node& node, Vec2 screenPoint, const Canvas* canvas);
/// The box around its rectangle.
Rect ScreenRectOf(Handle<Node> node);

}  // namespace engine
