/*
 * Opens a scene and carries out command-line options on it, strictly from left to right. Two
 * things pass from one option to the next: the scene, which edits change in memory, and the
 * selected node, which starts as the scene's root. Listing, setting and running work on the
 * selection, while saving and drawing routes take the whole scene. Nothing is written unless an
 * option asks for it, so a save holds just the changes made before it.
 */
#include "edit/scene_editor.h"

#include "bake/plans/plan_picture.h"
#include "bake/plans/plan_scene.h"
#include "bake/plans/walks.h"
#include "devtools/authoring/editor_menus.h"
#include "engine/world/fields.h"
#include "engine/world/registry.h"

namespace edit {
namespace {

/// A floor plan is kept as well, for its routes to be drawn.
Element SceneSource(const bake::Markup& markup, const std::filesystem::path& file, std::optional<bake::Plan>& plan) {
    Element source = markup.Load(file);
    // The plan stays empty here, and DrawRoutes later tells by that that there are no routes.
    if (source.tag != "plan") return source;
    std::set<std::string> missingModels;
    return bake::SceneSource(plan.emplace(bake::Plan::Read(source)), missingModels);
}

}  // namespace

// The order of the members matters: plan is declared before scene, so it already exists when
// SceneSource fills it, and selected comes last because it needs the scene.
SceneEditor::SceneEditor(const bake::Markup& markup, const std::filesystem::path& file)
    : scene(SceneSource(markup, file, plan)), selected(scene.Prototype()) {}

void SceneEditor::Apply(std::span<const std::string> options) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string& option = options[i];
        // Steps the loop's own index on, so the value isn't then taken for an option.
        const auto value = [&]() -> const std::string& {
            if (++i == options.size()) Fail("{} needs a value", option);
            return options[i];
        };
        if (option == "--list") {
            List();
        } else if (option == "--select") {
            Select(value());
        } else if (option == "--set") {
            Set(value());
        } else if (option == "--run") {
            devtools::RunCommand(selected, value());
        } else if (option == "--save") {
            WriteFile(value(), AsBytes(bake::Markup::Print(SaveNodes(*Scene()))));
        } else if (option == "--routes") {
            DrawRoutes(value());
        } else {
            Fail("there is no option {}", option);
        }
    }
}

void SceneEditor::List() const {
    for (const Handle<Component>& component : selected->GetAllInChildren<Component>(Search::IncludeHidden)) {
        for (const devtools::EditorCommand& command : devtools::MenuOf(*component)) {
            fmt::print("{}\t{}\t{}\n", component->node->Path(), Components().NameOf(*component), command.label);
        }
    }
}

void SceneEditor::Select(const std::string& path) {
    selected = detail::ResolveOne("@" + path, *Scene());
}

// Splits at the first dot and the first equals sign: "Light.range=2.5" gives Light, range and 2.5,
// and later dots or signs belong to the value.
void SceneEditor::Set(std::string_view assignment) {
    const std::size_t dot = assignment.find('.'), equals = assignment.find('=');
    // A missing dot is npos, which is greater than any position, so this refuses it as well.
    if (equals == assignment.npos || dot > equals) Fail("--set takes Component.field=value");
    const std::string type(assignment.substr(0, dot)), name(assignment.substr(dot + 1, equals - dot - 1));
    const Component::Factory factory = Components().Find(type);
    if (!factory) Fail("no component called {} is registered", type);

    const auto& components = selected->ComponentList();
    const auto found = std::ranges::find(components, factory, &Component::GetFactory);
    // The first component of that type is changed; if the node has none, one is attached.
    Fields fields = FieldsOf(found == components.end() ? selected->Attach(factory) : **found);
    // Reading the other fields again would set them to their defaults.
    std::erase_if(fields.list, [&](const Fields::Field& field) { return field.name != name; });
    fields.Read({.tag = type, .attributes = {{name, std::string(assignment.substr(equals + 1))}}, .where = "--set"},
                *selected);
}

void SceneEditor::DrawRoutes(const std::string& file) {
    if (!plan) Fail("only a floor plan has routes to draw");
    // Finishing is done on a copy, so a later save still gets the scene as it was edited.
    const Template finished(SaveNodes(*Scene()));
    bake::FinishScene(finished.Prototype());
    const bake::Survey survey = bake::SurveyWalks(finished.Prototype(), plan->map, plan->chapter);
    // Problems are printed but don't stop the picture from being drawn.
    for (const std::string& problem : survey.problems) fmt::print("{}\n", problem);
    WriteFile(file, EncodePng(bake::DrawPlan(plan->map, survey)));
}

}  // namespace edit
