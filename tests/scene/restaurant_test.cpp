/*
 * Plays the restaurant scene from purchase to tap and checks the models, sounds, panels and touch
 * blocks that result. A typical test grants a purchase or upgrades a build, lets Wait or
 * Player().Frames run the effect, and reads the nodes on either side of a change. Tap tests aim
 * the camera at a collider, clear the bubbles and touch the point where its middle is drawn. Tests
 * whose names begin with Long sweep both chapters.
 */
#include "support/restaurant_test.h"

#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/effects/build_effect_utils.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/placed/build_area.h"
#include "economy/placed/build_express.h"
#include "economy/placed/build_other.h"
#include "economy/placed/combo_build.h"
#include "economy/placed/main_space.h"
#include "economy/placed/single_build_mgr.h"
#include "economy/purchases/purchases.h"
#include "engine/animation/world_skeleton.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/picking.h"
#include "framework/assets/pool_mgr.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/panels/mask_panel.h"
#include "framework/panels/ui_panel_manager.h"
#include "scene/bubbles/kinds/can_build_item.h"
#include "scene/bubbles/ui_bb_node.h"
#include "scene/camera/carmer_mgr.h"
#include "scene/camera/restaurant_camera.h"
#include "scene/camera/screen_to_world_mgr.h"
#include "scene/helpers/local_common_util.h"
#include "scene/scene_taps.h"
#include "scene/widgets/wui_node.h"

namespace scene {
namespace {

using namespace economy;

class Restaurant : public drive::RestaurantTest {
protected:
    // Positions in the build data count from one and those of ItemAt from zero, hence the
    // subtraction.
    static Handle<BuildItem> Item(int id) {
        const BuildRef build = BuildMgr::GetUserBuildDataById(id);
        return MainSpace::Instance->ItemAt(build->type, build->pos - 1);
    }
    static int CountShader(Shader shader) {
        return static_cast<int>(
            std::ranges::count(Renderer::All(), shader, [](auto* each) { return each->material.shader; }));
    }
    static Vec2 OnScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); }

    /// Looks at the middle of the box, taps it, and closes the panel that this must open.
    void ExpectTapOpens(const BoxCollider& box, std::string_view panel, float zoom) {
        const Handle<RestaurantCamera> camera = CarmerMgr::Instance().TouchCamera();
        const Vec3 middle = box.WorldBounds().Center();
        camera->SetZoom(zoom);
        camera->MMoveCamerToTargetPos(middle);
        // A bubble floating over the box could take the tap instead.
        UIBBNode::Instance().RecycleAllBB();
        Player().TapAt(OnScreen(middle));
        EXPECT_TRUE(UIMgr::IsShowing(panel)) << box.node->Path() << " at zoom " << zoom;
        // The panel may sit on either level, so both are cleared, and the second of waiting lets
        // it go before the next tap.
        UIPanelManager::Instance().HideUIByUILevel(UILevel::View);
        UIPanelManager::Instance().HideUIByUILevel(UILevel::Dialog);
        Wait(1);
    }

    void TapEveryBuild(float zoom) {
        for (const Handle<BuildItem>& item : GetWorld().FindAll<BuildItem>()) {
            const BuildRef build = item->MBuildDataModel();
            const Handle<BoxCollider> box = item->node->GetInChildren<BoxCollider>();
            if (box) ExpectTapOpens(*box, BuildUpgradeMgr::PanelFor(build, build->areaIndex).name, zoom);
        }
    }
};

TEST_F(Restaurant, AStallAppearsBehindItsEffectWhileTouchesWait) {
    const Handle<BuildItem> stall = Item(APPConst::kcId);
    StallPurchase(APPConst::kcId).Grant();
    Wait(1.6);
    // The stall shows between 1.6 and 1.8 seconds after the purchase. Until then touches are held,
    // and by 1.8 both the block and the effect's synchronised state have ended.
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
    Wait(2);
    // Two seconds into the upgrade the old model is off and the new one is drawn wholly in the
    // highlight shader; 0.3 later no renderer may be left in it.
    EXPECT_FALSE(stall->buildPos[0]->IsActive());
    EXPECT_EQ(CountShader(Shader::Highlight), std::ssize(stall->GetShowBuildMRS()));
    Wait(0.3);
    EXPECT_EQ(CountShader(Shader::Highlight), 0);
}

TEST_F(Restaurant, AStallsParcelLandsIsWorkedOnAndOpensInSoundUnderItsCover) {
    const Handle<AudioSource> source = MusicMgr::Instance().buildAudioSource;
    const auto heard = [&](const auto& build) {
        // Forgets the clip left from earlier, so the list holds only what this build sets off.
        source->clip = nullptr;
        build();
        std::vector<std::string> clips;
        // Looks after each frame, as a clip replaced between two looks would be missed. A clip is
        // noted when it differs from the last one noted, so one that stays for many frames counts
        // once.
        for (int frame = 0; frame < 150; ++frame) {
            if (source->clip && (clips.empty() || clips.back() != source->clip->name))
                clips.push_back(source->clip->name);
            Player().Frames(1);
        }
        return clips;
    };
    EXPECT_THAT(heard([] { StallPurchase(APPConst::kcId).Grant(); }),
                testing::ElementsAre("g_build_boxdown", "d_building_fix", "d_building_fix_finish"));
    EXPECT_THAT(heard([] { BuildMgr::UpgradeBuilding(APPConst::kcId, 2); }),
                testing::ElementsAre("d_building_fix", "d_building_fix_finish"));
}

TEST_F(Restaurant, AGhostLeavesNothingBehindAndBuyingMakesItReal) {
    const Handle<BuildItem> tables = Item(APPConst::ptSeatId), bins = Item(APPConst::ljtId);
    const int nodes = GetWorld().NodeCount();
    const auto drawn = Renderer::All().size();
    for (const Handle<BuildItem>& item : {tables, bins}) {
        // The arguments are a position and a level: the ghost goes from what stands at position 5
        // to its look at level 1. The second round's ghost replaces the first's, so the count
        // stays at 1 rather than reaching 2.
        BuildEffectUtils::Instance().PlayerCGradientEff(item->GetShowBuildMRS(5, 0), item->GetShowBuildMRS(5, 1));
        EXPECT_EQ(CountShader(Shader::Translucent), 1);
    }
    BuildEffectUtils::Instance().CanelCGradientEff();
    EXPECT_EQ(GetWorld().NodeCount(), nodes);
    EXPECT_EQ(Renderer::All().size(), drawn);

    // This time the ghost is up when the real upgrade arrives, which has to remove it and show the
    // lasting model in its place.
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
    // Each piece's share is cut to whole services, but none may go missing.
    const float exact = UIPanelComMgr::GetAllTime(APPConst::wcAreaId);
    // Cutting a share to a whole number loses less than 1, so the total falls short by less than
    // the number of pieces. Three shares of 2.5 would give 6, above 7.5 - 3 = 4.5; with a piece
    // missing they would give only 4.
    const auto pieces = static_cast<float>(BuildUpgradeMgr::GetOrderBuilds(APPConst::wcAreaId).size());
    EXPECT_GT(static_cast<float>(LocalCommonUtil::GetEfficientByAreaId(APPConst::wcAreaId)), exact - pieces);
}

TEST_F(Restaurant, FixedPiecesAndRestSeatsFollowTheirAreasAndSeats) {
    const BuildOther& pieces = *GetWorld().FindAll<BuildOther>().at(0);
    EXPECT_TRUE(pieces.ltHcong->IsActive());
    EXPECT_FALSE(pieces.btArea->IsActive());
    for (const int area : {APPConst::ltAreaId, APPConst::btAreaId}) AreaPurchase(area).Grant();
    EXPECT_FALSE(pieces.ltHcong->IsActive());
    EXPECT_TRUE(pieces.btArea->IsActive());

    // The purchases' own effects must be over before the hold caused by the new seat can be timed.
    Wait(5);
    ASSERT_FALSE(InputBlock::IsAnyHeld());
    const Handle<Node> seat = pieces.restArea->Child(0)->Child(3);
    // Switched off by hand so that the event has to bring it back. The touches held for it are
    // free again between 0.9 and 1.1 seconds later.
    seat->SetActive(false);
    Events().TriggerEvent(EventKey::RestAreaSeatNumUpdate, 3);
    EXPECT_TRUE(seat->IsActive());
    Wait(0.9);
    EXPECT_TRUE(InputBlock::IsAnyHeld());
    Wait(0.2);
    EXPECT_FALSE(InputBlock::IsAnyHeld());
}

TEST_F(Restaurant, AStallsExtraTouchFollowsItsLevelOnceTheNewModelShows) {
    const Handle<Node> extra = BuildExpress::Instance().buildAnis.at(0);  // 12005 at level 1
    StallPurchase(12005).Grant();
    // The extra is switched between 2.1 and 2.2 seconds after each change, not at the moment of
    // purchase. Level 1 brings it on; level 2 takes it away, but it stays in view until then.
    Wait(2.1);
    EXPECT_FALSE(extra->IsActive());
    Wait(0.1);
    EXPECT_TRUE(extra->IsActive());
    BuildMgr::UpgradeBuilding(12005, 2);
    Wait(2.1);
    EXPECT_TRUE(extra->IsActive());
    Wait(0.1);
    EXPECT_FALSE(extra->IsActive());
}

TEST_F(Restaurant, TheCapsuleMachineArrivesWithItsStall) {
    SingleBuildMgr& capsules = SingleBuildMgr::Instance();
    EXPECT_FALSE(capsules.gacha->IsActive());
    BuildMgr::UpgradeBuilding(APPConst::hxtId, 1);
    Events().TriggerEvent(EventKey::GachaBubble, true);
    EXPECT_TRUE(capsules.gacha->IsActive() && capsules.gacha->Child(3)->IsActive());
    EXPECT_TRUE(UIBBNode::Instance().GetUserBBItem(BBType::GachaAward, 0));
    Wait(1.3);
    EXPECT_FALSE(capsules.gacha->Child(3)->IsActive());
}

TEST_F(Restaurant, TheReceptionsSparkleStaysAtItsFirstLevelsBox) {
    const Handle<BuildItem> reception = Item(APPConst::zdtId);
    BuildMgr::UpgradeBuilding(APPConst::zdtId, 2);
    EXPECT_TRUE(reception->buildEff->IsActive());
    // Box 0 belongs to the first level. The comparison comes after the upgrade to 2, as a sparkle
    // that followed the level would show up here.
    EXPECT_LT(glm::distance(reception->buildEff->Position(), reception->GetNorBuildBoxByIndex(0)->Position()), 0.01f);
}

TEST_F(Restaurant, ATablesDishesMatchItsLevel) {
    BuildMgr::UpgradeComBuild(APPConst::ptSeatId, 1, 3);
    const Handle<Node> table = LocalCommonUtil::GetComBuildTfByIdAndPos(APPConst::ptSeatId, 1);
    LocalCommonUtil::SendWUI(7, table, table->Id(), {APPConst::ptSeatId, 1}, Vec3(0));
    const auto meal = WUINode::Instance->GetCBBItem(7, table->Id()).As<RubbleFullItem>();
    // Of four looks one is on: level 3 uses index 3 - 1 = 2.
    for (int look = 0; look < 4; ++look) EXPECT_EQ(meal->nodeList[look]->IsActive(), look == 2);
    const Handle<Image> dishes = meal->nodeList[2]->GetInChildren<Image>();
    // At 0.5 seconds the fade is under way; 1.1 in all finish it, so the item goes back to the
    // pool at full strength.
    Wait(0.5);
    EXPECT_GT(dishes->color.a, 0.2f);
    EXPECT_LT(dishes->color.a, 0.8f) << "a new one fades in";
    Wait(0.6);
    LocalCommonUtil::SendHideWUI(7, table->Id());
    EXPECT_FALSE(meal->node->IsActive());
    LocalCommonUtil::SendWUI(7, table, table->Id(), {APPConst::ptSeatId, 1}, Vec3(0));
    EXPECT_EQ(WUINode::Instance->GetCBBItem(7, table->Id()), meal);
    Wait(0.1);
    EXPECT_EQ(dishes->color.a, 1) << "one back from the pool appears at once";
}

TEST_F(Restaurant, TheSkinCountNeverOverrunsASlotWithFewerSkins) {
    BuildStall& stall = *MainSpace::Instance->stallList[0];
    std::string skins;
    // The answers fit a running count of 1, 2, 3, 1, 2, 3 cut to the last skin allowed: a limit of
    // 2 gives 1, 2, 2, 1, then 3 lets the 2 through, and 0 leaves only 0.
    for (const int last : {2, 2, 2, 2, 3, 0}) skins += std::to_string(stall.LoopSetSkin(last, 0));
    EXPECT_EQ(skins, "122120");
}

TEST_F(Restaurant, AStallWithTwoIdlesPlaysTheSecondEveryThirdTimeAfterAPause) {
    BuildMgr::UpgradeBuilding(APPConst::hxtId, 1);
    Wait(2);
    const WorldSkeleton& dish = *Item(APPConst::hxtId).As<BuildStall>()->sas[0];
    std::vector<double> starts;
    std::string plays;
    float last = 0;
    for (int frame = 0; frame < 90 * 60; ++frame) {
        Wait(1.0 / 60);
        // A clip time lower than at the previous frame means that the clip has started over, which
        // marks a new play. The first clip in the data is written as a, any other as b.
        if (dish.ClipTime() < last) {
            starts.push_back(frame / 60.0);
            plays += dish.CurrentClip() == dish.Data()->clips.at(0).name ? 'a' : 'b';
        }
        last = dish.ClipTime();
    }
    // The first play came at the first tick, before this began.
    EXPECT_THAT(plays, testing::StartsWith("abaabaab"));
    // Three to nine ticks, and a tick drops what runs over its second.
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const double gap = starts[i] - starts[i - 1];
        EXPECT_TRUE(gap > 2.9 && gap < 9.3) << gap;
    }
}

TEST_F(Restaurant, OnlyAShortTouchClearOfTheInterfaceIsATap) {
    struct Guest : Component, Tappable {
        bool OnSceneTap() override { return ++taps > 0; }
        int taps = 0;
    };
    // Takes away the builds and bubbles that could catch the touch before the guest does.
    MainSpace::Instance->node->SetActive(false);
    UIBBNode::Instance().RecycleAllBB();
    const Vec2 middle(360, 640);
    const Handle<Node> body = Node::Create("guest");
    body->layer = TapLayer::cSLayout;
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
    // One check covers three touches that must not count: the drag of 15 pixels, where 14 still
    // made a tap, the tap during a guide, and the tap on the bubble.
    EXPECT_EQ(guest->taps, 1);
}

TEST_F(Restaurant, ATapOnABuildClicksAndOneOnAnAreaOpensItsPanelSilently) {
    FillRestaurant();
    Wait(5);
    const auto clicked = [this](const Node& box, std::string_view panel) {
        // Opened before the tap, because the answer is read from the log, where the click shows up
        // as d_click.
        const LogCapture log;
        const Vec3 middle = box.Get<BoxCollider>()->WorldBounds().Center();
        CarmerMgr::Instance().TouchCamera()->MMoveCamerToTargetPos(middle);
        UIBBNode::Instance().RecycleAllBB();
        Player().TapAt(OnScreen(middle));
        EXPECT_TRUE(UIMgr::IsShowing(panel)) << box.Path() << " " << panel;
        UIPanelManager::Instance().HideUIByUILevel(UILevel::View);
        Wait(1);
        return log.Contains("d_click");
    };
    EXPECT_TRUE(clicked(*Item(APPConst::zdtId)->node->GetInChildren<BoxCollider>()->node, "ReceptionPanel"));
    int areas = 0;
    for (const Handle<BuildAreaItem>& area : BuildArea::Instance->areaItems) {
        const Handle<Node> box = area->GetBoxTf();
        const Vec3 middle = box->Get<BoxCollider>()->WorldBounds().Center();
        const Ray ray = Camera::Main()->ScreenRay(OnScreen(middle));
        // Only where nothing built stands in front of the floor.
        if (!box->IsActiveInTree() || Raycast(ray, 1000, MaskOf(TapLayer::buildLayout))) continue;
        EXPECT_FALSE(clicked(*box, BuildUpgradeMgr::PanelFor(nullptr, area->id).name)) << area->id;
        ++areas;
    }
    // Fails if the loop skipped each area, as then no silent tap was tried.
    EXPECT_GT(areas, 0);
}

TEST_F(Restaurant, TheHeartBeatsOnceASecondOfGameTime) {
    int beats = 0;
    Events().RegisterEvent(EventKey::CommonEvent, MainSpace::Instance, [&](auto&) { ++beats; });
    Wait(5.1);
    Time::SetScale(0);
    Wait(3);
    EXPECT_EQ(beats, 5);
}

TEST_F(Restaurant, LongATapOpensEachBuildsPanelAtEveryZoom) {
    for (const int chapter : {1, 2}) {
        Travel(chapter);
        // Run once with the restaurant as the chapter starts and once filled, since the panel
        // expected for a build may change when it is bought.
        for (const float zoom : {4.f, 12.f, 20.f}) TapEveryBuild(zoom);
        FillRestaurant();
        Wait(5);
        for (const float zoom : {4.f, 12.f, 20.f}) TapEveryBuild(zoom);
    }
}

TEST_F(Restaurant, APriceSignStandsBesideTheRoundButtonsNotUnderThem) {
    const Handle<Node> column = UIMgr::GetUI("MainPanel")->node->FindDeep("top_Rect");
    const Rect taken = ScreenRectOf(column);
    const Handle<Camera> camera = Camera::Main();
    const Handle<Node> target = Node::Create("target");
    const auto aimAt = [&](Vec2 screen) {
        // The camera is orthographic: the screen moves in proportion along its axes.
        const Vec3 origin = camera->ScreenToWorld(Vec3(screen, 1));
        target->SetPosition(origin + camera->node->Forward() * 10.f);
    };
    const auto sign = UIBBNode::Instance().ShowBB(BBType::StallSign, target, 12014, 1).As<CanBuildItem>();
    // Aims at the column's middle and just inside each edge, 10 pixels from the right and 5 from
    // the left, so the sign has to give way from either side.
    for (const float x : {taken.Center().x, taken.max.x - 10, taken.min.x + 5}) {
        aimAt({x, taken.Center().y});
        Wait(0.1);
        for (const auto& button : sign->node->GetAllInChildren<Button>()) {
            EXPECT_FALSE(ScreenRectOf(button->node).Overlaps(taken)) << "aimed at " << x;
        }
    }
    // Gone off the screen with its stall, it stays there.
    aimAt({-400, taken.Center().y});
    Wait(0.1);
    // A target 400 pixels left of the screen must not have its sign pulled back into view, so the
    // right edge of each button stays below 0.
    for (const auto& button : sign->node->GetAllInChildren<Button>()) EXPECT_LT(ScreenRectOf(button->node).max.x, 0);
    LocalCommonUtil::RecycleCBBData(BBType::StallSign, 12014);
}

TEST_F(Restaurant, LongEveryStallLevelHasTheAnimationsThatItsRulesPlay) {
    for (const int chapter : {1, 2}) {
        Travel(chapter);
        FillRestaurant();
        for (int level = 1; level <= kTopBuildLevel; ++level) {
            for (const BuildRef& stall : BuildMgr::GetAllUnlockStall()) BuildMgr::UpgradeBuilding(stall->id, level);
            // One wait serves all stalls of a level. It is longer than the upgrade effects and the
            // pauses between idles timed above, so each dish has had time to start a clip.
            Wait(25);
            for (const BuildRef& stall : BuildMgr::GetAllUnlockStall()) {
                const WorldSkeleton& dish = *Item(stall->id).As<BuildStall>()->sas[0];
                EXPECT_FALSE(dish.CurrentClip().empty() && dish.CurrentClip(5).empty()) << stall->id << ' ' << level;
            }
        }
    }
}

/// What a tap there would reach on the areas' layer: the area itself, or the cover over it. Answers how many it tried.
int ExpectEveryAreaHitWhereDrawn(float zoom) {
    int tried = 0;
    const Handle<RestaurantCamera> camera = CarmerMgr::Instance().TouchCamera();
    std::vector<Handle<BuildAreaItem>> items = BuildArea::Instance->areaItems;
    std::ranges::copy(BuildArea::Instance->buildMaskItems, std::back_inserter(items));
    for (const Handle<BuildAreaItem>& item : items) {
        const Handle<Node> box = item->GetBoxTf();
        if (!box->IsActiveInTree()) continue;
        const Vec3 middle = box->Get<BoxCollider>()->WorldBounds().Center();
        camera->SetZoom(zoom);
        camera->MMoveCamerToTargetPos(middle);
        // An update of zero seconds lets the world take in the camera's jump without moving time
        // on, before the point is worked out.
        GetWorld().Update(0);
        const Vec2 point(Camera::Main()->WorldToScreen(middle));
        const auto hit = Raycast(Camera::Main()->ScreenRay(point), 1000, MaskOf(TapLayer::buildAreaLayout));
        const Handle<BuildAreaItem> reached = hit ? hit->node->GetInParents<BuildAreaItem>() : nullptr;
        // A cover in front of an area is a fair answer; another area is not.
        const bool isCover = reached && reached->type != BuildAreaItem::kArea && reached->node->IsActiveInTree();
        EXPECT_TRUE(reached == item || isCover) << box->Path() << " at zoom " << zoom;
        ++tried;
    }
    return tried;
}

TEST_F(Restaurant, LongEveryAreaAndCoverIsHitWhereItIsDrawnAtEveryZoom) {
    for (const int chapter : {1, 2}) {
        Travel(chapter);
        for (const bool full : {false, true}) {
            if (full) FillRestaurant();
            // At least nine boxes must have been tried, or a sweep that skipped the inactive ones
            // could pass on next to nothing.
            for (const float zoom : {4.f, 12.f, 20.f}) EXPECT_GE(ExpectEveryAreaHitWhereDrawn(zoom), 9);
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
    // Starts below zero with the two pools' subtrees, which the sum over the roots then adds back.
    // Of 500 nodes with 120 and 30 in the pools, 350 remain.
    int nodes = -CountNodes(*PoolMgr::Instance().node) - CountNodes(*ScreenToWorldMgr::Instance().node);
    for (const Node* root : GetWorld().Roots()) nodes += CountNodes(*root);
    return {Events().ListenerCount(), TweenCount(), TaskCount(), nodes};
}

TEST_F(Restaurant, LongTwentyChapterChangesLeaveNothingBehind) {
    std::vector<std::array<int, 4>> between;
    // Counts at the loading scene, between two chapters, where whatever the old one failed to
    // release stands out.
    Scenes().onLoaded.Add(GetWorld(), [&](const std::string& name) {
        if (name == "Loading") between.push_back(Leftovers());
    });
    for (int change = 1; change <= 20; ++change) {
        // Each scene is left in the middle of a build and a camera move.
        BuildMgr::UpgradeBuilding(APPConst::kcId, 2);
        Events().TriggerEvent(EventKey::CameraFollow, MainSpace::Instance->node);
        Wait(0.5);
        Travel(1 + change % 2);
        // Breaking off the build and the camera move must also release the touches that they held.
        ASSERT_FALSE(InputBlock::IsAnyHeld() || BuildEffectUtils::Instance().IsSynchronised());
    }
    // Index 3 is the fourth change and 19 the twentieth, both from chapter 2 to 1, so like is
    // compared with like. The earlier changes are left out because things created on a first visit
    // may still add to the counts.
    EXPECT_EQ(between.at(19), between.at(3));
}

}  // namespace
}  // namespace scene
