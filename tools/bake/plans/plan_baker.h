// Bakes content/plans into the restaurants' scenes, and checks them. See docs/plans.md.
#pragma once

#include "bake/balance/table_sources.h"
#include "bake/plans/plan.h"

namespace bake {

/// Every file with a <plan> root. Broken ones become the bakery's complaints.
std::vector<Plan> ReadPlans(Bakery& bakery);
/// Their floors and walls, for the model baker.
std::vector<Element> ModelsOf(const std::vector<Plan>& plans);
/// Once the models have been baked.
void BakePlans(Bakery& bakery, const std::vector<Plan>& plans, const TableSources& tables);

}  // namespace bake
