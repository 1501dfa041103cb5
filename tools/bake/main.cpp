// bake --project DIR --out DIR: turns DIR/content into the packages that the game loads.
#include "app/components.h"
#include "bake/bakery.h"
#include "bake/balance/icons.h"
#include "bake/balance/table_baker.h"
#include "bake/figures/figure_baker.h"
#include "bake/fonts/font_baker.h"
#include "bake/images/image_baker.h"
#include "bake/models/model_baker.h"
#include "bake/nodes/node_baker.h"
#include "bake/plans/plan_baker.h"
#include "bake/shared_packages.h"
#include "bake/sounds/sound_baker.h"
#include "bake/texts/text_baker.h"
#include "engine/world/world.h"

namespace bake {
namespace {

void BakeAll(Bakery& bakery) {
    // Any markup may name a text.
    const TextSources texts = ReadTexts(bakery);

    // Assets that need nothing but their sources.
    BakeSharedPackages(bakery);
    BakeFonts(bakery);
    BakeSounds(bakery);
    const std::vector<Plan> plans = ReadPlans(bakery);
    const BakedModels models = BakeModels(bakery, ModelsOf(plans));
    const BakedTables tables = BakeTables(bakery, models.icons);
    BakeTexts(bakery, texts, tables.texts);
    BakeImages(bakery);
    BakeFigures(bakery);
    bakery.Flush();

    // Trees of nodes, which may load those assets.
    BakeNodes(bakery);
    BakePlans(bakery, plans, tables.sources);
    bakery.Finish();

    // Checks on the finished packages.
    CheckModels(bakery, models);
    CheckNodes(bakery);
    CheckTableSprites(bakery, tables.sources);
    bakery.Flush();
}

}  // namespace
}  // namespace bake

int main(int count, char** arguments) {
    using namespace std::string_view_literals;
    if (count != 5 || arguments[1] != "--project"sv || arguments[3] != "--out"sv) {
        fmt::print(stderr, "usage: bake --project DIR --out DIR\n");
        return 2;
    }
    int status = 0;
    try {
        app::RegisterComponents();
        bake::Bakery bakery(arguments[2], arguments[4]);
        bake::BakeAll(bakery);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        status = 1;
    }
    engine::ResetEngine();
    return status;
}
