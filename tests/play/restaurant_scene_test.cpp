/*
 * Casts rays along the main camera's view into the loaded restaurant and checks what they meet
 * first, in chapters 1 and 2. The fixture starts the game, waits until the scene is in and travels
 * if the parameter isn't 1. ExpectHit then aims through the middle of a box, looking only on that
 * box's own layer, and passes if the node hit lies within the expected owner.
 */
#include "economy/placed/build_area.h"
#include "economy/placed/combo_build.h"
#include "economy/placed/main_space.h"
#include "economy/purchases/purchases.h"
#include "engine/render/camera.h"
#include "engine/world/picking.h"
#include "framework/startup/scene_change_mgr.h"
#include "support/play_test.h"

namespace drive {
namespace {

using namespace economy;

constexpr int kBuildLayer = 13, kAreaLayer = 14;

/// The camera is orthographic, so what a ray through a point hits is the same at every zoom.
class RestaurantScene : public PlayTest, public testing::WithParamInterface<int> {
protected:
    RestaurantScene() {
        Start();
        WaitUntil([] { return MainSpace::Instance && !SceneChangeMgr::Instance().isLoading; });
        if (GetParam() != 1) Do(fmt::format("chapter {}", GetParam()));
        Wait(0.1);
    }

    // The ray starts 100 units before the point, against the view, and is 1000 long, so it meets
    // what stands in front of the point as well as what lies behind it. Null means that nothing on
    // these layers was hit.
    static Handle<Node> HitAt(Vec3 point, LayerMask layers) {
        const Vec3 forward = Camera::Main()->node->Forward();
        const std::optional<RayHit> hit = Raycast({point - forward * 100.f, forward}, 1000, layers);
        return hit ? hit->node : nullptr;
    }
    static Vec3 MiddleOf(Handle<Node> box) { return box->Get<BoxCollider>()->WorldBounds().Center(); }

    static void ExpectHit(Handle<Node> box, Handle<Node> owner) {
        const Handle<Node> hit = HitAt(MiddleOf(box), MaskOf(box->layer));
        EXPECT_TRUE(hit && hit->IsWithin(owner)) << box->Path() << " is behind " << (hit ? hit->Path() : "nothing");
    }
};

TEST_P(RestaurantScene, NothingCoversTheMiddleOfABuildingAtItsGrandest) {
    FillRestaurant();
    Wait(3);
    int boxes = 0;
    for (const Handle<BuildItem>& item : MainSpace::Instance->node->GetAllInChildren<BuildItem>()) {
        for (const Handle<BoxCollider>& box : item->node->GetAllInChildren<BoxCollider>()) {
            // ExpectHit looks only on the box's own layer, so a box on another layer would be
            // tested against the wrong neighbours; the test stops there instead.
            ASSERT_EQ(box->node->layer, kBuildLayer);
            ExpectHit(box->node, item->node);
            ++boxes;
        }
    }
    EXPECT_GE(boxes, 44) << "only the mirror and the railing have none";
}

TEST_P(RestaurantScene, CoversComeBeforeTheirAreasAndNoAreaLiesBehindTheStreetsBoxes) {
    const BuildArea& areas = *BuildArea::Instance;
    for (const Handle<BuildAreaItem>& mask : areas.buildMaskItems) {
        ExpectHit(mask->GetBoxTf(), mask->node);
        // A checked cover is switched off, or the rays for the areas below would stop at it.
        mask->node->SetActive(false);
    }
    for (const Handle<BuildAreaItem>& area : areas.areaItems) ExpectHit(area->GetBoxTf(), area->node);

    // A tap on any of these goes to the area behind it as well.
    std::vector<Handle<Node>> feet{Find("PublicityBox"), Find("SuggestionBox"), Find("gacha"), Find("mascotPos"),
                                   Find("offlinePos")};
    for (const Node* role : Find("guestsIn")->ChildList()) feet.push_back(role->Child(0)->Children().back());
    for (const Handle<Node>& foot : feet) {
        for (const float height : {0.f, 1.f, 2.f}) {
            EXPECT_FALSE(HitAt(foot->Position() + Vec3(0, height, 0), MaskOf(kAreaLayer)))
                << foot->Path() << " at " << height;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Chapter, RestaurantScene, testing::Values(1, 2));

}  // namespace
}  // namespace drive
