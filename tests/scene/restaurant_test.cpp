#include "support/restaurant_test.h"

#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/effects/build_effect_utils.h"
#include "economy/placed/build_area.h"
#include "economy/placed/combo_build.h"
#include "economy/placed/main_space.h"
#include "economy/purchases/purchases.h"
#include "engine/animation/world_skeleton.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/world/picking.h"
#include "framework/assets/pool_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/panels/mask_panel.h"
#include "scene/bubbles/ui_bb_node.h"
#include "scene/camera/screen_to_world_mgr.h"
#include "scene/helpers/local_common_util.h"
#include "scene/scene_taps.h"
#include "scene/widgets/wui_node.h"

namespace scene {
namespace {

using namespace economy;

class Restaurant : public drive::RestaurantTest {
protected:
    static Handle<BuildItem> Item(int id) {
        const BuildRef build = BuildMgr::GetUserBuildDataById(id);
        return MainSpace::Instance->ItemAt(build->type, build->pos - 1);
    }
    static int CountShader(Shader shader) {
        return static_cast<int>(
            std::ranges::count(Renderer::All(), shader, [](auto* each) { return each->material.shader; }));
    }
    static Vec2 OnScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); }

    /// The share of what lies straight above the box's middle, on the screen, where a tap opens the item's panel.
    static float Exposure(Handle<BuildItem> item, const BoxCollider& box) {
        constexpr int kSamples = 10;
        int reached = 0;
        for (int i = 0; i < kSamples; ++i) {
            const Vec3 point = box.center + Vec3(0, ((i + 0.5f) / kSamples - 0.5f) * box.size.y, 0);
            const Handle<BuildItem> hit = BuildAt(OnScreen(box.node->ToWorld(point)));
            const int area = item->MBuildDataModel()->areaIndex;
            reached += hit == item || (hit && area != kStallHallArea && hit->MBuildDataModel()->areaIndex == area);
        }
        return static_cast<float>(reached) / kSamples;
    }

    void ExpectEverythingTappable() {
        for (const Handle<BuildItem>& item : GetWorld().FindAll<BuildItem>()) {
            for (const Handle<BoxCollider>& box : item->node->GetAllInChildren<BoxCollider>()) {
                if (box->node->layer != TapLayer::kBuild) continue;
                EXPECT_GE(Exposure(item, *box), 0.3f) << box->node->Path();
            }
        }
        for (const Handle<BuildAreaItem>& area : BuildArea::Instance->areaItems) {
            const Handle<BuildAreaItem> hit = AreaAt(OnScreen(area->GetBoxTf()->Position()));
            const bool coversIt = hit && hit->type == BuildAreaItem::kMask &&
                                  std::ranges::count(BuildAreaMgr::GetAreaIdByMask(hit->id), area->id) > 0;
            EXPECT_TRUE(hit == area || coversIt) << area->id;
        }
    }
};

TEST_F(Restaurant, AStallAppearsBehindItsEffectWhileTouchesWait) {
    const Handle<BuildItem> stall = Item(APPConst::kcId);
    StallPurchase(APPConst::kcId).Grant();
    Wait(1.6);
    EXPECT_TRUE(InputBlock::IsAnyHeld());
    EXPECT_FALSE(stall->buildPos[0]->IsActiveInTree());
    Wait(0.2);
    EXPECT_TRUE(stall->buildPos[0]->IsActiveInTree());
    EXPECT_FALSE(InputBlock::IsAnyHeld() || BuildEffectUtils::Instance().IsSynchronised());

    StallPurchase(APPConst::slId).Grant();
    Wait(1.8);
    EXPECT_FALSE(Item(APPConst::slId)->lockObj->IsActive());
    EXPECT_FALSE(UIBBNode::Instance().GetUserBBItem(BBType::StallSign, APPConst::slId));
    EXPECT_TRUE(Item(APPConst::hbId)->lockObj->IsActive());
    EXPECT_TRUE(UIBBNode::Instance().GetUserBBItem(BBType::StallSign, APPConst::hbId)->node->IsActive());

    BuildMgr::UpgradeBuilding(APPConst::kcId, 2);
    Wait(2.3);
    EXPECT_FALSE(stall->buildPos[0]->IsActive());
    EXPECT_EQ(CountShader(Shader::Highlight), 1 + std::ssize(stall.As<BuildStall>()->GetSkeletonAniMRS()));
    BuildEffectUtils::Instance().CanelCGradientEff();
    EXPECT_EQ(CountShader(Shader::Highlight), 0);
}

TEST_F(Restaurant, AGhostLeavesNothingBehindAndBuyingMakesItReal) {
    const Handle<BuildItem> tables = Item(APPConst::ptSeatId), bins = Item(APPConst::ljtId);
    const int nodes = GetWorld().NodeCount();
    const auto drawn = Renderer::All().size();
    for (const Handle<BuildItem>& item : {tables, bins}) {
        BuildEffectUtils::Instance().PlayerCGradientEff(item->GetShowBuildMRS(5, 0), item->GetShowBuildMRS(5, 1));
        EXPECT_EQ(CountShader(Shader::Translucent), 1);
    }
    BuildEffectUtils::Instance().CanelCGradientEff();
    EXPECT_EQ(GetWorld().NodeCount(), nodes);
    EXPECT_EQ(Renderer::All().size(), drawn);

    BuildEffectUtils::Instance().PlayerCGradientEff({}, tables->GetShowBuildMRS(5, 1));
    BuildMgr::UpgradeComBuild(APPConst::ptSeatId, 5);
    EXPECT_EQ(CountShader(Shader::Translucent), 0);
    EXPECT_TRUE(tables->GetShowBuildMR(5, 1)->IsLive());
}

TEST_F(Restaurant, AnAreasBuildsAppearWhenItOpens) {
    const Handle<BuildAreaItem> toilets = BuildArea::Instance->areaItems.at(BuildArea::Instance->GetAreaIndex(6));
    EXPECT_FALSE(Item(APPConst::wcId)->node->IsActive());
    AreaPurchase(APPConst::kejAreaId).Grant();
    AreaPurchase(APPConst::wcAreaId).Grant();
    EXPECT_TRUE(Item(APPConst::wcId)->GetShowBuildMR(0, 1)->IsLive());
    EXPECT_FALSE(toilets->model->IsActive() || BuildArea::Instance->buildMaskItems[0]->node->IsActive());
    EXPECT_GT(LocalCommonUtil::GetEfficientByAreaId(APPConst::wcAreaId), 0);
}

TEST_F(Restaurant, ATablesDishesMatchItsLevel) {
    BuildMgr::UpgradeComBuild(APPConst::ptSeatId, 1, 3);
    const Handle<Node> table = LocalCommonUtil::GetComBuildTfByIdAndPos(APPConst::ptSeatId, 1);
    LocalCommonUtil::SendWUI(7, table, table->Id(), {APPConst::ptSeatId, 1}, Vec3(0));
    const auto meal = WUINode::Instance->GetCBBItem(7, table->Id()).As<RubbleFullItem>();
    for (int look = 0; look < 4; ++look) EXPECT_EQ(meal->nodeList[look]->IsActive(), look == 2);
    LocalCommonUtil::SendHideWUI(7, table->Id());
    EXPECT_FALSE(meal->node->IsActive());
}

TEST_F(Restaurant, TheSkinCountNeverOverrunsASlotWithFewerSkins) {
    BuildStall& stall = *MainSpace::Instance->stallList[0];
    std::string skins;
    for (const int last : {2, 2, 2, 2, 3, 0}) skins += std::to_string(stall.LoopSetSkin(last, 0));
    EXPECT_EQ(skins, "122120");
}

TEST_F(Restaurant, OnlyAShortTouchClearOfTheInterfaceIsATap) {
    struct Guest : Component, Tappable {
        bool OnSceneTap() override { return ++taps > 0; }
        int taps = 0;
    };
    MainSpace::Instance->node->SetActive(false);
    UIBBNode::Instance().RecycleAllBB();
    const Vec2 middle(360, 640);
    const Handle<Node> body = Node::Create("guest");
    body->layer = TapLayer::kGuest;
    body->SetPosition(Camera::Main()->ScreenToGround(middle));
    body->Add<BoxCollider>()->size = Vec3(5);
    const Handle<Guest> guest = body->Add<Guest>();

    Player().Drag(middle, middle + Vec2(14, 0));
    EXPECT_EQ(guest->taps, 1);
    Player().Drag(middle, middle + Vec2(15, 0));
    screens::GuideMgr::Instance().isGuideIng = true;
    BuildArea::Instance->node->SetActive(false);
    Player().TapAt(middle);
    screens::GuideMgr::Instance().isGuideIng = false;
    // This bubble goes when it is tapped, and mustn't pass the tap on.
    LocalCommonUtil::ShowBB(BBType::Collect, body, 1, Vec2(0, -2), 5);
    Tap("BuildCollect/body/collectBtn");
    EXPECT_EQ(guest->taps, 1);
}

TEST_F(Restaurant, TheHeartBeatsOnceASecondOfGameTime) {
    int beats = 0;
    Events().RegisterEvent(EventKey::CommonEvent, MainSpace::Instance, [&](auto&) { ++beats; });
    Wait(5.1);
    Time::SetScale(0);
    Wait(3);
    EXPECT_EQ(beats, 5);
}

TEST_F(Restaurant, LongEveryBuildAndAreaCanBeTappedAndEveryIdleAnimationPlays) {
    for (const int chapter : {1, 2}) {
        Travel(chapter);
        ExpectEverythingTappable();
        FillRestaurant();
        for (int level = 1; level <= kTopBuildLevel; ++level) {
            SCOPED_TRACE(fmt::format("chapter {} level {}", chapter, level));
            for (const BuildRef& stall : BuildMgr::GetAllUnlockStall()) BuildMgr::UpgradeBuilding(stall->id, level);
            Wait(25);
            for (const float zoom : {5.f, 20.f}) {
                Camera::Main()->orthographicSize = zoom;
                ExpectEverythingTappable();
            }
        }
    }
}

int CountNodes(const Node& root) {
    int count = 1;
    for (const Node* child : root.ChildList()) count += CountNodes(*child);
    return count;
}

/// Listeners, tweens, tasks, and the nodes outside the pools, which may grow with the crowd.
std::array<int, 4> Leftovers() {
    const int pooled = CountNodes(*PoolMgr::Instance().node) + CountNodes(*ScreenToWorldMgr::Instance().node);
    return {Events().ListenerCount(), TweenCount(), TaskCount(), GetWorld().NodeCount() - pooled};
}

TEST_F(Restaurant, LongTwentyChapterChangesLeaveNothingBehind) {
    std::vector<std::array<int, 4>> between;
    Scenes().onLoaded.Add(GetWorld(), [&](const std::string& name) {
        if (name == "Loading") between.push_back(Leftovers());
    });
    for (int change = 1; change <= 20; ++change) {
        // Each scene is left in the middle of a build and a camera move.
        BuildMgr::UpgradeBuilding(APPConst::kcId, 2);
        Events().TriggerEvent(EventKey::CameraFollow, MainSpace::Instance->node);
        Wait(0.5);
        Travel(1 + change % 2);
        ASSERT_FALSE(InputBlock::IsAnyHeld() || BuildEffectUtils::Instance().IsSynchronised());
    }
    EXPECT_EQ(between.at(19), between.at(3));
}

}  // namespace
}  // namespace scene
