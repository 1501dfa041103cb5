/*
 * Moves the ripple's node to the pointer's place on the root canvas, then switches it off and on
 * again, so that whatever it starts on activation starts afresh even if the last ripple is still
 * showing.
 */
#include "scene/screen_handle_panel.h"

#include "engine/world/fields.h"
#include "framework/panels/ui_common_util.h"

namespace scene {

void ScreenHandlePanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(dj_obj);
}

void ScreenHandlePanel::Ripple() {
    dj_obj->SetAnchoredPosition(UICommonUtil::GetUIPosBySceenPos(UICommonUtil::RootUICanvas()));
    dj_obj->SetActive(false);
    dj_obj->SetActive(true);
}

}  // namespace scene
