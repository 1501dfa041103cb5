/*
 * Answers taps on the scene, with one function for each kind of target. Each casts a ray from the
 * screen point into its own choice of layers and, where the hit may respond, opens a panel,
 * unlocks or upgrades something, collects money or passes the tap on. True means that the tap was
 * acted on.
 */
#include "scene/scene_taps.h"

#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/placed/build_area_item.h"
#include "economy/placed/build_item.h"
#include "engine/render/camera.h"
#include "engine/world/picking.h"
#include "framework/panels/ui_mgr.h"
#include "scene/props/cola_machine.h"
#include "scene/reviews/opinion_collection.h"
#include "screens/main/tutorial/guide_mgr.h"

namespace scene {
namespace {

using namespace economy;

constexpr float kReach = 1000;

// Sees only what is in `layers`; things in other layers don't block the ray.
Handle<Node> HitAt(Vec2 point, LayerMask layers) {
    const auto hit = Raycast(Camera::Main()->ScreenRay(point), kReach, layers);
    return hit ? hit->node : nullptr;
}

template <class Item>
Handle<Item> ItemOf(Handle<Node> hit) {
    return hit ? hit->GetInParents<Item>() : nullptr;
}

/// A plot answers only once it is its turn.
bool AnswersTaps(const BuildDataModel& build) {
    // The order counts. `yytId` goes by its area alone, whatever its type or level. `kejId` is
    // tested by area only as a stall at level 0; from level 1 on it has already answered.
    const BuildAreaMgr& areas = BuildAreaMgr::Instance();
    if (build.id == APPConst::yytId) return areas.GetIsUnLockAreaById(build.areaIndex);
    if (build.type != BuildType::kStall || build.level > 0) return true;
    if (build.id == APPConst::kejId) return areas.GetIsUnLockAreaById(APPConst::ptAreaId);
    return areas.ISCanUnLockData(StallAreaType, build.id);
}

bool CollectVendingMoney() {
    return ColaMachine::instance && ColaMachine::instance->GainGold();
}

}  // namespace

bool OnClickBuild(Vec2 point) {
    const Handle<Node> hit = HitAt(point, MaskOf(TapLayer::buildLayout));
    const Handle<BuildItem> item = ItemOf<BuildItem>(hit);
    const BuildRef build = item ? item->MBuildDataModel() : nullptr;
    if (!build) return false;
    LogWarning("hitInfo.transform.gameObject.name " + hit->name);
    if (!AnswersTaps(*build)) return false;
    // Collecting comes before the guide's check, so the money can be taken even while a guide
    // points elsewhere. If nothing is collected, the tap goes on to the upgrade.
    if (build->id == APPConst::kejId && CollectVendingMoney()) return true;

    const screens::GuideMgr& guide = screens::GuideMgr::Instance();
    const bool isGuidesTarget = hit->name == guide.guideBoxName;
    if (guide.isGuideIng && !isGuidesTarget) return false;
    // The guide's target is known by the box's name. Giving back the old name keeps the next tap
    // from counting as the guide's.
    if (isGuidesTarget) hit->name = guide.orginName;
    BuildUpgradeMgr::Instance().BuildUnLockAndUpgrade(build, build->areaIndex);
    hit->Get<BoxCollider>()->onPress.Raise();
    return true;
}

bool OnClickAreaBuild(Vec2 point) {
    const Handle<BuildAreaItem> item = ItemOf<BuildAreaItem>(HitAt(point, MaskOf(TapLayer::buildAreaLayout)));
    if (!item) return false;
    BuildAreaMgr& areas = BuildAreaMgr::Instance();

    if (item->type != BuildAreaItem::kArea) {
        if (!areas.IsCanUnLockAreaMask(item->id)) return false;
        areas.TriggerUnlockArea(BuildAreaMgr::kMask, item->id);
    } else if (!areas.GetIsUnLockAreaById(item->id)) {
        if (!areas.ISCanUnLockData(OtherAreaType, item->id)) return false;
        BuildUpgradeMgr::Instance().ShowUnlockAreaUI(*item);
    } else if (item->id != APPConst::kejAreaId || !CollectVendingMoney()) {
        // In `kejAreaId` this runs only when no money was collected; other areas don't ask the
        // machine at all.
        BuildUpgradeMgr::Instance().BuildUnLockAndUpgrade(nullptr, item->id);
    }
    return true;
}

// The tag is tested on the one thing the ray hits, so something untagged in front of the box
// shields it.
bool PublicizePanelClick(Vec2 point) {
    // An area's box is only a patch of floor, and must not shield what stands on it.
    const Handle<Node> hit = HitAt(point, kAllLayers & ~MaskOf(TapLayer::buildAreaLayout));
    if (!hit || hit->tag != "publicizeBox") return false;
    UIMgr::ShowPanel("PublicizePanel");
    return true;
}

// The layer is the whole test: whatever the ray hits in `otherLayout` opens the window.
bool OnClickSuggestBox(Vec2 point) {
    if (!HitAt(point, MaskOf(TapLayer::otherLayout))) return false;
    UIMgr::ShowPanel<OpinionCollection>(OpinionCollectionData{.pageIndex = OpinionCollectionData::kReviews});
    return true;
}

bool RayCastObject(Vec2 point) {
    const Handle<Node> hit = HitAt(point, MaskOf(TapLayer::cSLayout));
    if (!hit) return false;
    // Stops at the first component that takes the tap, so those after it aren't told. Only the hit
    // node's own components are asked, not its parents'.
    return std::ranges::any_of(hit->ComponentList(), [](const auto& component) {
        auto* tappable = dynamic_cast<Tappable*>(component.get());
        return tappable && tappable->OnSceneTap();
    });
}

}  // namespace scene
