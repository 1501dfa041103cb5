/*
 * Registers the economy's component types with the engine's component registry in a single call; a
 * new type that content names has to be added to one of these lists.
 */
#include "economy/components.h"

#include "economy/effects/build_eff_base.h"
#include "economy/placed/build_area.h"
#include "economy/placed/build_express.h"
#include "economy/placed/build_other.h"
#include "economy/placed/combo_build.h"
#include "economy/placed/main_space.h"
#include "economy/placed/single_build_mgr.h"
#include "economy/stars/star_rule.h"
#include "economy/stars/stars_view.h"
#include "economy/wallet/drop_coin.h"
#include "engine/world/registry.h"

namespace economy {

void RegisterEconomyComponents() {
    Components().Add<DropCoin, StarRule, StarsView, StarsHighLight>();
    Components().Add<MainSpace, BuildStall, BuildEquip, BuildAdorn, BuildChair, BuildAdornCom>();
    Components().Add<BuildArea, BuildAreaItem, BuildAreaMask, BuildOther, BuildExpress, SingleBuildMgr>();
    // The derived effects are listed beside their base because each sets its own playing time.
    Components().Add<BuildEffBase, BuildPutUpEff, BuildFlyMoneyItem>();
}

}  // namespace economy
