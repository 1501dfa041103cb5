/*
 * Turns each drawing call into quads of four finished vertices, with transform, opacity and
 * material already worked in. Only a new clip or a thirteenth texture starts another batch, so
 * changes of the other state cost nothing extra. Each quad begins with BeginQuad, which picks the
 * batch and the texture's slot, and its four vertices must follow before the next one begins.
 */
#include "engine/render/painter.h"

namespace engine {

void Painter::SetMaterial(const Material& material) {
    mode = material.IsGrey() ? Mode::Grey : material.shader == Shader::Additive ? Mode::Additive : Mode::Plain;
    whitening = ByteOf(material.Whitening());
    materialOpacity = material.Opacity();
}

void Painter::ResetState() {
    transform = Mat4(1);
    opacity = 1;
    clip.reset();
    SetMaterial({});
}

void Painter::Clear() {
    vertices.clear();
    batches.clear();
    ResetState();
}

Painter::Vertex Painter::BeginQuad(const Texture* texture, Color color) {
    // A texture that isn't there yet gives the count, which is the next free slot. With 3 textures
    // held, a new one gets slot 3; with 12 held it gets 12, which means full.
    const auto slotIn = [texture](const Batch& batch) {
        const auto first = batch.textures.begin();
        return static_cast<int>(std::find(first, first + batch.textureCount, texture) - first);
    };
    // Plain white needs no slot, so it never fills a batch.
    int slot = texture && !batches.empty() ? slotIn(batches.back()) : 0;
    if (batches.empty() || batches.back().clip != clip || slot == kTexturesPerBatch) {
        // Dividing by 4 is exact only because every earlier quad has all its vertices.
        batches.push_back({.firstQuad = vertices.size() / 4, .clip = clip});
        slot = 0;
    }
    Batch& batch = batches.back();
    if (texture && slot == batch.textureCount) batch.textures[batch.textureCount++] = texture;
    ++batch.quadCount;
    return {{}, {}, Faded(color), texture ? static_cast<std::uint8_t>(slot) : kNoTexture, mode, whitening, 0};
}

void Painter::AddQuad(Vertex vertex, const std::array<Vec3, 4>& placed, const Rect& uv) {
    // In the order of the corners: bottom left, top left, top right, bottom right.
    const Vec2 uvs[] = {uv.min, {uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}};
    for (int i = 0; i < 4; ++i) {
        vertex.position = placed[i];
        vertex.uv = uvs[i];
        vertices.push_back(vertex);
    }
}

std::array<Vec3, 4> Painter::Place(const Rect& area) const {
    const Vec3 origin = Place(area.min);
    // Two edges are enough because the transform has no perspective. A 2 by 3 area under the
    // identity has the edges (2, 0, 0) and (0, 3, 0).
    const Vec3 across = Vec3(transform[0]) * area.Width(), up = Vec3(transform[1]) * area.Height();
    return {origin, origin + up, origin + up + across, origin + across};
}

void Painter::DrawQuad(const Texture* texture, const Rect& area, const Rect& uv, Color color) {
    if (color.a * opacity > 0) AddQuad(BeginQuad(texture, color), Place(area), uv);
}

void Painter::DrawQuad(const Texture* texture, const std::array<Vec2, 4>& c, const Rect& uv, Color color) {
    // What can't be seen takes up no quad, slot or batch.
    if (color.a * opacity <= 0) return;
    AddQuad(BeginQuad(texture, color), {Place(c[0]), Place(c[1]), Place(c[2]), Place(c[3])}, uv);
}

void Painter::DrawQuad(const Texture* texture, const std::array<Vec3, 4>& corners, const Rect& uv, Color color) {
    std::array<Vec3, 4> placed;
    std::ranges::transform(corners, placed.begin(), [&](Vec3 corner) { return Transform(transform, corner); });
    AddQuad(BeginQuad(texture, color), placed, uv);
}

void Painter::DrawTriangles(const Texture* texture, std::span<const Corner> corners) {
    // One or two corners left over at the end are ignored.
    for (; corners.size() >= 3; corners = corners.subspan(3)) {
        Vertex vertex = BeginQuad(texture, {});
        // A quad whose last corner is doubled, so that everything shares one list of indices.
        for (const int i : {0, 1, 2, 2}) {
            vertex.position = Place(corners[i].position);
            vertex.uv = corners[i].uv;
            vertex.color = Faded(corners[i].color);
            vertices.push_back(vertex);
        }
    }
}

void Painter::DrawGlyph(const Texture& page, const Rect& area, const Rect& uv, Color color, float edge) {
    Vertex vertex = BeginQuad(&page, color);
    // Takes the place of the material's mode, so glyphs are neither greyed nor additive, though
    // whitening and opacity still apply.
    vertex.mode = Mode::Field;
    vertex.edge = ByteOf(edge);
    AddQuad(vertex, Place(area), uv);
}

}  // namespace engine
