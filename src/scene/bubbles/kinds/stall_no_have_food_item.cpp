#include "scene/bubbles/kinds/stall_no_have_food_item.h"

#include "engine/ui/image.h"
#include "engine/world/fields.h"

namespace scene {

void StallNoHaveFoodItem::Bind(Fields& fields) {
    BIND(icon, click, sprites);
}

void StallNoHaveFoodItem::UpateContent() {
    icon->SetSprite(sprites.at(0));
    id = data.id;
}

void StallNoHaveFoodItem::SwitchSprite() {
    icon->SetSprite(sprites.at(1));
}

void StallNoHaveFoodItem::Click() {
    isAccelerate = true;
}

void StallNoHaveFoodItem::OnDisable() {
    isAccelerate = false;
}

}  // namespace scene
