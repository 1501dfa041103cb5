/*
 * Paints the node's rectangle as two black quads that meet at its vertical centre line. Colour
 * never changes between corners, only alpha, which the triangles blend from point to point.
 */
#include "framework/widgets/graphic_color.h"

#include "engine/render/painter.h"
#include "engine/world/fields.h"

namespace framework {

void GraphicColor::Bind(Fields& fields) {
    BIND(_topAlpha, _midAlpha, _botAlpha);
}

void GraphicColor::Paint(Painter& painter) {
    const Rect area = node->LocalRect();
    const auto point = [](float x, float y, float alpha) { return Painter::Corner{{x, y}, Vec2(1), {0, 0, 0, alpha}}; };
    const auto bottomLeft = point(area.min.x, area.min.y, _botAlpha);
    const auto bottomMiddle = point(area.Center().x, area.min.y, _midAlpha);
    const auto bottomRight = point(area.max.x, area.min.y, _botAlpha);
    const auto topLeft = point(area.min.x, area.max.y, _topAlpha);
    const auto topMiddle = point(area.Center().x, area.max.y, _midAlpha);
    const auto topRight = point(area.max.x, area.max.y, _topAlpha);
    // Each half is two triangles that share a diagonal. Both middle points carry _midAlpha, so the
    // halves match along the seam.
    painter.DrawTriangles(nullptr, std::array{bottomLeft, topLeft, topMiddle, topMiddle, bottomMiddle, bottomLeft});
    painter.DrawTriangles(nullptr, std::array{bottomMiddle, topMiddle, topRight, topRight, bottomRight, bottomMiddle});
}

}  // namespace framework
