/*
 * Copies models into a scene and puts click boxes round them. A model's first mesh, hidden or not,
 * gives a box its place and size, and a model without one lends its own transform. InitBoxGrid
 * builds on this to replace a whole grid of boxes.
 */
#include "devtools/authoring/placing.h"

#include "engine/render/renderer.h"
#include "engine/world/picking.h"
#include "engine/world/template.h"
#include "scene/helpers/local_common_util.h"

namespace devtools {
namespace {

Handle<MeshRenderer> FirstMesh(Handle<Node> model) {
    return model->GetInChildren<MeshRenderer>(Search::IncludeHidden);
}

// Rotation and position are taken in the world but scale is local, so the new parent's own scale
// still applies on top.
void PlaceLike(Node& placed, const Node& pre, float scale) {
    placed.SetEuler(pre.Euler());
    placed.SetLocalScale(pre.LocalScale() * scale);
    placed.SetPosition(pre.Position());
}

}  // namespace

std::optional<Bounds> FirstMeshBounds(Handle<Node> model) {
    const Handle<MeshRenderer> mesh = FirstMesh(model);
    return mesh ? std::optional(mesh->WorldBounds()) : std::nullopt;
}

Handle<Node> PositionsUnder(Handle<Node> holder) {
    return scene::LocalCommonUtil::GetTfTyByChildNum(holder, 2);
}

// With isRemoveChild set, `pre` must not lie under `grid`: the children are destroyed before the
// copy is made.
Handle<Node> CreateNewPreToTargetTf(Handle<Node> grid, Handle<Node> pre, std::string_view name, bool isRemoveChild,
                                    float scale) {
    if (isRemoveChild) RemoveChild(grid);
    // An empty handle would make the copy a root of the world.
    const Handle<Node> copy = Instantiate(pre, *grid);
    copy->name += name;
    PlaceLike(*copy, *pre, scale);
    return copy;
}

// `scale` matters only when there is no mesh; otherwise the size comes from the mesh's bounds.
Handle<Node> CreateBoxByPre(Handle<Node> grid, Handle<Node> pre, std::string name, float scale, int layer) {
    const Handle<MeshRenderer> mesh = FirstMesh(pre);
    const Handle<Node> box = Node::Create(std::move(name), *grid);
    if (mesh) {
        box->SetPosition(mesh->WorldBounds().Center());
        box->SetEuler(mesh->node->Euler());
        box->SetLocalScale(mesh->WorldBounds().Size());
    } else {
        PlaceLike(*box, *pre, scale);
    }
    box->layer = layer;
    box->Add<BoxCollider>();
    return box;
}

void SetBoxInfo(Handle<Node> box) {
    box->SetLocalEuler({0, 225, 0});
    box->SetLocalScale(0.7f);
    box->tag = "Build";
    box->layer = kBuildLayer;
    box->SetActive(false);
}

void InitBoxGrid(Handle<Node> boxGrid, Handle<Node> positions) {
    RemoveChild(boxGrid);
    for (int p = 0; p < positions->ChildCount(); ++p) {
        // Every position needs a mesh at or below it. Box p is named after its index, so "0"
        // belongs to the first position.
        const Handle<Node> model = positions->Child(p)->GetInChildren<MeshRenderer>()->node;
        CreateBoxByPre(boxGrid, model, std::to_string(p), kModelScale, kBuildLayer);
    }
}

}  // namespace devtools
