/*
 * Places children one after another along one axis, with the same code for rows and columns.
 * Gather lists them, Measure settles widths and then heights, FitAlong shares out or takes back
 * room along the line, and Arrange positions the result. A row fits its widths before asking for
 * heights; a column fits its heights only in Arrange, where the room is known.
 */
#include "engine/ui/layout/line_layout.h"

#include "engine/world/fields.h"

namespace engine {

void LineLayout::Bind(Fields& fields) {
    Layout::Bind(fields);
    BIND(spacing, justify, align);
}

LineLayout::Slots LineLayout::Gather() const {
    Slots slots;
    for (Node* item : Items()) {
        if (along == 1 && item->Size().x == 0 && !IsStretched(*item, 0) && !IsFitted(*item, 0)) {
            // Must come before FitIfUnsized, which would otherwise turn the missing width into a
            // fitter.
            item->SetAnchors({0, item->AnchorMin().y}, {1, item->AnchorMax().y});
        }
        FitIfUnsized(*item);
        slots.push_back({item, Vec2(0)});
    }
    return slots;
}

float LineLayout::Extent(const Slots& slots, int axis) const {
    float extent = 0;
    for (const Slot& slot : slots) {
        extent = axis == along ? extent + slot.size[axis] : std::max(extent, slot.size[axis]);
    }
    // The empty check also keeps the unsigned size() - 1 from wrapping round.
    return axis == along && !slots.empty() ? extent + spacing * (slots.size() - 1) : extent;
}

void LineLayout::FitAlong(Slots& slots, float room) const {
    int growers = 0;
    float yielding = 0;
    for (Slot& slot : slots) {
        if (IsStretched(*slot.item, along)) {
            slot.size[along] = 0;
            ++growers;
        } else if (IsFitted(*slot.item, along)) {
            yielding += slot.size[along];
        }
    }
    // Stretched children count as 0 here: in a room of 300 with one fixed child of 100, two
    // stretched and gaps of 10, the spare 180 gives each 90.
    const float spare = room - Extent(slots, along);
    for (Slot& slot : slots) {
        if (IsStretched(*slot.item, along)) {
            slot.size[along] = std::max(spare, 0.f) / growers;
        } else if (spare < -0.01f && yielding > 0 && IsFitted(*slot.item, along)) {
            // Fitted children shrink in proportion: 120 and 80 that are 50 too long are scaled by
            // 1 - 50 / 200 = 0.75, to 90 and 60.
            slot.size[along] *= std::max(1 + spare / yielding, 0.f);
        }
    }
}

LineLayout::Slots LineLayout::Measure(float insideWidth) const {
    Slots slots = Gather();
    for (Slot& slot : slots) {
        slot.size.x = IsStretched(*slot.item, 0) ? insideWidth : WidthOf(*slot.item);
        if (along == 1 && IsFitted(*slot.item, 0)) slot.size.x = std::min(slot.size.x, insideWidth);
    }
    if (along == 0) FitAlong(slots, insideWidth);
    for (Slot& slot : slots) slot.size.y = HeightOf(*slot.item, slot.size.x);
    return slots;
}

float LineLayout::PreferredWidth() {
    Slots slots = Gather();
    for (Slot& slot : slots) slot.size.x = WidthOf(*slot.item);
    return Extent(slots, 0) + padding.Total().x;
}

float LineLayout::PreferredHeight(float width) {
    return Extent(Measure(width - padding.Total().x), 1) + padding.Total().y;
}

/// From the left or the bottom.
float LineLayout::ShareAcross(const Node& item) const {
    const float anchor = item.AnchorMin()[1 - along];
    if (anchor != 0.5f) return anchor;
    // y points up, so a row turns the share round to make Start the top.
    return along == 1 ? ShareBefore(align) : 1 - ShareBefore(align);
}

void LineLayout::Arrange() {
    const Rect inside = Inside();
    const Vec2 room = inside.Size();
    Slots slots = Measure(room.x);
    if (along == 1) FitAlong(slots, room.y);

    const float spare = room[along] - Extent(slots, along);
    const bool spread = justify == Align::Spread && slots.size() > 1;
    const float gap = spacing + (spread ? std::max(spare, 0.f) / (slots.size() - 1) : 0);
    // With too little room the spare is negative, and a centred line overflows equally at both
    // ends.
    float travelled = spare * ShareBefore(justify);
    for (auto& [item, size] : slots) {
        if (along == 0 && IsStretched(*item, 1)) size.y = room.y;
        if (along == 0 && IsFitted(*item, 1)) size.y = std::min(size.y, room.y);
        Vec2 corner = inside.min + (room - size) * ShareAcross(*item);
        // A column counts down from the top, less the child's height because Place wants the
        // bottom left corner.
        corner[along] = along == 0 ? inside.min.x + travelled : inside.max.y - travelled - size.y;
        Place(*item, corner, size);
        travelled += size[along] + gap;
    }
}

}  // namespace engine
