/*
 * Lays children out in equal cells. Column count and cell size both follow from the inner width,
 * so the preferred height and the arrangement agree on where lines break.
 */
#include "engine/ui/layout/grid_layout.h"

#include "engine/world/fields.h"

namespace engine {

void GridLayout::Bind(Fields& fields) {
    Layout::Bind(fields);
    BIND(cell, spacing, columns, justify);
}

// A line of n cells has n - 1 gaps, hence the extra spacing: a width of 320 with cells of 100 and
// gaps of 10 gives 330.01 / 110, so 3. The 0.01 absorbs rounding, and the result is at least 1
// because callers divide by it.
int GridLayout::ColumnsAt(float insideWidth) const {
    if (columns > 0) return columns;
    return cell.x > 0 ? std::max(1, static_cast<int>((insideWidth + spacing.x + 0.01f) / (cell.x + spacing.x))) : 1;
}

Vec2 GridLayout::CellAt(float insideWidth) const {
    const float width = cell.x > 0 ? cell.x : (insideWidth + spacing.x) / ColumnsAt(insideWidth) - spacing.x;
    return {width, cell.y > 0 ? cell.y : width};
}

float GridLayout::PreferredWidth() {
    const int across = columns > 0 ? columns : static_cast<int>(Items().size());
    return std::max(across * (cell.x + spacing.x) - spacing.x, 0.f) + padding.Total().x;
}

float GridLayout::PreferredHeight(float width) {
    const float insideWidth = width - padding.Total().x;
    const int across = ColumnsAt(insideWidth);
    // Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 lines.
    const int lines = (static_cast<int>(Items().size()) + across - 1) / across;
    return std::max(lines * (CellAt(insideWidth).y + spacing.y) - spacing.y, 0.f) + padding.Total().y;
}

void GridLayout::Arrange() {
    const Rect inside = Inside();
    const int across = ColumnsAt(inside.Width());
    const Vec2 size = CellAt(inside.Width());
    Vec2 step = size + spacing;
    // The last column ends at the right edge: 3 cells of 100 in a width of 340 step by (340 - 100)
    // / 2 = 120.
    if (justify == Align::Spread && across > 1) step.x = (inside.Width() - size.x) / (across - 1);

    const std::vector<Node*> items = Items();
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        const int line = i / across;
        const float lineWidth = (std::min(across, count - line * across) - 1) * step.x + size.x;
        const float left = inside.min.x + (inside.Width() - lineWidth) * ShareBefore(justify);
        Place(*items[i], {left + i % across * step.x, inside.max.y - line * step.y - size.y}, size);
    }
}

}  // namespace engine
