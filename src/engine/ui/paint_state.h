// What a node hands down to its children while the interface is drawn.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

class Node;
class Painter;

struct PaintState {
    float opacity = 1;
    /// From the world to wherever the painter draws: the screen's pixels, or the world again.
    Mat4 view{1};
    /// In screen pixels. A canvas in the scene has none.
    std::optional<Rect> clip;

    void ScaleAbout(Vec3 worldPoint, float scale) {
        view[3] += view * Vec4(worldPoint * (1 - scale), 0);
        for (int axis = 0; axis < 3; ++axis) view[axis] *= scale;
    }
};

/// Draws a node and everything below it.
void PaintWidgets(const Node& node, Painter& painter, PaintState state);

/// The box around a transformed rectangle.
inline Rect BoxAround(const Rect& rect, const Mat4& matrix) {
    const Vec2 center(Transform(matrix, Vec3(rect.Center(), 0)));
    const Vec2 half = glm::abs(Vec2(matrix[0]) * rect.Width() / 2.f) + glm::abs(Vec2(matrix[1]) * rect.Height() / 2.f);
    return {center - half, center + half};
}

}  // namespace engine
