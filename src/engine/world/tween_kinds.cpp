// The easing curves, and the tweens that move a node.
#include "engine/world/tween.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158f;

float InBack(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

// Four parabolas that meet at height 1. The width 2.75 and the factor 7.5625, its square, belong
// together: at t = 1 / 2.75 the first arc gives 1, and so does the second, as 0.25 + 0.75. Change
// one number and the curve jumps.
float OutBounce(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f / 2.75f, 0.9375f) : arc(2.625f / 2.75f, 0.984375f);
}

template <class T>
Tween Property(Handle<Node> node, T (Node::*get)() const, void (Node::*set)(T), T to, float seconds) {
    return tween::Value(
        node, [=] { return (*node.*get)(); }, [=](T value) { (*node.*set)(value); }, to, seconds);
}

/// Leaves the other axes to whoever else moves them.
template <class T>
Tween OneAxis(Handle<Node> node, T (Node::*get)() const, void (Node::*set)(T), int axis, float to, float seconds) {
    // Reads the whole vector again at each step, because a start value kept for the other axes
    // would undo what another tween has written to them since.
    const auto setAxis = [=](float coordinate) {
        T value = (*node.*get)();
        value[axis] = coordinate;
        (*node.*set)(value);
    };
    return tween::Value(
        node, [=] { return (*node.*get)()[axis]; }, setAxis, to, seconds);
}

Tween Turning(Handle<Node> node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 to, float seconds,
              tween::Turn turn) {
    // Shifts the start by whole turns, so that no axis travels more than 180 degrees. From 350 to
    // 10, round(-340 / 360) is -1, so the tween runs from -10 up to 10 instead of back through 340
    // degrees.
    const auto start = [=] {
        const Vec3 from = (*node.*get)();
        return turn == tween::Turn::Literal ? from : from + 360.f * glm::round((to - from) / 360.f);
    };
    return tween::Value(
        node, start, [=](Vec3 value) { (*node.*set)(value); }, to, seconds);
}

// Needs at least one point, which Path ensures by putting the node's own position first. Each span
// takes an equal share of progress whatever its length: with four points, progress 0.5 gives along
// = 1.5, halfway between points 1 and 2.
Vec3 AlongCurve(const std::vector<Vec3>& points, float progress) {
    const int last = static_cast<int>(points.size()) - 1;
    const float along = progress * static_cast<float>(last);
    // Stopping at last - 1 keeps progress 1 in the final span with t = 1. Progress beyond 0 to 1,
    // as the back curves give, runs on past the end spans, since t itself isn't clamped.
    const int span = std::clamp(static_cast<int>(along), 0, std::max(last - 1, 0));
    // The end points stand in for the neighbours they lack.
    const auto at = [&](int offset) { return points[std::clamp(span + offset, 0, last)]; };
    const Vec3 a = at(-1), b = at(0), c = at(1), d = at(2);
    const float t = along - static_cast<float>(span);
    // Gives exactly the curve's points at the joints: b at t = 0 and, as the terms cancel, c at t
    // = 1.
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends must be exact. OutExpo would stop at about 0.999, and tween::Value sets its target
    // unrounded when it receives 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    // The Out curves are the In curves mirrored, 1 - f(1 - t).
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - left * left * left * left;
        case Ease::OutQuint: return 1 - left * left * left * left * left;
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InBack: return InBack(t, kOvershoot);
        case Ease::OutBack: return 1 - InBack(left, kOvershoot);
        case Ease::InOutBack:
            // Each half is scaled down by 2, so the overshoot is widened to make up for part of
            // that. Both halves give 0.5 at the middle.
            return t < 0.5f ? InBack(2 * t, kOvershoot * 1.525f) / 2 : 1 - InBack(2 * left, kOvershoot * 1.525f) / 2;
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

namespace tween {

Tween Move(Handle<Node> node, Vec3 to, float seconds) {
    return Property(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween Move(Handle<Node> node, Axis axis, float to, float seconds) {
    return OneAxis(node, &Node::Position, &Node::SetPosition, axis, to, seconds);
}

Tween MoveLocal(Handle<Node> node, Vec3 to, float seconds) {
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween MoveLocal(Handle<Node> node, Axis axis, float to, float seconds) {
    return OneAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, axis, to, seconds);
}

Tween MoveAnchored(Handle<Node> node, Vec2 to, float seconds) {
    return Property(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween MoveAnchored(Handle<Node> node, Axis axis, float to, float seconds) {
    // Goes through the 3D position because the axis may be Z, which a Vec2 has no element for.
    return OneAxis(node, &Node::AnchoredPosition3D, &Node::SetAnchoredPosition3D, axis, to, seconds);
}

Tween Scale(Handle<Node> node, Vec3 to, float seconds) {
    return Property<Vec3>(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Scale(Handle<Node> node, float to, float seconds) {
    return Scale(node, Vec3(to), seconds);
}

Tween Scale(Handle<Node> node, Axis axis, float to, float seconds) {
    return OneAxis<Vec3>(node, &Node::LocalScale, &Node::SetLocalScale, axis, to, seconds);
}

Tween Resize(Handle<Node> node, Vec2 sizeDelta, float seconds) {
    return Property(node, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, seconds);
}

Tween Rotate(Handle<Node> node, Vec3 degrees, float seconds, Turn turn) {
    return Turning(node, &Node::Euler, &Node::SetEuler, degrees, seconds, turn);
}

Tween RotateLocal(Handle<Node> node, Vec3 degrees, float seconds, Turn turn) {
    return Turning(node, &Node::LocalEuler, &Node::SetLocalEuler, degrees, seconds, turn);
}

Tween Jump(Handle<Node> node, Vec3 to, float height, int hops, float seconds) {
    const auto begin = [=] {
        return [=, from = node->Position()](float t) {
            // The fraction restarts at 0 for each hop, and 4 * hop * (1 - hop) peaks at 1 halfway.
            // With two hops, t = 0.25 is at full height and t = 0.5 is back on the line. At t = 1
            // the fraction is 0, so the node lands on the target.
            const float hop = glm::fract(t * static_cast<float>(std::max(hops, 1)));
            node->SetPosition(Lerp(from, to, t) + Vec3(0, 4 * height * hop * (1 - hop), 0));
        };
    };
    return Make(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Path(Handle<Node> node, std::vector<Vec3> points, float seconds) {
    // The start point is read as the tween begins, so moves made during a delay count.
    return Make(node, seconds, [=] {
        std::vector<Vec3> curve = points;
        curve.insert(curve.begin(), node->Position());
        return [=](float t) { node->SetPosition(AlongCurve(curve, t)); };
    });
}

}  // namespace tween
}  // namespace engine
