/*
 * Turns a node path into a screen point where a tap would reach that node, or into the reason why
 * it can't. Paths are matched against the tree from the world's roots down, then points on a
 * candidate go through the hit tests, interface before colliders, and the first point whose hit
 * lies within the node is the answer. The explanation repeats those tests, so it means something
 * only once the search for a point has failed.
 */
#include "drive/targets.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspect.h"
#include "engine/ui/pointer.h"
#include "engine/world/picking.h"
#include "engine/world/world.h"

namespace drive {
namespace {

// Works backwards from the last name, so for "Panel/Button" a node Button must have a parent
// Panel. A name has to start at a slash or at the path's start: "MyButton" leaves "My" after
// Button and is refused. A slash at the front ties the path to a root.
bool PathEndsWith(Handle<Node> node, std::string_view path) {
    if (!node || !path.ends_with(node->name)) return false;
    path.remove_suffix(node->name.size());
    if (path.empty()) return true;
    if (!path.ends_with('/')) return false;
    path.remove_suffix(1);
    return path.empty() ? !node->Parent() : PathEndsWith(node->Parent(), path);
}

void Collect(const std::vector<Node*>& nodes, std::string_view path, std::vector<Handle<Node>>& found) {
    for (Node* node : nodes) {
        if (PathEndsWith(node, path)) found.emplace_back(node);
        // A match doesn't end the descent, as a node below it can match too.
        Collect(node->ChildList(), path, found);
    }
}

bool IsOnScreen(Vec2 point) {
    return Rect{Vec2(0), Screen::Size()}.Contains(point);
}

/// Points spread through the colliders at and below a node, the middle of each first.
std::vector<std::pair<Vec2, int>> ColliderSpots(Handle<Node> node) {
    // Fractions of the box's size from its centre, so 0.48 stays just inside a face at 0.5. Each
    // box gives 5 * 5 * 5 = 125 points.
    constexpr float kOffsets[] = {0, 0.3f, -0.3f, 0.48f, -0.48f};
    std::vector<std::pair<Vec2, int>> spots;
    const Handle<Camera> camera = Camera::Main();
    for (const Handle<BoxCollider>& box : node->GetAllInChildren<BoxCollider>()) {
        // With no camera the list stays empty, and so HitAt is never reached from here without
        // one.
        if (!camera || !box->IsLive()) continue;
        for (const float y : kOffsets) {
            for (const float z : kOffsets) {
                for (const float x : kOffsets) {
                    const Vec3 world = box->node->ToWorld(box->center + box->size * Vec3(x, y, z));
                    spots.emplace_back(camera->WorldToScreen(world), box->node->layer);
                }
            }
        }
    }
    return spots;
}

/// The game casts one ray for each layer, so only a collider on the same layer can be in the way.
Handle<Node> HitAt(Vec2 point, int layer) {
    if (const Handle<Node> widget = HitTestInterface(point)) return widget;
    const auto hit = Raycast(Camera::Main()->ScreenRay(point), std::numeric_limits<float>::max(), MaskOf(layer));
    return hit ? hit->node : nullptr;
}

/// As Path() gives it, with the place of a node that has no name.
std::string NamedPath(const Node& node) {
    const std::string own = node.name.empty() ? fmt::format("[{}]", node.SiblingIndex()) : node.name;
    return node.Parent() ? NamedPath(*node.Parent()) + "/" + own : own;
}

}  // namespace

std::vector<Handle<Node>> FindByPath(std::string_view path) {
    std::vector<Handle<Node>> found;
    Collect(GetWorld().Roots(), path, found);
    std::ranges::stable_partition(found, [](Handle<Node> node) { return node->IsActiveInTree(); });
    return found;
}

std::optional<Vec2> TryPointToTap(Handle<Node> node) {
    if (!node->IsActiveInTree()) return {};
    if (node->HasRect()) {
        if (const auto point = FindTapPoint(node)) return point;
    }
    for (const auto& [point, layer] : ColliderSpots(node)) {
        const Handle<Node> hit = IsOnScreen(point) ? HitAt(point, layer) : nullptr;
        if (hit && hit->IsWithin(node)) return point;
    }
    return {};
}

std::string WhyNot(Handle<Node> node) {
    if (!node->IsActiveInTree()) return "is hidden";
    const auto coveredBy = [](Handle<Node> cover) {
        return cover ? "is covered by " + NamedPath(*cover) : "takes no touches";
    };
    if (node->HasRect()) {
        const Vec2 middle = ScreenRectOf(node).Center();
        return IsOnScreen(middle) ? coveredBy(HitTestInterface(middle)) : "is off screen";
    }
    const auto spots = ColliderSpots(node);
    // Only the first point on screen is explained, though the search for a tap tried them all.
    for (const auto& [point, layer] : spots) {
        if (IsOnScreen(point)) return coveredBy(HitAt(point, layer));
    }
    return spots.empty() ? "takes no touches" : "is off screen";
}

Vec2 PointToTap(Handle<Node> node) {
    if (const auto point = TryPointToTap(node)) return *point;
    Fail("{} {}", node->Path(), WhyNot(node));
}

Vec2 PointToTap(std::string_view path) {
    const std::vector<Handle<Node>> matches = FindByPath(path);
    if (matches.empty()) Fail("there is no node \"{}\"", path);
    for (const Handle<Node>& node : matches) {
        if (const auto point = TryPointToTap(node)) return *point;
    }
    // None can be tapped, so this fails with the reason for the first match, which is a showing
    // one if there is any.
    return PointToTap(matches.front());
}

}  // namespace drive
