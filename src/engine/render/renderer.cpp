/*
 * Keeps the list of live renderers and lets each add itself to a frame's draw list if it is in
 * view. Meshes go in as meshes; the others go in as flat things, whose Paint is for later. A
 * sprite sheet moves on as it is painted, by the time since its last painting.
 */
#include "engine/render/renderer.h"

#include "engine/core/clock.h"
#include "engine/render/draw_list.h"
#include "engine/world/fields.h"

namespace engine {
namespace {

struct LiveRenderers {
    std::vector<Renderer*> list;
};

}  // namespace

const std::vector<Renderer*>& Renderer::All() {
    return Service<LiveRenderers>().list;
}

void Renderer::Bind(Fields& fields) {
    BIND(material, sortBias);
}

void Renderer::OnEnable() {
    liveIndex = static_cast<int>(All().size());
    Service<LiveRenderers>().list.push_back(this);
}

void Renderer::OnDisable() {
    auto* live = FindService<LiveRenderers>();
    if (!live || liveIndex < 0) return;
    // The last one fills the gap, so leaving takes the same time however long the list is, but the
    // order changes: A, B, C, D without B is A, D, C. The index is reset after this line, so that
    // the last one itself also ends at -1.
    live->list.back()->liveIndex = liveIndex;
    live->list[std::exchange(liveIndex, -1)] = live->list.back();
    live->list.pop_back();
}

void Renderer::Submit(DrawList& list) {
    if (list.Sees(WorldBounds())) list.AddFlat(*this);
}

void MeshRenderer::Bind(Fields& fields) {
    Renderer::Bind(fields);
    BIND(mesh);
}

Bounds MeshRenderer::LocalBounds() const {
    return mesh ? mesh->bounds : Bounds();
}

void MeshRenderer::Submit(DrawList& list) {
    // Goes by the reach, so a mesh stays while just its shadow or a decal is in view.
    if (mesh && list.Sees(mesh->reach.Transformed(node->WorldMatrix()))) list.AddMesh(*this);
}

void SpriteRenderer::Bind(Fields& fields) {
    Renderer::Bind(fields);
    BIND(sprite, color);
}

Vec2 SpriteRenderer::Cells() const {
    if (material.shader != Shader::Sheet) return Vec2(1);
    // At least one cell each way, as sizes are divided by this.
    return glm::max(glm::floor(Vec2(material.colCount, material.rowCount)), 1.f);
}

Rect SpriteRenderer::Area() const {
    if (!sprite) return {};
    // A 400 by 200 sheet of 4 columns and 2 rows shows a picture of 1 by 1 in the world.
    const Vec2 size = sprite->size / Cells() / kCanvasUnitsPerWorldUnit;
    return {-size * sprite->pivot, size * (1.f - sprite->pivot)};
}

Bounds SpriteRenderer::LocalBounds() const {
    return {Vec3(Area().min, 0), Vec3(Area().max, 0)};
}

int SpriteRenderer::CurrentCell() {
    // The clock is read even while paused, so the pause isn't made up for afterwards.
    const double passed = Time::Now() - std::exchange(sheetTime, Time::Now());
    if (material.pause == 0) sheetCells += passed * material.speed;
    if (material.stop != 0) sheetCells = 0;
    // Wraps round: 7.5 on a sheet of 6 cells is cell 1.
    return Saturate<int>(std::fmod(std::abs(sheetCells), Cells().x * Cells().y));
}

void SpriteRenderer::Paint(Painter& painter) {
    if (!sprite) return;
    const Vec2 cells = Cells();
    const int cell = CurrentCell(), columns = Saturate<int>(cells.x);
    const int row = cell / columns;
    // Cells count from the top left but uv from the bottom. With 4 columns and 2 rows, cell 5 is
    // in column 1 of the lower row, so its corner is (1, 0).
    const Vec2 corner(cell % columns, cells.y - 1 - static_cast<float>(row));
    painter.DrawQuad(sprite->texture.get(), Area(), sprite->UvPart(corner / cells, (corner + 1.f) / cells), color);
}

}  // namespace engine
