/*
 * Collects what one frame shows. Build empties the previous frame's lists, lets each renderer
 * submit itself, sorts the flat things from far to near and paints them into one painter, then has
 * the interface painted into another. The view matrix and forward axis are set before any renderer
 * submits, because culling and depth depend on them.
 */
#include "engine/render/draw_list.h"

#include "engine/platform/screen.h"
#include "engine/render/renderer.h"

namespace engine {

Signal<Painter&>& OnPaintInterface() {
    return Service<Signal<Painter&>>();
}

void DrawList::Build() {
    screenSize = Screen::Size();
    // Only the count is reset. The groups and their member lists keep their memory, and GroupFor
    // empties a list when it takes it again.
    groupCount = 0;
    sorted.clear();
    flats.Clear();
    interface.Clear();
    lighting = {.background = Color::Hex(0xfff7e8)};
    if (const Handle<Camera> camera = Camera::Main()) BuildWorld(*camera);
    OnPaintInterface().Raise(interface);
}

void DrawList::BuildWorld(const Camera& camera) {
    lighting = camera.lighting;
    viewProjection = camera.ViewProjection();
    forward = camera.node->Forward();
    for (Renderer* renderer : Renderer::All()) Guarded([&] { renderer->Submit(*this); });

    // Ties go by age, so that two figures on one spot don't flicker.
    std::ranges::sort(sorted, [](const Flat& a, const Flat& b) {
        // The depths are swapped to put the greatest first: 12 is painted before 8. A mesh's
        // decals at equal depth keep their order in its array.
        return std::tie(b.depth, a.order, a.decal) < std::tie(a.depth, b.order, b.decal);
    });
    for (const auto& [depth, order, renderer, decal] : sorted) {
        // Keeps the painter settings of one renderer from reaching the next.
        flats.ResetState();
        flats.SetTransform(renderer->node->WorldMatrix());
        flats.SetMaterial(renderer->material);
        if (decal) {
            flats.DrawQuad(decal->sprite->texture.get(), decal->corners, decal->sprite->uv, decal->color);
        } else {
            Guarded([this, flat = renderer] { flat->Paint(flats); });
        }
    }
}

int DrawList::DrawCalls() const {
    // Three mesh groups, four flat batches and two interface batches make 12.
    return static_cast<int>(2 * groupCount + flats.Batches().size() + interface.Batches().size());
}

bool DrawList::Sees(const Bounds& world) const {
    const Bounds seen = world.Transformed(viewProjection);
    // Tests x and y only, so depth never hides anything here.
    return seen.min.x < 1 && seen.max.x > -1 && seen.min.y < 1 && seen.max.y > -1;
}

DrawList::MeshGroup& DrawList::GroupFor(const Material& material) {
    for (MeshGroup& group : std::span(groups.data(), groupCount)) {
        if (group.whitening == material.Whitening() && group.opacity == material.Opacity()) return group;
    }
    // Growing may move the groups, so a returned reference holds only until the next call.
    if (groupCount == groups.size()) groups.emplace_back();
    MeshGroup& group = groups[groupCount++];
    group.whitening = material.Whitening();
    group.opacity = material.Opacity();
    group.members.clear();
    return group;
}

void DrawList::AddMesh(MeshRenderer& renderer) {
    GroupFor(renderer.material).members.push_back(&renderer);
    for (const Mesh::Decal& decal : renderer.mesh->decals) {
        const Vec3 middle = renderer.node->ToWorld((decal.corners[0] + decal.corners[2]) * 0.5f);
        // By the ground below it, as a figure is by its feet.
        const float depth = glm::dot(Vec3(middle.x, renderer.node->Position().y, middle.z), forward);
        // A larger bias lowers the depth, so the decal is painted later, over its neighbours.
        sorted.push_back({depth - renderer.sortBias, renderer.node->Id(), &renderer, &decal});
    }
}

void DrawList::AddFlat(Renderer& renderer) {
    const float depth = glm::dot(renderer.node->Position(), forward);
    sorted.push_back({depth - renderer.sortBias, renderer.node->Id(), &renderer, nullptr});
}

}  // namespace engine
