/*
 * Draws one goods row, which shows either a lock or a button that chooses the goods.
 */
#include "screens/facilities/vending/cola_machine_ele.h"

#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/save/records/facilities.h"

namespace screens {

void ColaMachineEle::Bind(Fields& fields) {
    BIND(chosen, lockObj, unlockObj, countObj, countText, icon);
}

void ColaMachineEle::BindData(const ColaItemData& item, AssetRef<Sprite> picture, int itemIndex, int canUnlockIndex) {
    index = itemIndex;
    // With canUnlockIndex 3, goods 3 get the button while still locked and goods 4 get the lock;
    // -1 matches no row.
    const bool canChoose = item.isUnlock || index == canUnlockIndex;
    lockObj->SetActive(!canChoose);
    unlockObj->node->SetActive(canChoose);
    countObj->SetActive(item.isUnlock);
    countText->SetText(FormatNumber(item.goodCount));
    icon->SetSprite(std::move(picture));
}

}  // namespace screens
