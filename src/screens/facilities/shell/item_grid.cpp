/*
 * Draws items as the tiles of a recycling list and keeps the chosen one as an index. Init and
 * Choose set that index before they touch the tiles, and raise `onChosen` last. UpdateItem fills a
 * row through `describe` and sets its switch from the index, so a tile holds no choice of its own.
 */
#include "screens/facilities/shell/item_grid.h"

#include "engine/text/text.h"
#include "engine/ui/controls/virtual_list.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/widgets/switch.h"

namespace screens {

void MItemBase::Bind(Fields& fields) {
    BIND(sw, icon, mask, lockBG, buildLevel, imgObjs);
}

void MItemBase::BindData(int itemIndex, const ItemState& state) {
    index = itemIndex;
    shown = state;
    SetItemLevelState(state);
}

void MItemBase::SetItemLevelState(const ItemState& state) {
    const bool isLocked = state.level <= 0, isTop = state.level >= state.maxLevel;
    const bool isGrowing = !isLocked && !isTop;
    // The order is that of the nodes in imgObjs, of which a layout has to bind at least six. At
    // level 2 of 4 and ready, entries 3 and 5 show; at level 4 of 4, only entry 4 does.
    const bool marks[] = {isLocked && !state.isReady,
                          isLocked && state.isReady,
                          isGrowing && !state.isReady,
                          isGrowing && state.isReady,
                          isTop,
                          isGrowing};
    for (std::size_t i = 0; i < std::size(marks); ++i) imgObjs.at(i)->SetActive(marks[i]);
    mask->SetActive(isLocked);
    lockBG->SetActive(isLocked);
    buildLevel->SetText(std::to_string(state.badge));
    icon->SetSprite(state.icon);
    icon->SetEnabled(state.icon != nullptr);
}

void MItemBase::SetSwitch(bool isOn) {
    sw->SetOn(isOn);
}

void MItemBase::SetSwitch() {
    if (!sw->IsOn()) SetSwitch(true);
}

void ChairItem::Bind(Fields& fields) {
    MItemBase::Bind(fields);
    BIND(imgObj);
}

void ChairItem::OnWake() {
    // The mask depends on the choice as well as the level, so it has to follow the switch between
    // two fillings.
    sw->onValueChanged.Add(this, [this](bool) { ShowMask(); });
}

void ChairItem::SetItemLevelState(const ItemState& state) {
    const bool isLocked = state.level <= 0;
    // This tile has its own marks in imgObj, so the shared ones stay hidden.
    for (const Handle<Node>& mark : imgObjs) mark->SetActive(false);
    imgObj.at(0)->SetActive(state.level < state.maxLevel);
    imgObj.at(1)->SetActive(state.level >= state.maxLevel);
    imgObj.at(2)->SetActive(isLocked);
    lockBG->SetActive(isLocked);
    // Reads the level from `shown`, not from `state`, and relies on BindData having stored it
    // first.
    ShowMask();
    buildLevel->SetText(std::to_string(state.badge));
    icon->SetSprite(state.icon);
    icon->SetEnabled(state.icon != nullptr);
}

void ChairItem::ShowMask() {
    mask->SetActive(shown.level <= 0 && !sw->IsOn());
}

void ItemGrid::Bind(Fields& fields) {
    BIND(infinity);
}

void ItemGrid::OnWake() {
    infinity->onRow.Add(this, &ItemGrid::UpdateItem);
}

void ItemGrid::Init(int count, int chosen) {
    index = chosen;
    infinity->Init(count);
    ScrollToItem(chosen);
    onChosen.Raise();
}

void ItemGrid::Choose(int chosen) {
    index = chosen;
    RefreshMarkStatus();
    onChosen.Raise();
}

void ItemGrid::RefreshMarkStatus() {
    infinity->Refill();
}

void ItemGrid::ScrollToItem(int item) {
    infinity->ScrollToItem(item);
}

void ItemGrid::UpdateItem(int item, Handle<Node> row) {
    const Handle<MItemBase> tile = row->Get<MItemBase>();
    // The index is negative only before the first filling, so a recycled row gets its listener
    // once. The listener reads the tile's index when it fires, and so stays right after the row
    // moves to another item.
    if (tile->index < 0) {
        tile->sw->onValueChanged.Add(this, [this, tile](bool isOn) {
            // SetSwitch reports here too. Without the comparison, filling the chosen tile would
            // choose it again and refill the list from within a refill.
            if (isOn && tile->index != index) Choose(tile->index);
        });
    }
    // Has to come before SetSwitch: with the former item's index still in place, switching the
    // tile on would choose that item.
    tile->BindData(item, describe(item));
    tile->SetSwitch(item == index);
}

AssetRef<Sprite> BuildIcon(std::string_view name) {
    return AssetMgr::Instance().LoadTexture("BuildIcon", name);
}

}  // namespace screens
