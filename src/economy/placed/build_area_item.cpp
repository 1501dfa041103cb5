/*
 * Binds a scene item to an id and hides its locked look once it is unlocked.
 */
#include "economy/placed/build_area_item.h"

#include "engine/world/fields.h"

namespace economy {

void BuildAreaItem::Bind(Fields& fields) {
    BIND(id, type);
    BIND_OPTIONAL(areaObj, boxObj, model);
}

void BuildAreaItem::BindData(int newId, bool unlocked, int newType) {
    id = newId;
    type = newType;
    if (areaObj) ReafreshUnLockInfo(unlocked);
}

void BuildAreaItem::ReafreshUnLockInfo(bool unlocked) {
    isUnLock = unlocked;
    // An area hides only its `model`, so the rest of it stays visible; a mask hides its whole
    // node. An area without a model just records the state.
    if (const Handle<Node> cover = type == kArea ? model : node) cover->SetActive(!unlocked);
}

void BuildAreaMask::Bind(Fields& fields) {
    BIND(areaObj, id);
}

void BuildAreaMask::BindData(int newId, bool unlocked) {
    id = newId;
    ReafreshUnLockInfo(unlocked);
}

void BuildAreaMask::ReafreshUnLockInfo(bool unlocked) {
    isUnLock = unlocked;
    areaObj->SetActive(!unlocked);
}

}  // namespace economy
