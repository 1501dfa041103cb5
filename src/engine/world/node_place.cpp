// A node's place in space and its rectangle.
#include "engine/world/node.h"

namespace engine {

void Node::MarkMoved() {
    // Below a dirty node everything is dirty already.
    if (matrixDirty) return;
    matrixDirty = true;
    for (Node* child : children) child->MarkMoved();
}

void Node::UpdateMatrix() const {
    const Vec3 origin = LocalPosition();
    if (parent) {
        // Asking the parent brings all the ancestors up to date first, so a clean node never lies
        // below a dirty one. MarkMoved relies on that when it stops early.
        const Mat4& above = parent->WorldMatrix();
        // Applies the parent's axes without its position, which is added just once, to the origin.
        const auto turn = [&](Vec3 v) { return above[0] * v.x + above[1] * v.y + above[2] * v.z; };
        for (int axis = 0; axis < 3; ++axis) matrix[axis] = turn(rotation[axis] * scale[axis]);
        matrix[3] = turn(origin) + above[3];
    } else {
        for (int axis = 0; axis < 3; ++axis) matrix[axis] = Vec4(rotation[axis] * scale[axis], 0);
        matrix[3] = Vec4(origin, 1);
    }
    matrixDirty = false;
    // Counts recalculations, not moves: several changes between two reads raise it by one.
    ++placeVersion;
}

void Node::SetLocalEuler(Vec3 degrees) {
    if (euler == degrees) return;
    euler = degrees;
    rotation = RotationFromEuler(degrees);
    MarkMoved();
}

void Node::SetLocalScale(Vec3 value) {
    if (scale == value) return;
    scale = value;
    MarkMoved();
}

void Node::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

void Node::SetEuler(Vec3 degrees) {
    const Mat3 inherited = parent ? parent->Rotation() : Mat3(1);
    // Under an unturned parent the angles are kept exactly as given.
    if (inherited == Mat3(1)) return SetLocalEuler(degrees);
    // The transpose of a rotation is its inverse. Asking for 90 degrees about z under a parent
    // already turned so gives a local turn of 0.
    SetLocalEuler(EulerFromRotation(glm::transpose(inherited) * RotationFromEuler(degrees)));
}

Vec3 Node::ToLocal(Vec3 world) const {
    Mat3 axes(WorldMatrix());
    // Flat things are often scaled to 0 in depth alone, which shouldn't lose their x and y.
    if (axes[2] == Vec3(0)) axes[2] = glm::cross(axes[0], axes[1]);
    if (glm::determinant(axes) == 0) return Vec3(0);
    return glm::inverse(axes) * (world - Position());
}

// Sizes are kept up to date at once, since they change rarely and every position depends on them.
void Node::RefreshRect() {
    // Comes before the early return, because new anchors or a new parent can move the node without
    // resizing it.
    MarkMoved();
    // In a parent 200 wide, anchors 0 and 1 with a delta of -20 give 180; equal anchors give the
    // delta itself.
    const Vec2 now = (parent ? parent->size * (anchorMax - anchorMin) : Vec2(0)) + sizeDelta;
    if (now == size) return;
    size = now;
    for (Node* child : children) child->RefreshRect();
    onLayoutChange.Raise();
    if (parent) parent->onLayoutChange.Raise();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    // The hasRect test lets the first call through even with the default values, so the flag gets
    // set.
    if (hasRect && anchorMin == min && anchorMax == max) return;
    hasRect = true;
    anchorMin = min;
    anchorMax = max;
    RefreshRect();
}

void Node::SetPivot(Vec2 value) {
    if (hasRect && pivot == value) return;
    hasRect = true;
    pivot = value;
    MarkMoved();
}

void Node::SetSizeDelta(Vec2 value) {
    if (hasRect && sizeDelta == value) return;
    hasRect = true;
    sizeDelta = value;
    RefreshRect();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Uses the size delta just set. Offsets of 10 and -10 with a pivot of 0.5 give a delta of -20
    // and a position of 10 - 10 = 0.
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void Node::Stretch() {
    // The pivot is left alone: with no size delta and no offset the node fills its parent whatever
    // the pivot.
    SetAnchors(Vec2(0), Vec2(1));
    SetSizeDelta(Vec2(0));
    SetAnchoredPosition3D(Vec3(0));
    SetLocalEuler(Vec3(0));
    SetLocalScale(1);
}

}  // namespace engine
