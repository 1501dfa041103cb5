/*
 * Paints a sprite, or plain colour without one, whole, in nine slices, as a partly filled bar or
 * as a radial sweep. Paint settles the area and the crop, and a Brush draws. The brush pairs each
 * area in the node's units with a part in fractions of the picture, which becomes texture
 * coordinates. Bars are cut by the crop and not squeezed, while a sweep builds its own triangles
 * and doesn't use it.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"
#include "engine/world/fields.h"

namespace engine {
namespace {

/// Draws parts of one sprite, or of plain colour, and leaves out what lies outside `crop`.
struct Brush {
    Painter& painter;
    const Sprite* sprite;
    Color color;
    Rect crop;

    const Texture* Page() const { return sprite ? sprite->texture.get() : nullptr; }
    Rect Uv(Vec2 from, Vec2 to) const { return sprite ? sprite->UvPart(from, to) : Rect(); }

    /// `part` is in fractions of the picture.
    void Patch(const Rect& area, const Rect& part) const {
        const Rect kept = area.Intersection(crop);
        // Also keeps the division by the area's size below from meeting a zero.
        if (kept.Width() <= 0 || kept.Height() <= 0) return;
        // Maps a point of the area to the same place in the part: if 40 of 100 units are kept, 40%
        // of the part is drawn.
        const auto fraction = [&](Vec2 point) { return part.min + (point - area.min) / area.Size() * part.Size(); };
        painter.DrawQuad(Page(), kept, Uv(fraction(kept.min), fraction(kept.max)), color);
    }

    void NineSlices(const Rect& area) const {
        // Elements 0 and 3 are the borders at the low x and y sides, 2 and 1 those at the high
        // sides.
        const Vec2 low(sprite->border[0], sprite->border[3]), high(sprite->border[2], sprite->border[1]);
        const Vec2 room = area.Size() / glm::max(low + high, 1e-3f);
        // One scale for both axes keeps the corners in shape. Borders of 20 and 20 in a width of
        // 30 give 0.75, so each takes 15; the limit of 1 stops them from growing in a large area.
        const float scale = std::min({room.x, room.y, 1.f});
        const Vec2 stops[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
        const Vec2 parts[] = {Vec2(0), low / sprite->size, 1.f - high / sprite->size, Vec2(1)};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                Patch({{stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y}},
                      {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
            }
        }
    }

    /// A fan from the middle to the rectangle's edge, an eighth of a turn at a time so that it meets the corners.
    void Sweep(const Rect& area, float turns, bool anticlockwise) const {
        const auto corner = [&](Vec2 fraction) {
            return Painter::Corner{area.min + area.Size() * fraction, Uv(fraction, fraction).min, color};
        };
        const auto onEdge = [&](float turn) {
            const Vec2 ray(std::sin(turn * 2 * kPi) * (anticlockwise ? -1 : 1), std::cos(turn * 2 * kPi));
            // Dividing by the longer part pushes the ray out to the rectangle: at an eighth of a
            // turn both parts are equal, which lands exactly on a corner.
            return corner(0.5f + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
        };
        constexpr float kEighth = 0.125f;
        // 0.3 turns make three triangles, the last from 0.25 to 0.3; 0 turns draw nothing.
        for (int i = 0; i * kEighth < turns; ++i) {
            const Painter::Corner slice[] = {corner(Vec2(0.5f)), onEdge(i * kEighth),
                                             onEdge(std::min((i + 1) * kEighth, turns))};
            painter.DrawTriangles(Page(), slice);
        }
    }
};

Rect FittedInto(const Rect& area, Vec2 shape) {
    // The tighter axis decides: a 50 by 50 shape in 200 by 100 has room for 4 and 2, so it becomes
    // 100 by 100, centred.
    const Vec2 room = area.Size() / glm::max(shape, 1e-3f);
    const Vec2 half = shape * std::min(room.x, room.y) / 2.f;
    return {area.Center() - half, area.Center() + half};
}

Rect Shortened(Rect area, int axis, float length, bool fromFarEnd) {
    // One side stays put and the other moves, so a reversed bar grows from its far end.
    fromFarEnd ? area.min[axis] = area.max[axis] - length : area.max[axis] = area.min[axis] + length;
    return area;
}

}  // namespace

void Image::Bind(Fields& fields) {
    Graphic::Bind(fields);
    BIND(sprite, fillMethod, fill, fillReversed, sliced, keepAspect, material);
}

void Image::SetSprite(AssetRef<Sprite> value) {
    if (sprite == value) return;
    // Swapping pictures of equal size, as an animation does, leaves the layouts alone.
    const bool resized = !sprite || !value || sprite->size != value->size;
    sprite = std::move(value);
    if (resized) PreferredSizeChanged();
}

void Image::SetNativeSize() {
    if (ShownSprite()) node->SetSize(ShownSprite()->size);
}

float Image::PreferredHeight(float width) const {
    if (!sprite) return 0;
    // With the aspect kept, a 100 by 50 sprite at a width of 200 wants a height of 100.
    return keepAspect && sprite->size.x > 0 ? width * sprite->size.y / sprite->size.x : sprite->size.y;
}

void Image::Paint(Painter& painter) {
    const Sprite* shown = ShownSprite().get();
    // An icon that is still to be given its picture.
    if (keepAspect && !shown) return;
    // The return above guarantees a sprite wherever the aspect is kept.
    Rect area = keepAspect ? FittedInto(node->LocalRect(), shown->size) : node->LocalRect();
    // NineSlices reads the sprite's border without a check, so plain colour must not get there.
    const bool inSlices = sliced && !keepAspect && shown && shown->border != Vec4(0);

    painter.SetMaterial(material);
    Brush brush{painter, shown, color, area};
    if (fillMethod == FillMethod::Radial) return brush.Sweep(area, Fill(), fillReversed);
    if (fillMethod != FillMethod::None) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        const float whole = area.Size()[axis], length = whole * Fill();
        // Only the crop is shortened here, so an unsliced picture is uncovered bit by bit at its
        // full size.
        brush.crop = Shortened(area, axis, length, fillReversed);
        // A sliced bar keeps its round end for as long as there is room for it.
        const float shortest = std::min(area.Size()[1 - axis], whole);
        // At 5% a bar of 200 by 20 has a length of 10, but its slices are laid out over 20 and the
        // crop cuts them at 10. At 50% they are laid out over 100, so the end cap sits at the
        // fill's edge.
        if (inSlices) area = Shortened(area, axis, std::max(length, shortest), fillReversed);
    }
    inSlices ? brush.NineSlices(area) : brush.Patch(area, {Vec2(0), Vec2(1)});
}

Tween tween::Fill(Handle<Image> image, float fill, float seconds) {
    return Value(
        image, [=] { return image->Fill(); }, [=](float value) { image->SetFill(value); }, fill, seconds);
}

}  // namespace engine
