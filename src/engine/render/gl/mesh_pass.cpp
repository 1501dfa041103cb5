/*
 * Keeps the listed meshes in one vertex buffer, already moved to their places in the world, and
 * draws each group with at most one call for its solid and one for its blended triangles. Prepare
 * must run before Draw with the same list: it places and uploads what is new or has moved, and
 * rebuilds the indices if the selection changed. Draw then finds each group's indices by the
 * group's position in the list.
 */
#include "engine/render/gl/mesh_pass.h"

#include "engine/render/renderer.h"

namespace engine::gl {
namespace {

// A normal of zero means full light. Otherwise the light fades over a wide range: a face at right
// angles to it has a dot product of 0, which is 0.375 of the way from -0.45 to 0.75, and
// smoothstep makes that about 0.32 of the way from shaded to lit.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
uniform vec3 lightDirection, lit, shaded;
uniform float whitening, opacity;
out vec4 tone;

void main() {
    // The light wraps well round, which keeps shaded sides soft and round things round.
    float facing = smoothstep(-0.45, 0.75, dot(normal, lightDirection));
    vec3 light = dot(normal, normal) < 0.1 ? vec3(1) : mix(shaded, lit, facing);
    tone = vec4(mix(color.rgb * light, vec3(1), whitening), color.a * opacity);
    gl_Position = viewProjection * vec4(position, 1);
})";

// The colour leaves already multiplied by its alpha, so the blend function in force must expect
// that.
constexpr const char* kFragmentShader = R"(
in vec4 tone;
out vec4 result;

void main() {
    vec4 inside = clamp(tone, 0.0, 1.0);
    result = vec4(inside.rgb * inside.a, inside.a);
})";

constexpr std::size_t kLeastCapacity = 1 << 18;
// Keeps the groups apart in the list of what is wanted, so that a mesh passing from one group to
// the next counts as a change.
constexpr std::uint32_t kEndOfGroup = ~0u;

const MeshGeometry& GeometryOf(const Mesh& mesh) {
    // Mesh::Geometry fails at most once for each mesh, since it leaves empty geometry behind.
    // After this call the next one returns either the triangles or nothing to draw.
    Guarded([&] { mesh.Geometry(); });
    return mesh.Geometry();
}

}  // namespace

MeshPass::MeshPass() : program(kVertexShader, kFragmentShader) {
    buffers.Attribute(3, GL_FLOAT, false, sizeof(MeshVertex), offsetof(MeshVertex, position));
    buffers.Attribute(3, GL_BYTE, true, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    buffers.Attribute(4, GL_UNSIGNED_BYTE, true, sizeof(MeshVertex), offsetof(MeshVertex, color));
}

void MeshPass::Prepare(const DrawList& list) {
    buffers.Bind();
    if (!PlaceAll(list)) {
        // Starting over also frees the room of everything that is gone or out of sight.
        std::size_t needed = 0;
        for (const DrawList::MeshGroup& group : list.MeshGroups()) {
            for (const MeshRenderer* renderer : group.members) needed += GeometryOf(*renderer->mesh).vertices.size();
        }
        // Room for twice the need lets later meshes join without starting over soon: 300,000
        // vertices get room for 600,000, and 50,000 get the least, 262,144. It also means that the
        // second PlaceAll can't run out.
        capacity = std::max({capacity, 2 * needed, kLeastCapacity});
        glBufferData(GL_ARRAY_BUFFER, capacity * sizeof(MeshVertex), nullptr, GL_DYNAMIC_DRAW);
        used = 0;
        placedMeshes.clear();
        // After repacking, other meshes may have the same first vertices as before, so the old
        // list must not pass for a match.
        shown.clear();
        PlaceAll(list);
    }
    // A mesh that only moved keeps its vertices' positions in the buffer, so its indices still
    // hold.
    if (wanted != shown) RebuildIndices(list);
}

bool MeshPass::PlaceAll(const DrawList& list) {
    wanted.clear();
    for (const DrawList::MeshGroup& group : list.MeshGroups()) {
        for (const MeshRenderer* renderer : group.members) {
            Placed& placed = placedMeshes[renderer];
            // The map's key is a bare address, so the handle must lead back to this very renderer
            // before its entry is reused.
            if (placed.renderer.Get() != renderer || placed.mesh != renderer->mesh) {
                const std::size_t count = GeometryOf(*renderer->mesh).vertices.size();
                if (used + count > capacity) return false;
                // A changed mesh gets fresh room at the end; its old room stays taken until
                // Prepare starts over. Version 0 is there to make the check below upload it.
                placed = {const_cast<MeshRenderer*>(renderer), renderer->mesh, 0, static_cast<std::uint32_t>(used)};
                used += count;
            }
            if (placed.placeVersion != renderer->node->PlaceVersion()) Upload(*renderer, placed);
            // Place and mirroring in one number: first vertex 300 gives 600, or 601 if mirrored.
            // It has to follow Upload, which sets the mirroring.
            wanted.push_back(placed.firstVertex * 2 + placed.mirrored);
        }
        wanted.push_back(kEndOfGroup);
    }
    return true;
}

void MeshPass::Upload(const MeshRenderer& renderer, Placed& placed) {
    const Mat4& matrix = renderer.node->WorldMatrix();
    const float determinant = glm::determinant(Mat3(matrix));
    // The inverse transpose keeps normals upright on their faces under uneven scaling. A node
    // flattened to nothing along an axis has no inverse, so its normals stay unturned.
    const Mat3 turn = determinant == 0 ? Mat3(1) : glm::transpose(glm::inverse(Mat3(matrix)));
    scratch = placed.mesh->Geometry().vertices;
    for (MeshVertex& vertex : scratch) {
        vertex.position = Transform(matrix, vertex.position);
        // A zero normal has to come out of this as zero, or shadows and lamps would take on the
        // light.
        const Vec3 normal = Normalized(turn * Vec3(vertex.normal[0], vertex.normal[1], vertex.normal[2])) * 127.f;
        for (int axis = 0; axis < 3; ++axis) vertex.normal[axis] = static_cast<std::int8_t>(normal[axis]);
    }
    // Writes to the bound vertex buffer, which is why Prepare binds it first.
    glBufferSubData(GL_ARRAY_BUFFER, placed.firstVertex * sizeof(MeshVertex), scratch.size() * sizeof(MeshVertex),
                    scratch.data());
    placed.placeVersion = renderer.node->PlaceVersion();
    placed.mirrored = determinant < 0;
}

void MeshPass::RebuildIndices(const DrawList& list) {
    indices.clear();
    spans.clear();
    for (const DrawList::MeshGroup& group : list.MeshGroups()) {
        for (const auto part : {&MeshGeometry::solid, &MeshGeometry::blended}) {
            const std::size_t first = indices.size();
            for (const MeshRenderer* renderer : group.members) {
                const Placed& placed = placedMeshes[renderer];
                const std::size_t start = indices.size();
                // Indices in a mesh count from 0, so index 2 of a mesh placed at 300 becomes 302.
                for (const std::uint32_t i : placed.mesh->Geometry().*part) indices.push_back(placed.firstVertex + i);
                // Mirroring turns clockwise triangles the other way, and culling would then drop
                // their fronts. Swapping two corners turns them back: 4, 5, 6 becomes 5, 4, 6.
                for (std::size_t i = start; placed.mirrored && i < indices.size(); i += 3) {
                    std::swap(indices[i], indices[i + 1]);
                }
            }
            // Empty spans are kept too, because Draw counts on two for each group.
            spans.push_back({first, indices.size() - first});
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), GL_DYNAMIC_DRAW);
    shown = wanted;
}

void MeshPass::Draw(const DrawList& list, bool translucent) {
    const Lighting& lighting = list.lighting;
    const Vec3 direction = Normalized(lighting.direction);
    program.Use();
    buffers.Bind();
    glUniformMatrix4fv(program.Uniform("viewProjection"), 1, false, &list.viewProjection[0][0]);
    glUniform3fv(program.Uniform("lightDirection"), 1, &direction.x);
    glUniform3f(program.Uniform("lit"), lighting.lit.r, lighting.lit.g, lighting.lit.b);
    glUniform3f(program.Uniform("shaded"), lighting.shaded.r, lighting.shaded.g, lighting.shaded.b);

    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    for (const bool solid : {true, false}) {
        // Blended parts are tested against depth but don't write it, so a shadow or a pane hides
        // nothing drawn later. Depth writes are still off, and blending on, when Draw returns.
        glDepthMask(solid);
        solid && !translucent ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        for (std::size_t i = 0; i < list.MeshGroups().size(); ++i) {
            const DrawList::MeshGroup& group = list.MeshGroups()[i];
            // Group 3 has its solid span at 6 and its blended one at 7.
            const Span span = spans[2 * i + !solid];
            if ((group.opacity < 1) != translucent || span.count == 0) continue;
            // Only solid parts are whitened; a contact shadow would otherwise turn white.
            glUniform1f(program.Uniform("whitening"), solid ? group.whitening : 0);
            glUniform1f(program.Uniform("opacity"), group.opacity);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(span.count), GL_UNSIGNED_INT,
                           BufferOffset(span.first * sizeof(std::uint32_t)));
        }
    }
    glDisable(GL_CULL_FACE);
}

}  // namespace engine::gl
