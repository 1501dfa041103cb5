/*
 * Draws a model in software as the game's camera sees it and gives back a bitmap. A Photo gathers
 * premultiplied colors and depths on a grid three times finer than the picture each way. Draw
 * fills it with solid triangles, then blended ones, then decals from far to near; this order
 * matters because only solid triangles write depth. Develop averages the samples into pixels over
 * a background. DrawIcon runs the whole course, with Extent to fit the model into the picture.
 */
#include "bake/models/photo.h"

#include "bake/images/raster.h"

namespace bake {
namespace {

/// Each way, for every pixel.
constexpr int kSamples = 3;
constexpr int kEmojiSide = 128;

// A rotation's transpose is its inverse, so this takes points from the model's space to the
// camera's axes, where a smaller z is nearer.
Mat3 ViewOf(const Model& model) {
    return glm::transpose(RotationFromEuler({kCameraPitch, -model.turn, 0}));
}

Vec4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// Averages and blends must work on colors scaled by their alpha, or clear pixels would bleed their
// hidden color into the edges.
Vec4 Premultiplied(Vec4 color) {
    return {Vec3(color) * color.a, color.a};
}

Color32 Straight(Vec4 color) {
    if (color.a <= 0) return {};
    return Color32::From({color.r / color.a, color.g / color.a, color.b / color.a, color.a});
}

Vec4 Over(Vec4 top, Vec4 bottom) {
    return top + bottom * (1 - top.a);
}

Vec4 PixelAt(const Bitmap& picture, int x, int y) {
    const Color32 pixel = picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
    return Premultiplied(Channels(pixel.ToColor()));
}

Vec4 Sample(const Bitmap& picture, Vec2 uv) {
    // Pixel centers lie at halves. On a picture 4 wide, 0.5 lands at 1.5, an even mix of pixels 1
    // and 2. At 0 it lands at -0.5, where PixelAt repeats the border.
    const Vec2 point = uv * Vec2(picture.width, picture.height) - 0.5f, part = glm::fract(point);
    const glm::ivec2 at(glm::floor(point));
    const auto along = [&](int y) {
        return glm::mix(PixelAt(picture, at.x, y), PixelAt(picture, at.x + 1, y), part.x);
    };
    return glm::mix(along(at.y), along(at.y + 1), part.y);
}

/// The same light as the mesh pass's vertex shader.
Vec4 Lit(const MeshVertex& vertex, float turn, const Lighting& lighting) {
    const Vec3 normal = Normalized(Vec3(vertex.normal[0], vertex.normal[1], vertex.normal[2]));
    // Builder gives unlit vertices a zero normal; they keep their color as it is.
    if (normal == Vec3(0)) return Channels(vertex.color.ToColor());
    const float towards = glm::dot(RotationFromEuler({0, turn, 0}) * normal, Normalized(lighting.direction));
    // A value of -0.45 or less is fully shaded, 0.75 or more fully lit, and 0.15 lies halfway.
    return Channels(vertex.color.ToColor() *
                    Lerp(lighting.shaded, lighting.lit, glm::smoothstep(-0.45f, 0.75f, towards)));
}

}  // namespace

Rect Extent(const Model& model) {
    const Mat3 view = ViewOf(model);
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    const auto include = [&](Vec3 point) {
        const Vec2 seen(view * point);
        area = {glm::min(area.min, seen), glm::max(area.max, seen)};
    };
    for (const MeshVertex& vertex : model.geometry.vertices) include(vertex.position);
    for (const Mesh::Decal& decal : model.mesh.decals) std::ranges::for_each(decal.corners, include);
    return area;
}

// The buffers take their lengths from size, and depths from colors, so the members must be
// declared in this order.
Photo::Photo(int width, int height, Vec2 center, float pixelsPerUnit, const Lighting& lighting)
    : size(width * kSamples, height * kSamples),
      center(center),
      samplesPerUnit(pixelsPerUnit * kSamples),
      lighting(lighting),
      colors(static_cast<std::size_t>(size.x) * size.y, Vec4(0)),
      depths(colors.size(), std::numeric_limits<float>::max()) {}

Vec3 Photo::Project(const Mat3& view, Vec3 point) const {
    const Vec3 seen = view * point;
    return {(Vec2(seen) - center) * Vec2(samplesPerUnit, -samplesPerUnit) + Vec2(size) / 2.f, seen.z};
}

template <class Shade>
void Photo::Fill(const Corner& a, const Corner& b, const Corner& c, bool solid, const Shade& shade) {
    // In doubles, so that a sample on an edge falls in exactly one of the triangles that share it.
    const auto edge = [](glm::dvec2 from, glm::dvec2 to, glm::dvec2 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    // Samples sit a little off center, so that they seldom meet an edge exactly; such a hit would
    // count for both triangles and blend twice.
    const glm::dvec2 p(a.position), q(b.position), r(c.position), offCenter(0.50013, 0.50007);
    const double area = edge(p, q, r);
    // Drops triangles seen from behind, and those without any area before the division by it.
    if (area <= 0) return;

    // The limits differ so that a triangle outside the picture gives an empty loop: one that ends
    // at x = -5 runs from 0 to -1.
    const glm::ivec2 first(glm::clamp(glm::min(p, glm::min(q, r)), glm::dvec2(0), glm::dvec2(size)));
    const glm::ivec2 last(glm::clamp(glm::max(p, glm::max(q, r)), glm::dvec2(-1), glm::dvec2(size - 1)));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const glm::dvec2 point = glm::dvec2(x, y) + offCenter;
            const Vec3 weights(glm::dvec3(edge(q, r, point), edge(r, p, point), edge(p, q, point)) / area);
            if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
            const std::size_t index = static_cast<std::size_t>(y) * size.x + x;
            const float depth = glm::dot(weights, {a.position.z, b.position.z, c.position.z});
            // Equal depth still draws, so of two surfaces in one plane the later one wins.
            if (depth > depths[index]) continue;
            colors[index] = Over(shade(a.value * weights.x + b.value * weights.y + c.value * weights.z), colors[index]);
            if (solid) depths[index] = depth;
        }
    }
}

void Photo::DrawTriangles(const Model& model, bool solid) {
    const Mat3 view = ViewOf(model);
    const auto& indices = solid ? model.geometry.solid : model.geometry.blended;
    const auto corner = [&](std::size_t i) {
        const MeshVertex& vertex = model.geometry.vertices[indices[i]];
        return Corner{Project(view, vertex.position), Lit(vertex, model.turn, lighting)};
    };
    for (std::size_t i = 0; i < indices.size(); i += 3)
        Fill(corner(i), corner(i + 1), corner(i + 2), solid, Premultiplied);
}

void Photo::DrawDecal(const Mat3& view, const Mesh::Decal& decal, const Bitmap& picture) {
    constexpr Vec2 kPlaces[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    const Vec4 tint = Premultiplied(Channels(decal.color * lighting.flatTint));
    const auto corner = [&](int i) { return Corner{Project(view, decal.corners[i]), {kPlaces[i], 0, 0}}; };
    const auto shade = [&](Vec4 place) { return Sample(picture, Vec2(place)) * tint; };
    // Both ways round, since a decal shows from behind too.
    for (const auto& [second, third] : {std::pair(1, 2), {2, 3}, {2, 1}, {3, 2}}) {
        // Fill drops the two triangles that face away, so the picture isn't blended over itself.
        Fill(corner(0), corner(second), corner(third), false, shade);
    }
}

void Photo::Draw(const Model& model, const SpriteSource& sprites) {
    DrawTriangles(model, true);
    DrawTriangles(model, false);

    const Mat3 view = ViewOf(model);
    std::vector<Mesh::Decal> decals = model.mesh.decals;
    std::ranges::stable_sort(decals, std::greater(), [&](const Mesh::Decal& decal) {
        // Sorts by where the decal stands on the ground, without its height. The sum of opposite
        // corners is twice the middle, which leaves the order unchanged.
        return (view * ((decal.corners[0] + decal.corners[2]) * Vec3(1, 0, 1))).z;
    });
    for (const Mesh::Decal& decal : decals) {
        const std::string emoji = EmojiOf(decal);
        if (emoji.empty() && !sprites) continue;
        const Bitmap picture = emoji.empty() ? sprites(decal.spriteName) : RenderEmoji(emoji, kEmojiSide);
        if (!picture.pixels.empty()) DrawDecal(view, decal, picture);
    }
}

Bitmap Photo::Develop(Color background) const {
    Bitmap picture(size.x / kSamples, size.y / kSamples);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            Vec4 sum(0);
            for (int i = 0; i < kSamples * kSamples; ++i) {
                // Sample 5 of the 9 is row 1, column 2 of the pixel's block. If 3 of them hold an
                // opaque color and the rest are clear, the sum comes to an alpha of a third.
                sum += colors[static_cast<std::size_t>(y * kSamples + i / kSamples) * size.x +
                              static_cast<std::size_t>(x) * kSamples + i % kSamples];
            }
            picture.At(x, y) = Straight(Over(sum / float(kSamples * kSamples), Premultiplied(Channels(background))));
        }
    }
    return picture;
}

Bitmap DrawIcon(const Model& model, int side) {
    constexpr float kFill = 0.93f, kLinesPerSide = 96;
    const Rect area = Extent(model);
    // The longer side takes 93% of the picture: about 179 of 192 pixels, which leaves a margin of
    // nearly 7 at either end.
    Photo photo(side, side, area.Center(), kFill * side / std::max(area.Width(), area.Height()));
    photo.Draw(model);
    Bitmap icon = photo.Develop();
    Outline(icon, side / kLinesPerSide, kInk);
    return icon;
}

}  // namespace bake
