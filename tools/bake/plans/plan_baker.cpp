/*
 * Turns plan files into scene templates. The plans are read first so that their models can be
 * baked, and the scenes are built later from the same list, because fitting a scene looks up those
 * meshes. Each plan is read and baked inside its own Try, and what the checks find goes to
 * Complain under the place recorded in the plan's models.
 */
#include "bake/plans/plan_baker.h"

#include "bake/plans/plan_scene.h"
#include "bake/plans/scene_checks.h"
#include "bake/plans/walks.h"
#include "engine/world/template.h"

namespace bake {
namespace {

void BakePlan(Bakery& bakery, const Plan& plan, const TableSources& tables, std::set<std::string>& missingModels) {
    const Template draft(SceneSource(plan, missingModels));
    const Handle<Node> scene = draft.Prototype();
    FinishScene(scene);

    std::vector<std::string> problems = MissingPoints(scene, tables, plan.chapter);
    // The survey indexes straight into the scene's lists, so it runs only when none of them is
    // short. MisplacedBuildings doesn't use the survey and runs either way.
    if (problems.empty()) {
        const Survey survey = SurveyWalks(scene, plan.map, plan.chapter);
        problems = survey.problems;
        std::ranges::move(BuildingsInTheWay(scene, plan.map, survey.legs), std::back_inserter(problems));
        std::ranges::move(UnseenExits(scene), std::back_inserter(problems));
    }
    std::ranges::move(MisplacedBuildings(scene, tables, plan.chapter), std::back_inserter(problems));
    for (const std::string& problem : problems) bakery.Complain(fmt::format("{}: {}", plan.models.where, problem));

    const Bytes encoded = SaveNodes(*scene).Encode();
    // The encoded bytes are both the recipe and the output. The lambda holds copies of them and of
    // the name, so it needs nothing from the local draft.
    bakery.Add({.name = scene->name, .recipe = encoded, .run = [name = scene->name, encoded](Output& output) {
                    output.Add<Template>(name, name, encoded);
                }});
}

}  // namespace

std::vector<Plan> ReadPlans(Bakery& bakery) {
    std::vector<Plan> plans;
    for (const Path& file : bakery.Files("content/plans", ".xml")) {
        bakery.Try([&] {
            // The other files there are parts of plans, and mean nothing alone.
            if (Markup::Parse(ReadTextFile(bakery.Project() / file), file.string()).tag != "plan") return;
            plans.push_back(Plan::Read(bakery.markup().Load(file)));
        });
    }
    return plans;
}

std::vector<Element> ModelsOf(const std::vector<Plan>& plans) {
    std::vector<Element> models;
    models.reserve(plans.size());
    for (const Plan& plan : plans) models.push_back(plan.models);
    return models;
}

void BakePlans(Bakery& bakery, const std::vector<Plan>& plans, const TableSources& tables) {
    // Shared by all the plans, so a model that several of them lack is counted once.
    std::set<std::string> missingModels;
    for (const Plan& plan : plans) bakery.Try([&] { BakePlan(bakery, plan, tables, missingModels); });
    if (missingModels.empty()) return;
    // The set is sorted, so the name shown is the first in order: with three missing, it prints
    // that one and "2 more".
    fmt::print("warning: plain blocks stand in for {} and {} more models\n", *missingModels.begin(),
               missingModels.size() - 1);
}

}  // namespace bake
