/*
 * Keeps the areas and masks in the scene in step with the saved unlock state. At the start the
 * saved entries are dealt out to the items by place, which gives each item its id; after that
 * everything is looked up by id. A data event then updates the one item it names, and an area that
 * has a mask also passes the change on to BuildAreaMgr. A second event puts up the signs again.
 */
#include "economy/placed/build_area.h"

#include "economy/builds/build_area_mgr.h"
#include "economy/ids.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "framework/save/player_data_mgr.h"
#include "scene/helpers/local_common_util.h"
#include "screens/main/tutorial/guide_mgr.h"

namespace economy {
namespace {

using Items = std::vector<Handle<BuildAreaItem>>;

/// The toilets go by their floor, which is a piece of equipment.
constexpr int kToiletFloorIndex = 17;

Handle<BuildAreaItem> FindItem(const Items& items, int id) {
    const auto found = std::ranges::find_if(items, [id](const auto& item) { return item->id == id; });
    return found != items.end() ? *found : nullptr;
}

/// 0 for none.
int MaskThatGoesWith(int area) {
    switch (area) {
        case APPConst::ptAreaId: return 1;
        case APPConst::btAreaId: return 2;
        case APPConst::eLAreaId: return 3;
        default: return 0;
    }
}

// The number in a child's name is also its index in the list: the first is ba0 or bm0.
Items NameAndList(const Node& grid, std::string_view prefix) {
    Items items;
    for (const Handle<Node>& child : grid.Children()) {
        child->name = fmt::format("{}{}", prefix, items.size());
        items.push_back(child->Get<BuildAreaItem>());
    }
    return items;
}

}  // namespace

void BuildArea::Bind(Fields& fields) {
    BIND(areaItems, buildMaskItems, areaGrid, maskItemGrid);
}

void BuildArea::OnStart() {
    areaGrid->SetActive(true);
    maskItemGrid->SetActive(true);
    BuildAreaMgr& areas = BuildAreaMgr::Instance();
    // Entry i goes to item i, so the scene needs at least as many items as there are entries; `at`
    // throws if it has fewer. Items beyond the entries keep their authored state.
    for (int i = 0; const auto& [id, removed] : areas.buildAreaSer->sBuildAreaMash) {
        buildMaskItems.at(i++)->BindData(id, removed, BuildAreaItem::kMask);
    }
    for (int i = 0; const auto& [id, info] : areas.buildAreaSer->sBuildAreaUnlockDic) {
        areaItems.at(i++)->BindData(id, areas.GetIsUnLockAreaById(id), BuildAreaItem::kArea);
    }
    // Has to follow the loops above, because it finds the items by the ids they have just been
    // given.
    UpdateCanUnlockData();
    Events().RegisterEvent(EventKey::BuildAreaDataUpdate, this, &BuildArea::BuildAreaDataUpdate);
    Events().RegisterEvent(EventKey::UpdateUnLockOrder, this, &BuildArea::UpdateCanUnlockData);
}

void BuildArea::OnDisable() {
    Events().RemoveListening(this);
}

void BuildArea::UpdateCanUnlockData() {
    // No signs are put up while the record still marks the first visit.
    if (PlayerDataMgr::Record().isFirstEnterGame) return;
    for (const int id : BuildAreaMgr::Instance().GetCanUnLock(OtherAreaType)) {
        // This area gets no sign until the tutorial is over, even if it can already be opened.
        if (id == APPConst::kejAreaId && !screens::GuideMgr::Instance().IsEndGuide()) continue;
        const int index = GetAreaIndex(id);
        if (index >= 0) scene::LocalCommonUtil::ShowBB(scene::BBType::AreaSign, areaItems[index]->GetBoxTf(), id, 2);
    }
}

void BuildArea::BuildAreaDataUpdate(std::shared_ptr<BuildAreadInfo> info) {
    UpdateBuildArea(info->id, info->isUnlock, info->type);
}

void BuildArea::UpdateBuildArea(int id, bool isUnlock, int type) {
    if (type != BuildAreaItem::kArea && type != BuildAreaItem::kMask) return;
    const Handle<BuildAreaItem> item = FindItem(type == BuildAreaItem::kArea ? areaItems : buildMaskItems, id);
    // An id without an item ends here, before any mask data is touched.
    if (!item) return;
    item->ReafreshUnLockInfo(isUnlock);
    // Only an area leads on to a mask: ptAreaId gives mask 1. An update of a mask itself gives 0,
    // so it doesn't set off another one.
    const int mask = type == BuildAreaItem::kArea ? MaskThatGoesWith(id) : 0;
    if (mask != 0) BuildAreaMgr::Instance().UpdateBuildMaskData(mask, true, true);
}

int BuildArea::GetAreaIndex(int id) const {
    for (int i = 0; i < std::ssize(areaItems); ++i) {
        if (areaItems[i]->id == id) return i;
    }
    LogError(fmt::format("区域id错误{}", id));
    return -1;
}

Handle<Node> BuildArea::GetAreaBoxTfById(int id) const {
    // Tested before the list, so the toilets' box is found even if they have no item there.
    if (id == APPConst::wcAreaId)
        return scene::LocalCommonUtil::GetBuildBoxTfByType(BuildType::kEquipment, kToiletFloorIndex);
    if (const Handle<BuildAreaItem> item = FindItem(areaItems, id)) return item->GetBoxTf();
    LogError(fmt::format("没有id = {0}的区域", id));
    return {};
}

// The order of the children becomes the order of the lists, and OnStart relies on it. After
// children are moved, added or removed in a grid, this has to run again.
void BuildArea::FillItem() {
    areaItems = NameAndList(*areaGrid, "ba");
    buildMaskItems = NameAndList(*maskItemGrid, "bm");
    LogInfo("SUCCESS");
}

}  // namespace economy
