// One run of the scene editor: a scene is opened, changed by each option in turn, and saved. See docs/plans.md.
#pragma once

#include <optional>

#include "bake/markup/markup.h"
#include "bake/plans/plan.h"
#include "engine/world/template.h"

namespace edit {

using namespace engine;

class SceneEditor {
public:
    /// A file of nodes or a floor plan, relative to the project. The baked packages must be mounted.
    SceneEditor(const bake::Markup& markup, const std::filesystem::path& file);

    /// Carries out the options in order. An Error for one that it doesn't know or can't do.
    void Apply(std::span<const std::string> options);

    Handle<Node> Scene() const { return scene.Prototype(); }

private:
    void List() const;
    void Select(const std::string& path);
    /// "Component.field=value", on the selected node.
    void Set(std::string_view assignment);
    void DrawRoutes(const std::string& file);

    std::optional<bake::Plan> plan;
    Template scene;
    /// Commands run on it and on what is below it.
    Handle<Node> selected;
};

}  // namespace edit
