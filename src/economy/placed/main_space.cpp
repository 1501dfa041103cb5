/*
 * Keeps the builds in the scene in step with their registry records. OnStart draws every record
 * without effects, and later events come back through UpdateBuildModelShow, which finds the item
 * by type and position. SetBuildData then hides it, redraws it at once, or starts PlayerBuildEff,
 * which swaps a stall's model under cover of an effect. Once a second OnUpdate also drives the
 * stalls' animations.
 */
#include "economy/placed/main_space.h"

#include "config/fixed_constants.h"
#include "config/tables/stalls.h"
#include "devtools/m_debug_mgr.h"
#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/effects/build_effect_utils.h"
#include "engine/core/clock.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/panels/mask_panel.h"
#include "framework/panels/ui_panel_manager.h"
#include "scene/helpers/local_common_util.h"
#include "screens/main/tutorial/guide_mgr.h"

namespace economy {
namespace {

namespace LocalCommonUtil = scene::LocalCommonUtil;

/// Until the pooled effect has covered the stall.
constexpr float kCoverSeconds = 1.69f;
/// The work is heard once the parcel has landed, or the hammers are up, and ends as the cover lifts.
constexpr float kFixingFrom = 0.35f;
constexpr float kPulseDelay = 0.5f;

template <class List>
Handle<BuildItem> EntryOf(const List& list, int index) {
    // An index out of range gives an empty handle rather than a fault; BuildComDataUdpate relies
    // on this to end its loop.
    return index >= 0 && index < std::ssize(list) ? Handle<BuildItem>(list[index]) : nullptr;
}

Vec2 SignOffset(const BuildDataModel& stall) {
    // Position 12 is tested first, so it decides the offset whatever the stall's id.
    if (stall.pos == 12) return {0.5f, 1};
    return stall.id == config::APPConst::kfId ? Vec2(0.5f, -1) : Vec2(0);
}

std::vector<int> BuildableStalls() {
    return BuildAreaMgr::Instance().GetCanUnLock(StallAreaType);
}

}  // namespace

void MainSpace::Bind(Fields& fields) {
    BIND(stallGrid, equipGrid, adornGrid, stallList, equipList, adornList, isOpenLog);
}

void MainSpace::OnEnable() {
    Events().RegisterEvent(EventKey::SelectBuildEvent, this, &MainSpace::UpdateUIInfo);
    Events().RegisterEvent(EventKey::BuildComDataUdpate, this, &MainSpace::BuildComDataUdpate);
    Events().RegisterEvent(EventKey::BuildAreaDataUpdate, this, &MainSpace::BuildAreaDataUpdate);
    Events().RegisterEvent(EventKey::UpdateUnLockOrder, this, &MainSpace::UpdateBuildUnLockOrder);
}

void MainSpace::OnDisable() {
    // OnEnable registers again each time, so without this a scene switched off and on would handle
    // each event twice.
    Events().RemoveListening(this);
}

void MainSpace::OnStart() {
    // This has to come first: it binds the records by which UpdateBuildUnLockOrder finds its
    // stalls.
    UnLockALLBuildFun();
    UpdateBuildUnLockOrder();
    LogInfo("MainSpace");
}

void MainSpace::OnUpdate() {
    timer += Time::Delta();
    if (timer < 1) return;
    // The remainder is dropped, so a long frame gives one tick and the countdowns in the stalls
    // don't jump ahead.
    timer = 0;
    for (const Handle<BuildStall>& stall : stallList) stall->TimeUpdate();
}

Handle<BuildItem> MainSpace::ItemAt(int type, int index) const {
    switch (type) {
        case BuildType::kStall: return EntryOf(stallList, index);
        case BuildType::kEquipment: return EntryOf(equipList, index);
        case BuildType::kDecoration: return EntryOf(adornList, index);
        default: return {};
    }
}

void MainSpace::UnLockALLBuildFun() {
    for (const auto& [id, record] : BuildMgr::UserBuildDir()) UpdateBuildModelShow(record, false);
}

void MainSpace::UpdateBuildModelShow(Record unLockBuild, bool isPlayEffect) {
    if (unLockBuild->type < BuildType::kStall || unLockBuild->type > BuildType::kDecoration) return;
    // Positions count from 1 and the lists from 0, so position 12 is entry 11.
    const Handle<BuildItem> item = ItemAt(unLockBuild->type, unLockBuild->pos - 1);
    if (!item)
        return ReportFault(fmt::format("the scene has no slot {} for build {}", unLockBuild->pos, unLockBuild->id));
    SetBuildData(*item, std::move(unLockBuild), isPlayEffect);
}

void MainSpace::SetBuildData(BuildItem& buildItem, Record unLockBuild, bool isPlayEffect) {
    const BuildDataModel& record = *unLockBuild;
    // The hall counts as open without asking; a build elsewhere also needs its area unlocked.
    const bool visible = record.level != kAbsent && (record.areaIndex == kStallHallArea ||
                                                     BuildAreaMgr::Instance().GetIsUnLockAreaById(record.areaIndex));
    buildItem.node->SetActive(visible);
    // A hidden build is still bound, so that lookups by id can find it.
    if (!visible) return buildItem.BuildData(unLockBuild);

    if (isPlayEffect && record.commboType == 0 && BuildMgr::IsPlayerNewEffByAreaId(record)) {
        // A new stall at level 1 is normally bound before the effect starts. For higher levels, or
        // if IsShowUdpateBuild says so, binding is left to PlayerBuildEff, when the cover is up.
        const bool bindsLate = record.level != 1 || BuildMgr::IsShowUdpateBuild(record.id);
        bindsLate ? BuildEffectUtils::Instance().SynBuildEff() : buildItem.BuildData(unLockBuild);
        Run(PlayerBuildEff(stallList.at(record.pos - 1), unLockBuild));
        return;
    }

    buildItem.BuildData(unLockBuild);
    // Builds with commboType 1 play the effect position by position inside ShowBuild; those with 0
    // get one sparkle below, after the new model is in place.
    UpdateBuildModel(buildItem, record, isPlayEffect && record.commboType == 1);
    if (isPlayEffect && record.commboType == 0) buildItem.PlayerEffect();
}

void MainSpace::UpdateBuildModel(BuildItem& buildItem, const BuildDataModel& unLockBuild, bool isEffect) {
    buildItem.ShowBuild(isEffect);
    // Only stalls have slot animations, and the rows are looked up by level from 1, so level 0
    // loads none.
    if (auto* stall = dynamic_cast<BuildStall*>(&buildItem); stall && unLockBuild.level > 0) {
        devtools::ComLog("加载动画 {} {} {}", buildItem.node->name, unLockBuild.id, unLockBuild.level);
        stall->SetSkeletonDataAsset(*BuildMgr::GetStall_Property(unLockBuild.id, unLockBuild.level));
    }
    buildItem.id = unLockBuild.id;
}

// A coroutine outlives its caller, so both parameters are taken by value: references could dangle
// after the first wait.
Routine MainSpace::PlayerBuildEff(Handle<BuildStall> stall, Record unLockBuild) {
    InputBlock block;
    // Input stays free during the guide, which needs the player's taps.
    if (!screens::GuideMgr::Instance().isGuideIng) block.Hold();
    co_await EndOfFrame();
    LocalCommonUtil::ISShowBB(scene::BBType::StallSign, 0, 1);
    co_await Seconds(kFixingFrom);
    MusicMgr::Instance().PlayMusicEff("d_building_fix", MusicMgr::Instance().buildAudioSource);
    // 0.35 seconds have passed, so this waits another 1.34 and the swap falls at 1.69.
    co_await Seconds(kCoverSeconds - kFixingFrom);

    MusicMgr::Instance().PlayMusicEff("d_building_fix_finish", MusicMgr::Instance().buildAudioSource);
    // Bind before drawing, as ShowBuild works from the bound record. A stall bound earlier simply
    // gets the same record again.
    stall->BuildData(unLockBuild);
    UpdateBuildModel(*stall, *unLockBuild, false);
    // Only upgrades pulse; a stall just built at level 1 goes straight to the end of the effect.
    if (unLockBuild->level > 1) {
        BuildEffectUtils::Instance().PlayerCGradientEff(stall->GetShowBuildMRS());
        BuildSkeletonAniEffectUtils::Instance().CanelCGradientEff();
        co_await Seconds(kPulseDelay);
        // The slots are read after the swap, so these are the animations of the new level.
        BuildSkeletonAniEffectUtils::Instance().PlayerCGradientEff(stall->GetSkeletonAniMRS());
        BuildEffectUtils::Instance().SynBuildEff();
    }
    BuildEffectUtils::Instance().CanclBuildEff();
    // Closing the stall's sheet is what ends the pulse, so without one it would never end.
    if (UIPanelManager::Instance().IsInMainUI()) BuildEffectUtils::Instance().CanelCGradientEff();

    block.Release();
    LocalCommonUtil::ISShowBB(scene::BBType::StallSign, 1, 1);
    RefreshPlots();
}

void MainSpace::RefreshPlots() {
    // The list is fetched anew, since the build just finished may have changed what can be built
    // next.
    for (const int id : BuildableStalls()) {
        for (const Handle<BuildStall>& stall : stallList) {
            if (stall->IsBoundTo(id)) stall->UpdateCanUnlockInfo();
        }
    }
}

void MainSpace::UpdateBuildUnLockOrder() {
    // No signs go up until the guide is over, so this has to be called again after it ends.
    if (!screens::GuideMgr::Instance().IsEndGuide()) return;
    const std::vector<int> ids = BuildableStalls();
    if (isOpenLog) LogError(fmt::format("{}", fmt::join(ids, " ")));
    for (const int id : ids) {
        for (const Handle<BuildStall>& stall : stallList) {
            if (!stall->IsBoundTo(id)) continue;
            LocalCommonUtil::ShowBB(scene::BBType::StallSign, stall->GetShowBuildBoxTf(), id,
                                    SignOffset(*stall->MBuildDataModel()), 1);
        }
    }
}

void MainSpace::BuildComDataUdpate(Record position) {
    // Stalls are left out because they don't override ShowComBuild, which does nothing in the base
    // class.
    if (position->commboType <= 0 || position->type == BuildType::kStall) return;
    for (int index = 0; const Handle<BuildItem> item = ItemAt(position->type, index); ++index) {
        if (item->IsBoundTo(position->id)) item->ShowComBuild(position->pos, position->level, true);
    }
}

void MainSpace::BuildAreaDataUpdate(std::shared_ptr<BuildAreadInfo> info) {
    if (info->type != 0 || !BuildAreaMgr::Instance().GetIsUnLockAreaById(info->id)) return;
    // SetBuildData kept these builds hidden while the area was closed, so each is run through it
    // again, now with effects.
    for (const Record& record : BuildMgr::GetBuildDatasByArea(info->id)) UpdateBuildModelShow(record, true);
}

}  // namespace economy
