/*
 * Draws SVG and emoji into bitmaps with librsvg, Pango and cairo, and holds the pixel effects
 * applied afterwards. RenderShapes wraps markup in an <svg>, replaces its emoji with embedded
 * pictures from RenderEmoji, and passes the text to RenderSvg. Both renderers draw on a Surface,
 * whose Pixels turns cairo's premultiplied colours into the straight ones that the effects work
 * with.
 */
#include "bake/images/raster.h"

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include "bake/markup/markup.h"

namespace bake {
namespace {

// The deleter takes a void pointer, which fits both g_free and g_object_unref.
template <class T>
using GlibPointer = std::unique_ptr<T, void (*)(void*)>;

// Owns a cairo surface and its context. Copying is ruled out because the destructor releases both.
class Surface {
public:
    Surface(int width, int height) : width(width), height(height) {
        // Comes before anything is created, since a constructor that throws gets no destructor
        // call.
        if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::kMaxSide) {
            Fail("a picture can't be {} by {} pixels", width, height);
        }
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        context = cairo_create(surface);
    }
    Surface(const Surface&) = delete;
    ~Surface() {
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }

    Bitmap Pixels() const {
        // Cairo asks for a flush before its pixels are read directly.
        cairo_surface_flush(surface);
        // Rows of this format have no gap between them, as four bytes a pixel already meet cairo's
        // alignment, so one pointer can run through the whole picture.
        const auto* source = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
        Bitmap bitmap(width, height);
        for (Color32& pixel : bitmap.pixels) {
            const std::uint32_t argb = *source++, alpha = argb >> 24;
            const auto straight = [&](int shift) {
                // Undoes the premultiplication, rounded to nearest: 64 at alpha 128 gives (64 *
                // 255 + 64) / 128 = 128. The limit holds for a channel that exceeds its alpha.
                return static_cast<std::uint8_t>(std::min(((argb >> shift & 255) * 255 + alpha / 2) / alpha, 255u));
            };
            // Clear pixels are skipped, as they would divide by zero.
            if (alpha > 0) pixel = {straight(16), straight(8), straight(0), static_cast<std::uint8_t>(alpha)};
        }
        return bitmap;
    }

    cairo_t* context;

private:
    int width, height;
    cairo_surface_t* surface;
};

/// The SVG renderer draws emoji black, so they go in as pictures.
void EmbedEmoji(Element& element, float pixelsPerUnit) {
    for (Element& child : element.children) EmbedEmoji(child, pixelsPerUnit);
    if (element.tag != "emoji") return;

    const std::string text = element.Get("text"), outer = element.Get("transform", "");
    const float size = element.Get<float>("size");
    // Read before x and y are overwritten below. The emoji turns about its middle, because the
    // image is centred on 0, 0 and then moved.
    const std::string place = fmt::format("{} translate({} {}) rotate({})", outer, element.Get<float>("x"),
                                          element.Get<float>("y"), element.Get("rotate", 0.f));
    Bytes png;
    try {
        // Drawn at the size it will have in the output, so that it needn't be scaled again unless
        // a transform does so.
        png = EncodePng(RenderEmoji(text, RoundHalfEven(size * pixelsPerUnit)));
    } catch (const Error& error) {
        element.Refuse(error.what());
    }
    const GlibPointer<char> base64(g_base64_encode(png.data(), png.size()), g_free);
    element.tag = "image";
    element.Set("href", fmt::format("data:image/png;base64,{}", base64.get()));
    element.Set("transform", std::string(Trim(place)));
    for (const char* corner : {"x", "y"}) element.Set(corner, fmt::to_string(-size / 2));
    for (const char* side : {"width", "height"}) element.Set(side, fmt::to_string(size));
}

Color32 Over(Color32 above, Color32 below) {
    // Besides being quick, this covers two clear pixels, for which the division below would be 0 /
    // 0.
    if (above.a == 255 || below.a == 0) return above;
    const Color top = above.ToColor(), bottom = below.ToColor();
    // Half over half gives 0.5 + 0.5 * 0.5 = 0.75, and the top colour's share is 0.5 / 0.75, two
    // thirds.
    const float alpha = top.a + bottom.a * (1 - top.a);
    return Color32::From(Lerp(bottom, top, top.a / alpha).WithAlpha(alpha));
}

constexpr int kSolid = 128;

bool IsOnRim(const Bitmap& bitmap, int x, int y) {
    const auto solid = [&](int atX, int atY) {
        // Beyond the border the nearest pixel counts, so a shape cut off by the bitmap has no rim
        // along the cut.
        return bitmap.At(std::clamp(atX, 0, bitmap.width - 1), std::clamp(atY, 0, bitmap.height - 1)).a >= kSolid;
    };
    return solid(x, y) && !(solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1));
}

void StampDisc(Bitmap& mask, int middleX, int middleY, float radius) {
    const int reach = static_cast<int>(radius) + 1;
    for (int y = std::max(middleY - reach, 0); y <= std::min(middleY + reach, mask.height - 1); ++y) {
        for (int x = std::max(middleX - reach, 0); x <= std::min(middleX + reach, mask.width - 1); ++x) {
            // Fades over one pixel: with radius 3, a distance of 2.5 is covered fully, 3 by half
            // and 3.5 not at all.
            const float cover = Clamp01(radius + 0.5f - glm::length(Vec2(x - middleX, y - middleY)));
            // Taking the larger value keeps overlapping discs from adding up, which would harden
            // the soft edge.
            mask.At(x, y).a = std::max(mask.At(x, y).a, static_cast<std::uint8_t>(cover * 255));
        }
    }
}

}  // namespace

Bitmap RenderSvg(std::string_view svg, int width, int height) {
    const Surface surface(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const GlibPointer<RsvgHandle> handle(rsvg_handle_new_from_data(AsBytes(svg).data(), svg.size(), &error),
                                         g_object_unref);
    // The handle is null if the text can't be parsed; either failure leaves its message in error.
    if (handle && rsvg_handle_render_document(handle.get(), surface.context, &viewport, &error)) {
        return surface.Pixels();
    }
    // Copied first, because clearing the error frees the message.
    const std::string cause = error ? error->message : "unknown cause";
    g_clear_error(&error);
    Fail("can't draw the SVG: {}", cause);
}

Bitmap RenderShapes(const Element& drawing, const Rect& view, float pixelsPerUnit) {
    Element svg;
    svg.tag = "svg";
    svg.Set("xmlns", "http://www.w3.org/2000/svg");
    svg.Set("xmlns:xlink", "http://www.w3.org/1999/xlink");
    svg.Set("viewBox", fmt::format("{} {} {} {}", view.min.x, view.min.y, view.Width(), view.Height()));
    // Rounding to whole pixels can change the proportions slightly. Stretching to fit avoids a
    // clear strip at the side.
    svg.Set("preserveAspectRatio", "none");
    // Just the children are taken, so attributes on the drawing itself have no effect here.
    svg.children = drawing.children;
    EmbedEmoji(svg, pixelsPerUnit);
    const Vec2 pixels = view.Size() * pixelsPerUnit;
    try {
        return RenderSvg(Markup::Print(svg), RoundHalfEven(pixels.x), RoundHalfEven(pixels.y));
    } catch (const Error& error) {
        drawing.Refuse(error.what());
    }
}

Bitmap RenderEmoji(std::string_view emoji, int side) {
    // The font holds square pictures of 128 pixels on an em of 109.
    constexpr double kEmPerSide = 109.0 / 128;
    const Surface surface(side, side);
    const GlibPointer<PangoLayout> layout(pango_cairo_create_layout(surface.context), g_object_unref);
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_family_new("Noto Color Emoji"));
    // For a side of 128 this asks for an em of 109 pixels, in Pango's finer units.
    pango_attr_list_insert(attributes, pango_attr_size_new_absolute(RoundHalfEven(side * kEmPerSide * PANGO_SCALE)));
    // Without fallback, a character that the font lacks is counted as unknown below and not drawn
    // from another font.
    pango_attr_list_insert(attributes, pango_attr_fallback_new(false));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    // The length is passed because a string_view need not end in a null.
    pango_layout_set_text(layout.get(), emoji.data(), static_cast<int>(emoji.size()));

    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    // Text of several emoji shows by its width: for a side of 64 the limit is 98, which one
    // picture meets and two side by side exceed.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0 || ink.width == 0 || ink.width > side * 3 / 2 + 2) {
        Fail("\"{}\" is not one emoji of Noto Color Emoji", emoji);
    }
    // Centres the ink; subtracting its offset makes up for where the layout starts drawing.
    cairo_move_to(surface.context, (side - ink.width) / 2.0 - ink.x, (side - ink.height) / 2.0 - ink.y);
    pango_cairo_show_layout(surface.context, layout.get());
    return surface.Pixels();
}

void DrawOver(Bitmap& base, const Bitmap& layer, int left, int top) {
    // The loops cover just the overlap, so left and top may be negative and the layer may stick
    // out.
    for (int y = std::max(top, 0); y < std::min(top + layer.height, base.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + layer.width, base.width); ++x) {
            base.At(x, y) = Over(layer.At(x - left, y - top), base.At(x, y));
        }
    }
}

void Tint(Bitmap& bitmap, Color color) {
    for (Color32& pixel : bitmap.pixels) pixel = Color32::From(pixel.ToColor() * color);
}

void Silhouette(Bitmap& bitmap, Color color) {
    // Alphas multiply, so soft edges stay soft in the new colour.
    for (Color32& pixel : bitmap.pixels) pixel = Color32::From(color.WithAlpha(color.a * pixel.ToColor().a));
}

void Outline(Bitmap& bitmap, float pixels, Color color) {
    // Discs are stamped on a copy, so that the rim is judged by the untouched picture.
    Bitmap backing = bitmap;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // A half-covered pixel has the edge at its middle, a full one half a pixel further out.
            if (IsOnRim(bitmap, x, y)) StampDisc(backing, x, y, pixels + bitmap.At(x, y).ToColor().a - 0.5f);
        }
    }
    // Colours the discs and the copied picture alike, which leaves no gap under its half-clear
    // pixels once the original is drawn on top.
    Silhouette(backing, color);
    DrawOver(backing, bitmap);
    bitmap = std::move(backing);
}

}  // namespace bake
