/*
 * Turns types, ids and positions into bubble events, widget requests and scene lookups, and sums
 * service rates. Bubble requests leave as events that carry a CBBData, while table widgets go
 * straight to WUINode. The lookups build on one another: MainSpace gives the item, the item its
 * box and the box its position, and an empty result is passed along at each step.
 */
#include "scene/helpers/local_common_util.h"

#include "config/fixed_constants.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/placed/main_space.h"
#include "engine/core/random.h"
#include "framework/base/event_manager.h"
#include "scene/bubbles/fly_bb_base.h"
#include "scene/widgets/wui_node.h"

namespace scene::LocalCommonUtil {
namespace {

using economy::BuildMgr, economy::BuildUpgradeMgr, economy::MainSpace, economy::UIPanelComMgr;

// 2.5 seconds give 24 a minute. Zero or less gives 0, which avoids the division and adds nothing
// to a sum.
int PerMinute(float seconds) {
    return seconds > 0 ? Saturate<int>(60 / seconds) : 0;
}

}  // namespace

void ShowBB(int type, Handle<Node> tf, int id, float num, std::string txt) {
    // The shorter forms fill in 0 and 1 for `param1` and `param2` and end in the last overload,
    // which drops a request without a node.
    ShowBB(type, tf, id, num, 0, 1, Vec2(0), std::move(txt));
}

void ShowBB(int type, Handle<Node> tf, int id, float num, float param1, float param2, std::string txt) {
    ShowBB(type, tf, id, num, param1, param2, Vec2(0), std::move(txt));
}

void ShowBB(int type, Handle<Node> tf, int id, Vec2 offPos, float num, std::string txt) {
    ShowBB(type, tf, id, num, 0, 1, offPos, std::move(txt));
}

void ShowBB(int type, Handle<Node> tf, int id, float num, float param1, float param2, Vec2 offPos, std::string txt) {
    if (!tf) return;
    Events().TriggerEvent(EventKey::SendCBBData,
                          CBBData{type, tf, std::move(txt), num, param1, param2, id, {offPos, 0}});
}

void RecycleCBBData(int type, int id) {
    Events().TriggerEvent(EventKey::RecycleCBBData, CBBData{.type = type, .id = id});
}

void ISShowBB(int type, int param1, int num) {
    Events().TriggerEvent(EventKey::ISShowBBData,
                          CBBData{.type = type, .num = static_cast<float>(num), .param1 = static_cast<float>(param1)});
}

void SendWUI(int type, Handle<Node> tf, int id, std::vector<int> data, Vec3 off) {
    if (WUINode::Instance) WUINode::Instance->SendCBBDataEvent({type, tf, id, std::move(data), off});
}

void SendHideWUI(int type, int id, float) {
    if (WUINode::Instance) WUINode::Instance->RecycleFlyBBEvent({.type = type, .id = id});
}

Vec3 GetWUIPos(int lineIndex, int posIndex, int level) {
    return lineIndex == 1 && posIndex == 1 && level == 3 ? config::APPConst::UpDir * 0.3f : Vec3(0);
}

Vec3 GetWUIPos(int buildId, int posIndex) {
    const int level = BuildMgr::GetCommboBuildLevelById(buildId, posIndex);
    return buildId == config::APPConst::ltSeatId ? GetWUIPos(1, posIndex, level) : Vec3(0);
}

Handle<economy::BuildItem> GetBuildItemByTypeAndPos(int type, int pos) {
    return MainSpace::Instance ? MainSpace::Instance->ItemAt(type, pos) : nullptr;
}

Handle<Node> GetBuildBoxTfByType(int type, int pos) {
    const auto item = GetBuildItemByTypeAndPos(type, pos);
    return item ? item->GetShowBuildBoxTf() : nullptr;
}

Vec3 GetBuildPosByType(int type, int pos) {
    const Handle<Node> box = GetBuildBoxTfByType(type, pos);
    return box ? box->Position() : Vec3(0);
}

Handle<Node> GetComBuildTfByIdAndPos(int id, int pos) {
    const auto record = BuildMgr::GetUserBuildDataById(id);
    // The record counts places from 1 and the list from 0, so place 3 is item 2. The parameter
    // `pos` is something else: the position within that build.
    const auto item = record ? GetBuildItemByTypeAndPos(record->type, record->pos - 1) : nullptr;
    const Handle<Node> box = item ? item->GetShowBuildBoxTf(pos) : nullptr;
    if (!box) LogError(fmt::format("找不到对应id={0} pos ={1} 的数据", id, pos));
    return box;
}

Handle<Node> GetTfTyByChildNum(Handle<Node> grid, int childNum) {
    // Asked for 3, a root with one child that itself has 4 children gives that child. The search
    // follows first children only, so a fuller sibling is not found.
    for (Handle<Node> at = grid; at; at = at->Child(0)) {
        if (at->ChildCount() >= childNum) return at;
    }
    LogError(grid ? " childEndName : " + grid->name : "获得子物体错误");
    return {};
}

void ShowAllChild(Handle<Node> grid) {
    for (const Handle<Node>& child : grid->Children()) child->SetActive(true);
}

int GetImitateNum(int num) {
    // Rounds up, so that a single place is taken and 0 stays 0.
    return static_cast<int>(std::ceil(Random::Real(0.5f, 0.8f) * static_cast<float>(num)));
}

int GetUpFoodType() {
    const int a = Random::Closed(0, 100);
    const int b = Random::Closed(10, 19);
    // With b = 15, 0 to 15 gives 0, 16 to 65 gives 1 and 66 to 100 gives 2.
    if (a <= b) return 0;
    return a > b + 50 ? 2 : 1;
}

int GetEfficientByAreaId(int areaId) {
    int sum = 0;
    for (int i = 0; const auto& build : BuildUpgradeMgr::GetOrderBuilds(areaId)) {
        // Counts on before the level check, because a piece that isn't built still takes up its
        // index.
        const int position = UIPanelComMgr::GetPosById(i++, areaId);
        if (build->level <= 0) continue;
        const auto model = UIPanelComMgr::GetDataModel(build->id, position, build->level, areaId);
        if (model && model->type == economy::UIDataModel::kServes) sum += PerMinute(model->time);
    }
    return sum;
}

int GetTMEfficient(int areaId) {
    const economy::Builds lines = BuildUpgradeMgr::GetOrderBuilds(areaId);
    int sum = 0;
    for (int i = 0; i < std::ssize(lines); ++i) {
        if (lines[i]->level <= 0) continue;
        // The level of the order build only tells whether the line exists. Its rate follows from
        // the current level kept by the facilities.
        const int level = economy::Facilities().GetData(config::APPConst::tmId, i, areaId, 1).curLevel;
        // `ratio` is read as seconds per service: 4 adds 15 a minute.
        sum += PerMinute(UIPanelComMgr::GetBuffetUpData(i, level)->ratio);
    }
    return sum;
}

}  // namespace scene::LocalCommonUtil
