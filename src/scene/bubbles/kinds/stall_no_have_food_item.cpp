/*
 * Marks a stall that has run out and opens the restocking panel on a tap. Each bind copies the id
 * from data, and both the tap and the hiding use it to tell the panel which stall is meant.
 */
#include "scene/bubbles/kinds/stall_no_have_food_item.h"

#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/panels/ui_mgr.h"
#include "scene/bubbles/ui_bb_node.h"
#include "screens/facilities/restock/replenishment_panel.h"

namespace scene {

Handle<StallNoHaveFoodItem> StallNoHaveFoodItem::Over(int stallId) {
    const Handle<UIBBNode> layer = UIBBNode::Existing();
    return layer ? layer->GetUserBBItem(BBType::OutOfStock, stallId).As<StallNoHaveFoodItem>() : nullptr;
}

void StallNoHaveFoodItem::Bind(Fields& fields) {
    BIND(icon, click, sprites);
}

void StallNoHaveFoodItem::UpateContent() {
    // A pooled sign may still show the restocking sprite from its last use.
    icon->SetSprite(sprites.at(0));
    id = data.id;
}

void StallNoHaveFoodItem::SwitchSprite() {
    icon->SetSprite(sprites.at(1));
}

void StallNoHaveFoodItem::Click() {
    isAccelerate = true;
    UIMgr::ShowPanel<screens::ReplenishmentPanel>(screens::ReplenishmentPanelData{.id = id});
}

void StallNoHaveFoodItem::OnDisable() {
    // The flag lasts from a tap until the sign is hidden, so a pooled sign starts without it.
    isAccelerate = false;
    if (const auto panel = UIMgr::GetUI<screens::ReplenishmentPanel>()) panel->RemoveStallId(id);
}

}  // namespace scene
