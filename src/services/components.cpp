/*
 * Registers the component types of the offers, shop, rating, offline and attribution features with
 * the engine, by type and in one call. A new component of these features belongs in one of the
 * lists here, or content can't name it.
 */
#include "services/components.h"

#include "engine/world/registry.h"
#include "services/bridges/kochava_sdk_manager.h"
#include "services/offers/ad_spot_node.h"
#include "services/offers/ad_spot_panel.h"
#include "services/offers/publicize_panel.h"
#include "services/offline/off_line_panel.h"
#include "services/rating/praise_guide_panel.h"
#include "services/shop/daily_gift.h"

namespace services {

void RegisterServiceComponents() {
    Components().Add<KochavaConfiguration>();
    Components().Add<OffLinePanel, PraiseGuidePanel, GameMallPanel, DiamondPanel, DailyGiftItem>();
    Components()
        .Add<AdSpotNode, AdSpotItem, AdSpotBuffTime, AdSpotCSItem, AdEventItem, AdSpotPanel, AdDoubleIncomePanel>();
    Components().Add<PublicizePanel, PublicizeNode>();
}

}  // namespace services
