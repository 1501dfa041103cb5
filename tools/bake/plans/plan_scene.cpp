/*
 * Turns a plan's source into a finished scene in two steps. SceneSource swaps the plan's markers
 * for mesh and collider components in a copy of the source, measuring the baked meshes. Once that
 * source has been made into nodes, FinishScene runs the editor's commands on them to fill the
 * lists, then removes the tools and samples that the scene no longer needs.
 */
#include "bake/plans/plan_scene.h"

#include "devtools/authoring/editor_menus.h"
#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/world/fields.h"

namespace bake {
namespace {

constexpr const char* kBlockMesh = "plans/block";
/// A flat model, such as a floor, still needs something for a ray to enter.
constexpr float kThinnestBox = 0.04f;

// These run in the order given. Each is looked up by its exact label, so the odd spellings must
// stay as they are.
constexpr std::string_view kCommands[] = {"EditorFillData",     "InitBuildGrid",    "FillItem",
                                          "InitItem",           "SetStartTfs",      "SetEnterAndTackMeal",
                                          "SetRestAreaPq",      "SetComQueueTf",    "InitBuidStallDir",
                                          "SetBuyFoodQueque",   "SetQCD",           "SetdininerQueue",
                                          "SetDiningPath",      "InitDiningDirPos", "InitDiningSeatPos",
                                          "SetWcCommQueueGrid", "SetWCMulQueuePQ",  "SetWCIngGrid",
                                          "SetWcLineGrid",      "InitLeavePos",     "InitStallNav",
                                          "InitMNavBFS"};

AssetRef<Mesh> FindMesh(std::string_view reference) {
    const auto [package, name] = Assets().Resolve(reference);
    return package.Load<Mesh>(name);
}

// Turns the marker into a MeshRenderer. If its mesh is missing, the block mesh takes over and the
// node's scale is multiplied by the marker's block size: a scale of 2 2 2 and a block of 1 3 1
// give 2 6 2. The block size has to be read before the marker's attributes are replaced.
void FitModel(Element& marker, Element& node, std::set<std::string>& missing) {
    std::string mesh = marker.Get("mesh");
    if (!FindMesh(mesh)) {
        missing.insert(std::exchange(mesh, kBlockMesh));
        node.Set("scale", ToText(node.Get("scale", Vec3(1)) * marker.Get<Vec3>("block")));
    }
    marker.tag = "MeshRenderer";
    marker.attributes = {{"mesh", mesh}};
}

/// Around a mesh, or else between two corners.
Bounds BoxBounds(const Element& marker) {
    if (marker.Has("from")) {
        const Vec3 from = marker.Get<Vec3>("from"), to = marker.Get<Vec3>("to");
        return {glm::min(from, to), glm::max(from, to)};
    }
    const AssetRef<Mesh> mesh = FindMesh(marker.Get("mesh"));
    Bounds bounds = (mesh ? mesh : FindMesh(kBlockMesh))->bounds;
    const Vec3 scale = mesh ? Vec3(1) : marker.Get<Vec3>("block");
    bounds = {bounds.min * scale, bounds.max * scale};
    // A "top" can only lower the box: a mesh 3 high with a top of 2 gives 2, and a top of 5
    // changes nothing.
    bounds.max.y = std::min(bounds.max.y, marker.Get("top", bounds.max.y));
    return bounds;
}

// The bounds are measured first, because they come from the attributes that are replaced here.
// Each side is then at least kThinnestBox long, while the centre stays where it was.
void FitBox(Element& marker) {
    const Bounds bounds = BoxBounds(marker);
    marker.tag = "BoxCollider";
    marker.attributes = {{"center", ToText(bounds.Center())}, {"size", ToText(glm::max(bounds.Size(), kThinnestBox))}};
}

// Markers are changed in place, and a node's children are neither added nor removed, so the loop
// stays valid. It goes down only into children tagged "node".
void Fit(Element& node, std::set<std::string>& missing) {
    for (Element& child : node.children) {
        if (child.tag == "model-of") FitModel(child, node, missing);
        if (child.tag == "box-around") FitBox(child);
        if (child.tag == "node") Fit(child, missing);
    }
}

void RemoveSamples(Handle<Node> node) {
    devtools::RemoveChildSpl(node, "_cus");
    for (Node* child : node->ChildList()) RemoveSamples(child);
}

}  // namespace

Element SceneSource(const Plan& plan, std::set<std::string>& missing) {
    // A copy, so the plan itself keeps its markers.
    Element source = plan.scene;
    Fit(source, missing);
    return source;
}

void FinishScene(Handle<Node> scene) {
    // The tools report every list that they fill.
    const bool logged = IsLogEnabled();
    SetLogEnabled(false);
    for (const std::string_view label : kCommands) devtools::RunCommand(scene, label);
    SetLogEnabled(logged);

    // Only after the last command, since the commands are run on the scene with its tools still in
    // it.
    scene->Find("Authoring")->Destroy();
    RemoveSamples(scene->FindDeep("Routes"));
}

}  // namespace bake
