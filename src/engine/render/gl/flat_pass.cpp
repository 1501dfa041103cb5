/*
 * Draws a painter's quads in batches, each with its own textures and clip rectangle, through one
 * shader that handles pictures, distance fields, grey, additive and whitened quads. Draw uploads
 * the vertices, extends the shared index buffer if needed, then binds each batch's textures, which
 * are uploaded on first use or when their revision changes. Colours are multiplied by alpha
 * throughout, which the caller's blend function must match. Sweep has to run before textures are
 * looked up, since the cache is keyed by address.
 */
#include "engine/render/gl/flat_pass.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine::gl {
namespace {

// The uv is passed twice: the centroid copy keeps sampling inside the quad at multisampled edges,
// while evenAt is interpolated evenly and so gives steady derivatives.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 style;
uniform mat4 toClip;
uniform vec3 tint;
centroid out vec2 at;
centroid out vec4 tone;
flat out vec4 how;
out vec2 evenAt;

void main() {
    at = evenAt = uv;
    tone = vec4(color.rgb * tint * color.a, color.a);
    how = style;
    gl_Position = toClip * vec4(position, 1);
})";

// Samplers can only be indexed by constants, hence the chain of tests.
std::string FragmentShader() {
    std::string sample;
    // Writes one test per slot. A slot that matches none falls through to white, leaving the quad
    // its plain colour.
    for (int slot = 0; slot < Painter::kTexturesPerBatch; ++slot) {
        sample += fmt::format("    if (slot == {0}) return texture(pages[{0}], at, -0.5);\n", slot);
    }
    // The style holds the slot, the mode, the whitening and the field's edge level, in that order.
    // For a field, pixel is how much the value changes across one screen pixel: at one texel per
    // pixel it comes to 1 / (2 * kFieldReach), and its lower limit prevents division by zero.
    // Whitening mixes towards the alpha, which is white once multiplied. Additive clears the
    // alpha, so that blending keeps all of what lies behind.
    return fmt::format(R"(
uniform sampler2D pages[{}];
centroid in vec2 at;
centroid in vec4 tone;
flat in vec4 how;
in vec2 evenAt;
out vec4 result;

vec4 Sample(int slot) {{
{}    return vec4(1);
}}

void main() {{
    const int grey = 1, additive = 2, field = 3;
    int mode = int(how.y);
    vec4 texel = Sample(int(how.x));
    // From the scale, since the field itself is level along the middle of a thin stroke.
    float pixel = max(length(vec4(dFdx(evenAt), dFdy(evenAt))) * {:.3f}, 0.002);
    if (mode == field) texel = vec4(clamp((texel.r - how.w / 255.0) / pixel + 0.5, 0.0, 1.0));

    result = texel * tone;
    if (mode == grey) result.rgb = vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11)));
    result.rgb = mix(result.rgb, vec3(result.a), how.z / 255.0);
    if (mode == additive) result.a = 0.0;
}})",
                       Painter::kTexturesPerBatch, sample,
                       Painter::kFieldPageSide / (2 * std::sqrt(2.0) * Painter::kFieldReach));
}

/// Multiplied by alpha, so that filtering doesn't drag the colour of clear pixels into an edge.
void UploadPicture(const Texture& texture) {
    // One clear pixel, which is what gets uploaded unless ReadPixels replaces it.
    Bitmap bitmap(1, 1);
    Guarded([&] { bitmap = texture.ReadPixels(); });
    for (Color32& pixel : bitmap.pixels) {
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // Smaller levels than this would mix neighbours on the page.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);
    // Needs level 0 in place, and stops at the maximum level set above.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

void UploadField(const Texture& texture) {
    // Rows of single bytes are packed tightly. With the default alignment of 4, a row 6 wide would
    // be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 texture.Field().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void SetScissor(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // The clamp keeps the conversion to int in range, even for a clip with huge or infinite edges.
    const auto pixels = [](float value) { return RoundHalfEven(std::clamp(value, 0.f, 1e5f)); };
    const int left = pixels(clip->min.x), bottom = pixels(clip->min.y);
    glEnable(GL_SCISSOR_TEST);
    // Rounds the edges rather than the width, so that adjoining clips share a border: 10.4 to 20.6
    // becomes left 10, width 11. A negative width would be a GL error.
    glScissor(left, bottom, std::max(pixels(clip->max.x) - left, 0), std::max(pixels(clip->max.y) - bottom, 0));
}

}  // namespace

FlatPass::FlatPass() : program(kVertexShader, FragmentShader()) {
    using Vertex = Painter::Vertex;
    buffers.Attribute(3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
    buffers.Attribute(2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv));
    buffers.Attribute(4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
    // Reads four bytes starting at texture as plain numbers, not scaled to 0..1, so their order in
    // Vertex must match the shader's style.
    buffers.Attribute(4, GL_UNSIGNED_BYTE, false, sizeof(Vertex), offsetof(Vertex, texture));

    GLint units[Painter::kTexturesPerBatch];
    // Slot n reads texture unit n, as Draw binds them. The program remembers this, so once is
    // enough.
    for (int slot = 0; slot < Painter::kTexturesPerBatch; ++slot) units[slot] = slot;
    program.Use();
    glUniform1iv(program.Uniform("pages"), Painter::kTexturesPerBatch, units);
}

FlatPass::~FlatPass() {
    for (const auto& [texture, uploaded] : textures) glDeleteTextures(1, &uploaded.id);
}

void FlatPass::Sweep() {
    std::erase_if(textures, [](const auto& entry) {
        // A new texture may get the address of a dead one, so the old entry must go before it can
        // be mistaken for the new.
        if (entry.second.life.expired()) glDeleteTextures(1, &entry.second.id);
        return entry.second.life.expired();
    });
}

void FlatPass::BindTexture(const Texture& texture) {
    // A missing entry is created here with id 0 and revision -1, which leads to its first upload.
    Uploaded& uploaded = textures[&texture];
    if (uploaded.id == 0) glGenTextures(1, &uploaded.id);
    glBindTexture(GL_TEXTURE_2D, uploaded.id);
    if (uploaded.revision == texture.Revision()) return;

    uploaded.revision = texture.Revision();
    uploaded.life = texture.Life();
    texture.IsField() ? UploadField(texture) : UploadPicture(texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void FlatPass::ReserveQuads(std::size_t count) {
    if (count <= indexedQuads) return;
    // Doubling makes regrowth rare: a request for 100 quads stores indices for 200. Quad 1 gets 4,
    // 5, 6, 4, 6, 7.
    indexedQuads = 2 * count;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t quad = 0; quad < indexedQuads; ++quad) {
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), GL_STATIC_DRAW);
}

void FlatPass::Draw(const Painter& painter, const Mat4& toClip, Color tint) {
    const std::vector<Painter::Vertex>& vertices = painter.Vertices();
    if (vertices.empty()) return;
    program.Use();
    buffers.Bind();
    // The index buffer binding belongs to the vertex array, so this must follow Bind.
    ReserveQuads(vertices.size() / 4);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Painter::Vertex), vertices.data(), GL_STREAM_DRAW);
    glUniformMatrix4fv(program.Uniform("toClip"), 1, false, &toClip[0][0]);
    glUniform3f(program.Uniform("tint"), tint.r, tint.g, tint.b);
    glEnable(GL_BLEND);
    // Flats are already sorted and overlap softly, so they leave no depth behind. Clear turns
    // depth writing on again.
    glDepthMask(false);

    for (const Painter::Batch& batch : painter.Batches()) {
        for (int slot = 0; slot < batch.textureCount; ++slot) {
            glActiveTexture(GL_TEXTURE0 + slot);
            BindTexture(*batch.textures[slot]);
        }
        SetScissor(batch.clip);
        // Six indices of four bytes per quad: a batch starting at quad 10 begins at byte 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * batch.quadCount), GL_UNSIGNED_INT,
                       BufferOffset(6 * batch.firstQuad * sizeof(std::uint32_t)));
    }
    // A scissor left on would also cut later clears and copies.
    SetScissor(std::nullopt);
}

}  // namespace engine::gl
