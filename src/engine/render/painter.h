// Collects flat things (images, glyphs, figures' parts, particles) into as few batches as their textures allow.
// The same calls serve the world, where they are tested against the furniture's depth, and the interface.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// Each of these holds until it is set again.
    void SetTransform(const Mat4& value) { transform = value; }
    void SetOpacity(float value) { opacity = value; }
    void SetMaterial(const Material& material);
    /// In screen pixels.
    void SetClip(std::optional<Rect> value) { clip = value; }
    const Mat4& GetTransform() const { return transform; }
    void ResetState();

    // A null texture is plain white. `uv.min` belongs to the bottom-left corner.

    void DrawQuad(const Texture* texture, const Rect& area, const Rect& uv, Color color);
    /// Bottom left, top left, top right, bottom right.
    void DrawQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const Rect& uv, Color color);
    void DrawQuad(const Texture* texture, const std::array<Vec3, 4>& corners, const Rect& uv, Color color);
    void DrawSprite(const Sprite& sprite, const Rect& area, Color color = {}) {
        DrawQuad(sprite.texture.get(), area, sprite.uv, color);
    }
    /// Three corners each.
    void DrawTriangles(const Texture* texture, std::span<const Corner> corners);
    /// From a field page, whose values rise towards a glyph's inside: covers where the value (0 to 1) is above
    /// `edge`, smoothed over one screen pixel. 0.5 is the glyph; draw a whole text at a lower edge first to outline it.
    void DrawGlyph(const Texture& page, const Rect& area, const Rect& uv, Color color, float edge = 0.5f);

    /// A field page's side, and the distance over which its values go from 0.5 to 0 or 1, in its pixels.
    static constexpr int kFieldPageSide = 1024, kFieldReach = 12;

    // What a back end reads.

    static constexpr int kTexturesPerBatch = 12;
    static constexpr std::uint8_t kNoTexture = 255;
    enum class Mode : std::uint8_t { Plain, Grey, Additive, Field };

    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color32 color;
        std::uint8_t texture;
        Mode mode;
        std::uint8_t whitening, edge;
    };
    struct Batch {
        std::size_t firstQuad = 0, quadCount = 0;
        std::array<const Texture*, kTexturesPerBatch> textures{};
        int textureCount = 0;
        std::optional<Rect> clip;
    };

    /// Four a quad.
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }
    /// Keeps its memory for the next frame.
    void Clear();

private:
    /// Counts one more quad, and returns a vertex with everything but its place.
    Vertex BeginQuad(const Texture* texture, Color color);
    void AddQuad(Vertex vertex, const std::array<Vec3, 4>& placed, const Rect& uv);
    Vec3 Place(Vec2 p) const { return Vec3(transform[0] * p.x + transform[1] * p.y + transform[3]); }
    std::array<Vec3, 4> Place(const Rect& area) const;
    Color32 Faded(Color color) const { return Color32::From(color.WithAlpha(color.a * opacity * materialOpacity)); }

    Mat4 transform{1};
    float opacity = 1, materialOpacity = 1;
    Mode mode = Mode::Plain;
    std::uint8_t whitening = 0;
    std::optional<Rect> clip;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace engine
